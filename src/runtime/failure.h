// Failures: a raised failure is a C++ exception that carries its kind, its
// message and the call trace copied at the moment it was raised. Nothing in
// the program catches it; destructors clean up while it travels, and the
// process entry reports it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace monowords::runtime {

struct TraceEntry {
  const char* procname;
  int64_t line;
  const char* filename;
};

struct Failure {
  const char* name = nullptr;  // the kind, such as "IOError"
  std::string msg;
  std::vector<TraceEntry> trace;  // oldest first
};

// Copies the active frames, oldest first; empty when no frame is active.
std::vector<TraceEntry> captureTrace();

// Completes the failure (kind name, trace when it has none yet) and raises it.
[[noreturn]] void raiseExceptionEx(Failure failure, const char* kindName);

// Raises a failure of the given kind whose message is message + argument.
[[noreturn]] void sysFatal(const char* kindName, std::string_view message,
                           std::string_view argument = {});

[[noreturn]] void raiseIndexError2(int64_t index, int64_t lastValidIndex);
[[noreturn]] void raiseRangeError(int64_t value);
[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseDivByZero();

}  // namespace monowords::runtime
