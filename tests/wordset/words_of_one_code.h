// Words crafted to share one hash code, for tests, fuzzers and benchmarks of
// the set under floods: the second 8-byte group of each undoes the mix step
// (r = h + v, r += r << 10, r ^= r >> 6) for the first, so that the hash's
// state after both groups is the same whatever the first group.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "wordset/reference_hash.h"

namespace monowords::wordset::testing {

// Undoes r ^ (r >> 6): each pass recovers six more of the top bits.
constexpr uint64_t undoShiftXor6(uint64_t mixed) {
  uint64_t r = mixed;
  for (int pass = 0; pass < 11; ++pass)
    r = mixed ^ (r >> 6);
  return r;
}

// The inverse of 1025 modulo 2^64, by Newton's iteration.
inline constexpr uint64_t kInverseOf1025 = [] {
  uint64_t inverse = 1025;
  for (int step = 0; step < 6; ++step)
    inverse *= 2 - 1025 * inverse;
  return inverse;
}();
static_assert(kInverseOf1025 * 1025 == 1);

// The 16-byte word whose first group is first and whose hash state after both
// mix steps is mixedState; its code is referenceFinish(mixedState).
inline std::string wordOfState(uint64_t first, uint64_t mixedState) {
  const uint64_t sum =
      undoShiftXor6(mixedState) *
      kInverseOf1025; // the state after one step plus the second group
  const uint64_t second = sum - referenceMix(0, first);
  std::string word(16, '\0');
  std::memcpy(word.data(), &first, 8);
  std::memcpy(word.data() + 8, &second, 8);
  return word;
}

} // namespace monowords::wordset::testing
