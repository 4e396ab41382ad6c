// What the four slots from a word's home say about its lookup before it
// runs: which of them hold a word of its code, and whether all of them are
// filled. The batch asks it for every word it adds, to fetch what the lookup
// will read; on x86-64 the four codes are compared two at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "wordset/slot_array.h"
#include "wordset/string_hash.h"

namespace monowords::wordset {

inline constexpr int64_t kNearCodeSlots = 4;

struct NearCodes {
  unsigned sameCode = 0;  // bit k: slot k holds a word of the code
  bool allFilled = false;
};

// The plain comparison, one slot after another; slots[k] is the k-th slot
// from the home, wherever it lies.
template <typename SlotAt>
NearCodes nearCodesOf(SlotAt&& slotAt, HashCode hc) {
  NearCodes near;
  near.allFilled = true;
  for (int64_t k = 0; k < kNearCodeSlots; ++k) {
    const HashCode code = slotAt(k).code;
    near.sameCode |= static_cast<unsigned>(code == hc) << k;
    near.allFilled &= code != 0;
  }
  return near;
}

// The same for four slots that lie one after another from first.
inline NearCodes nearCodesInRow(const Slot* first, HashCode hc) {
#if defined(__x86_64__)
  static_assert(sizeof(Slot) == 16 && offsetof(Slot, code) == 0, "a slot is its code and then its word");
  const auto* row = reinterpret_cast<const __m128i*>(first);
  const __m128i codes01 = _mm_unpacklo_epi64(_mm_loadu_si128(row), _mm_loadu_si128(row + 1));
  const __m128i codes23 = _mm_unpacklo_epi64(_mm_loadu_si128(row + 2), _mm_loadu_si128(row + 3));
  // Compared 32 bits at a time and packed to 16, code k's two halves give
  // bits 4k to 4k + 3 of the byte mask: it matches when bits 4k and 4k + 2 do.
  const auto matches = [&](__m128i value) {
    const int halves = _mm_movemask_epi8(_mm_packs_epi32(_mm_cmpeq_epi32(codes01, value), _mm_cmpeq_epi32(codes23, value)));
    return static_cast<unsigned>(halves & (halves >> 2)) & 0x1111u;
  };
  const unsigned same = matches(_mm_set1_epi64x(hc));
  // Bits 0, 4, 8 and 12 to bits 12 to 15: the four products of the multiply
  // that land there are one bit each, and no other product carries into them.
  return {((same * 0x1248u) >> 12) & 0xFu, matches(_mm_setzero_si128()) == 0};
#else
  return nearCodesOf([first](int64_t k) -> const Slot& { return first[k]; }, hc);
#endif
}

}  // namespace monowords::wordset
