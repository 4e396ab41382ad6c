// Runs a body that is expected to raise a failure and returns the failure,
// for tests that look at its kind, message and trace.
#pragma once

#include <gtest/gtest.h>

#include "runtime/failure.h"

namespace monowords::testing {

template <typename Body>
runtime::Failure failureOf(Body body) {
  try {
    body();
  } catch (const runtime::Failure& failure) {
    return failure;
  }
  ADD_FAILURE() << "nothing was raised";
  return {};
}

}  // namespace monowords::testing
