// Fatal signals: SIGINT, SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGPIPE end the
// run with the live trace and one line naming the signal.
#pragma once

#include <string_view>

namespace monowords::runtime {

// Installs the handler for the six signals, in that order, on an alternate
// stack so that a stack overflow is reported too.
void registerSignalHandler();

// The line that ends the report of the signal; empty for any other signal.
std::string_view signalLine(int signal);

}  // namespace monowords::runtime
