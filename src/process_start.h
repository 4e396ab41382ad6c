// The start of a run, shared by the program and by the test programs that
// play a part of it, so that they start exactly as the program does.
#pragma once

#include "runtime/frames.h"
#include "runtime/unhandled.h"

namespace monowords {

// Records the arguments for the option parser, then installs the
// out-of-memory handler and the handlers of the fatal signals.
void startUp(int argc, char** argv);

// startUp, then body(frame) in the top-level frame that site names. A
// failure that escapes body is reported and ends the process with status 1;
// otherwise the result is the exit status 0.
template <typename Body>
int runTopLevel(int argc, char** argv, const runtime::FrameSite& site, Body&& body) {
  startUp(argc, argv);
  runtime::runReportingFailures([&] {
    runtime::FrameScope frame(site);
    body(frame);
  });
  return 0;
}

}  // namespace monowords
