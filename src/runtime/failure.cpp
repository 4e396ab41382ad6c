/*
 * Builds failures and throws them: the raise helpers word a message for sysFatal, which passes it
 * to raiseExceptionEx, where kind and trace are completed before the throw.
 */
#include "runtime/failure.h"

#include <utility>

#include "runtime/decimal.h"
#include "runtime/frames.h"

namespace monowords::runtime {

std::vector<TraceEntry> captureTrace() {
  std::vector<TraceEntry> trace;
  for (const Frame* frame = frameHead; frame != nullptr; frame = frame->previous) {
    trace.push_back({frame->site->procname, frame->line, frame->site->filename});
  }
  // The walk starts at the innermost frame, so the entries are reversed to put the oldest first.
  std::vector<TraceEntry> oldestFirst(trace.rbegin(), trace.rend());
  return oldestFirst;
}

void raiseExceptionEx(Failure failure, const char* kindName) {
  // A name or trace the failure already carries is kept.
  if (failure.name == nullptr) failure.name = kindName;
  if (failure.trace.empty()) failure.trace = captureTrace();
  throw std::move(failure);
}

void sysFatal(const char* kindName, std::string_view message, std::string_view argument) {
  MW_FRAME("sysFatal");
  MW_AT(); Failure failure;
  failure.msg.reserve(message.size() + argument.size());
  failure.msg.append(message);
  failure.msg.append(argument);
  MW_AT(); raiseExceptionEx(std::move(failure), kindName);
}

void raiseIndexError2(int64_t index, int64_t lastValidIndex) {
  // checkIndex passes length - 1, so length 0 arrives as -1 and has no range to print; index 5
  // with length 3 gives "index 5 not in 0 .. 2".
  if (lastValidIndex < 0) {
    sysFatal("IndexError", "index out of bounds, the container is empty");
  }
  std::string message = "index ";
  message += Decimal(index).view();
  message += " not in 0 .. ";
  sysFatal("IndexError", message, Decimal(lastValidIndex).view());
}

void raiseRangeError(int64_t value) {
  sysFatal("RangeError", "value out of range: ", Decimal(value).view());
}

void raiseOverflow() { sysFatal("OverflowError", "over- or underflow"); }

void raiseDivByZero() { sysFatal("DivByZeroError", "division by zero"); }

}  // namespace monowords::runtime
