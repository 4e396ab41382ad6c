/*
 * Words a system error number as text, and raises a given text as an IOError failure.
 */
#include "runtime/io_error.h"

#include <cstring>
#include <utility>

#include "runtime/decimal.h"
#include "runtime/failure.h"

namespace monowords::runtime {

// The number is an argument because building the string could itself change errno.
std::string errnoMessage(int errorNumber) {
  std::string message = "errno: ";
  message += Decimal(errorNumber).view();
  message += " `";
  message += std::strerror(errorNumber);
  message += '`';
  return message;
}

void raiseIOError(std::string message) {
  Failure failure;
  failure.msg = std::move(message);
  raiseExceptionEx(std::move(failure), "IOError");
}

}  // namespace monowords::runtime
