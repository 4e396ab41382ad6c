// The one way a fuzz target reports a finding: print what broke and abort,
// which libFuzzer records as a crash together with the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace monowords::fuzzing {

inline void fuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace monowords::fuzzing
