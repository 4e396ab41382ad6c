// The end of a run that failed: the report of an unhandled failure, written
// once to standard error, and exit status 1.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/failure.h"

namespace monowords::runtime {

// The captured trace (or the live trace when none was captured), then
// "Error: unhandled exception: MSG [KIND]" and a line feed.
std::string formatUnhandledReport(const Failure& failure);

// Writes the text to standard error in one request.
void showErrorMessage(std::string_view text);

// Ends the process with status 1 through the normal exit, which flushes standard output.
[[noreturn]] void quitOrDebug();

// Writes the failure's report, unless another report of the run has begun,
// and ends the process.
[[noreturn]] void reportUnhandled(const Failure& failure);

// Runs body; a failure that escapes it is reported and ends the process.
template <typename Body>
void runReportingFailures(Body&& body) {
  try {
    body();
  } catch (const Failure& failure) {
    reportUnhandled(failure);
  }
}

}  // namespace monowords::runtime
