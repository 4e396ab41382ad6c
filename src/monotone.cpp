#include "monotone.h"

#include <cstdint>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "runtime/frames.h"
#include "runtime/read_ahead.h"

namespace monowords {

namespace {

constexpr runtime::FrameSite kIsMonotoneSite{"isMonotone", __FILE__};

bool neverDecreases(std::string_view word) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
  for (size_t i = 1; i < word.size(); ++i) {
    if (bytes[i] < bytes[i - 1]) return false;
  }
  return true;
}

// The test of a word readable as runtime::kReadAheadBytes asks, which
// records its lines in the frame of the batch.
inline bool neverDecreasesPadded(runtime::FrameScope& frame, std::string_view word) {
#if defined(__x86_64__)
  // Bit i of a block's answer says that the byte after byte i is no smaller:
  // the 16 bytes from `at` against the 16 from at + 1, which answer for 16
  // pairs with no shift and no stray lane. The blocks at bytes 0 and 15
  // answer for the pairs from 0 to 15 and from 15 to 30, every pair of a
  // word of up to 32 bytes; the answers for pairs past the word's end are
  // ignored.
  const auto answer = [](const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes, next), next)));
  };
  static_assert(15 + 1 + 16 <= runtime::kReadAheadBytes);
  // A word of no pair is not read: the empty word may lie anywhere.
  if (const size_t length = word.size(); length >= 2 && length <= 32) {
    // Most words need the first block only.
    uint32_t noSmaller = answer(word.data());
    if (length > 17) noSmaller |= answer(word.data() + 15) << 15;
    const uint32_t pairs = (uint32_t{1} << (length - 1)) - 1;
    MW_AT_IN(frame); return (pairs & ~noSmaller) == 0;
  }
#endif
  MW_AT_IN(frame); return neverDecreases(word);
}

}  // namespace

bool isMonotone(std::string_view word) {
  runtime::FrameScope frame(kIsMonotoneSite);
  MW_AT_IN(frame); return neverDecreases(word);
}

void markMonotonePadded(const std::string_view* words, size_t count, bool* marks) {
  runtime::FrameScope frame(kIsMonotoneSite);
  for (size_t i = 0; i < count; ++i) marks[i] = neverDecreasesPadded(frame, words[i]);
}

}  // namespace monowords
