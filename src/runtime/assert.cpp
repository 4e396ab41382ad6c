/*
 * Turns a failed assertion into a thrown AssertionError: failAssertion builds the text and hands
 * it through two framed steps to sysFatal.
 */
#include "runtime/assert.h"

#include <string>

#include "runtime/decimal.h"
#include "runtime/failure.h"
#include "runtime/frames.h"

namespace monowords::runtime {

void raiseAssert(std::string_view message) {
  MW_FRAME("raiseAssert");
  MW_AT(); sysFatal("AssertionError", message);
}

void failedAssertImpl(std::string_view message) {
  MW_FRAME("failedAssertImpl");
  MW_AT(); raiseAssert(message);
}

void failAssertion(const SourcePosition& where, std::string_view condition,
                   std::string_view explanation) {
  std::string message = where.file;
  message += '(';
  message += Decimal(where.line).view();
  message += ", ";
  message += Decimal(where.column).view();
  message += ") `";
  message += condition;
  message += "` ";
  message += explanation;
  failedAssertImpl(message);
}

}  // namespace monowords::runtime
