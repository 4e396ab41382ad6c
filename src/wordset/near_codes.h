// What the four slots from a word's home say about its lookup before it
// runs: which of them hold a word of its code, and whether all of them are
// filled. The batch asks it for every word it adds, to fetch what the lookup
// will read; on x86-64 the four codes are compared all at once.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "wordset/probe.h"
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
  // SSE2 compares 32 bits at a time, so the four codes are gathered as two
  // rows of halves, the low ones and the high ones, slot k in lane k: a
  // code matches where both of its halves do, and is 0 where both are.
  const auto* row = reinterpret_cast<const __m128*>(first);
  const __m128 codes01 = _mm_shuffle_ps(_mm_loadu_ps(reinterpret_cast<const float*>(row)),
                                        _mm_loadu_ps(reinterpret_cast<const float*>(row + 1)), _MM_SHUFFLE(1, 0, 1, 0));
  const __m128 codes23 = _mm_shuffle_ps(_mm_loadu_ps(reinterpret_cast<const float*>(row + 2)),
                                        _mm_loadu_ps(reinterpret_cast<const float*>(row + 3)), _MM_SHUFFLE(1, 0, 1, 0));
  const __m128i lows = _mm_castps_si128(_mm_shuffle_ps(codes01, codes23, _MM_SHUFFLE(2, 0, 2, 0)));
  const __m128i highs = _mm_castps_si128(_mm_shuffle_ps(codes01, codes23, _MM_SHUFFLE(3, 1, 3, 1)));
  const __m128i code = _mm_cvtsi64_si128(hc);
  const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(lows, _mm_shuffle_epi32(code, _MM_SHUFFLE(0, 0, 0, 0))),
                                     _mm_cmpeq_epi32(highs, _mm_shuffle_epi32(code, _MM_SHUFFLE(1, 1, 1, 1))));
  const __m128i empty = _mm_cmpeq_epi32(_mm_or_si128(lows, highs), _mm_setzero_si128());
  return {static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(same))), _mm_movemask_ps(_mm_castsi128_ps(empty)) == 0};
#else
  return nearCodesOf([first](int64_t k) -> const Slot& { return first[k]; }, hc);
#endif
}

// The same for the four slots of data from the one that is steps from the
// home where probe stands, wrapped round to slot 0 if they must be.
inline NearCodes nearCodesFrom(const SlotArray& data, const Probe& probe, int64_t steps, HashCode hc) {
  const bool wraps = probe.slotAfter(steps + kNearCodeSlots - 1) < probe.slotAfter(steps);
  return wraps ? nearCodesOf([&](int64_t k) -> const Slot& { return data[probe.slotAfter(steps + k)]; }, hc)
               : nearCodesInRow(&data[probe.slotAfter(steps)], hc);
}

}  // namespace monowords::wordset
