// Fatal signals: SIGINT, SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGPIPE end the
// run with the live trace and one line naming the signal. A signal that
// arrives while a report is written (a signal's, an unhandled failure's or
// the out-of-memory one) starts no other: the first report is written whole.
// A fault inside the handler itself ends the process with status 1 and no
// report.
#pragma once

#include <string_view>

namespace monowords::runtime {

// Installs the handler for the six signals, in that order, on an alternate
// stack so that a stack overflow is reported too. When the system refuses
// any step, that is reported on standard error as
// "cannot STEP: errno: N `text`" and the process ends with status 1.
void registerSignalHandler();

// The line that ends the report of the signal; empty for any other signal.
std::string_view signalLine(int signal);

}  // namespace monowords::runtime
