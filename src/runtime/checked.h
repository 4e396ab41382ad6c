// Checked signed 64-bit arithmetic and conversions: a result that does not fit
// raises OverflowError (or RangeError for a narrowing) instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

#include "runtime/failure.h"

namespace monowords::runtime {

inline int64_t checkedAdd(int64_t a, int64_t b) {
  int64_t result;
  if (__builtin_add_overflow(a, b, &result)) [[unlikely]] raiseOverflow();
  return result;
}

inline int64_t checkedSub(int64_t a, int64_t b) {
  int64_t result;
  if (__builtin_sub_overflow(a, b, &result)) [[unlikely]] raiseOverflow();
  return result;
}

inline int64_t checkedMul(int64_t a, int64_t b) {
  int64_t result;
  if (__builtin_mul_overflow(a, b, &result)) [[unlikely]] raiseOverflow();
  return result;
}

inline int64_t checkedDiv(int64_t a, int64_t b) {
  if (b == 0) [[unlikely]] raiseDivByZero();
  if (a == std::numeric_limits<int64_t>::min() && b == -1) [[unlikely]] raiseOverflow();
  return a / b;
}

// Narrows to a smaller integer type, raising RangeError when the value does not fit.
template <typename Narrow>
inline Narrow checkedNarrow(int64_t value) {
  if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max())
      [[unlikely]]
    raiseRangeError(value);
  return static_cast<Narrow>(value);
}

// Checks 0 <= index < length, raising IndexError otherwise.
inline void checkIndex(int64_t index, int64_t length) {
  if (index < 0 || index >= length) [[unlikely]] raiseIndexError2(index, length - 1);
}

}  // namespace monowords::runtime
