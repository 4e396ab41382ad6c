// The IOError failure shared by file reading and line output.
#pragma once

#include <string>

namespace monowords::runtime {

// "errno: N `text`", the system's number and its strerror text.
std::string errnoMessage(int errorNumber);

// Raises IOError with the message. It keeps no frame of its own, so the trace
// ends with the procedure that noticed the failure.
[[noreturn]] void raiseIOError(std::string message);

}  // namespace monowords::runtime
