// Splitting a text into tokens at the six ASCII whitespace bytes. The split is
// strict: every separator ends a token, so k separators always give k + 1
// tokens, empty ones included. Tokens are handed to the caller one at a time
// as views into the text; no list of tokens is built.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__ARM_NEON)
#include <arm_neon.h>
#endif

#include <cstdint>
#include <string_view>

#include "text/substr.h"

namespace monowords::text {

// Blank, tab, line feed, vertical tab, form feed, carriage return; no byte of
// 0x80 or above separates.
constexpr bool isSeparator(unsigned char byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// The separators among the 16 bytes at p, one bit per byte, lowest bit
// first, one byte at a time: what the vector forms below must give, and the
// form for processors without them.
inline uint32_t separatorMask16Bytewise(const char* p) {
  uint32_t mask = 0;
  for (int i = 0; i < 16; ++i) mask |= uint32_t{isSeparator(static_cast<unsigned char>(p[i]))} << i;
  return mask;
}

// The same, 16 bytes at once. Vertical tab to carriage return are the five
// bytes 0x09 to 0x0D, so one unsigned range test finds them, and one
// comparison the blank.
#if defined(__SSE2__)
inline uint32_t separatorMask16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i blank = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
  const __m128i fromTab = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
  const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8(4)), fromTab);
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(blank, control)));
}
#elif defined(__ARM_NEON)
// NEON has no byte mask instruction: each half keeps one distinct bit per
// separator byte, and adding a half's bytes gathers its eight bits.
inline uint32_t separatorMask16(const char* p) {
  const uint8x16_t bytes = vld1q_u8(reinterpret_cast<const uint8_t*>(p));
  const uint8x16_t blank = vceqq_u8(bytes, vdupq_n_u8(' '));
  const uint8x16_t control = vcleq_u8(vsubq_u8(bytes, vdupq_n_u8('\t')), vdupq_n_u8(4));
  constexpr uint8_t kBitOfByte[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
  const uint8x16_t bits = vandq_u8(vorrq_u8(blank, control), vld1q_u8(kBitOfByte));
  return uint32_t{vaddv_u8(vget_low_u8(bits))} | uint32_t{vaddv_u8(vget_high_u8(bits))} << 8;
}
#else
inline uint32_t separatorMask16(const char* p) { return separatorMask16Bytewise(p); }
#endif

// Calls onToken(std::string_view) for every token of text, in text order. It
// runs as part of its caller and keeps no frame of its own; each token is cut
// by substr, in one frame built for all of them. The text is searched for
// separators 16 bytes at a time.
template <typename OnToken>
void splitAtWhitespace(std::string_view text, OnToken&& onToken) {
  const char* bytes = text.data();
  const int64_t length = static_cast<int64_t>(text.size());
  int64_t start = 0;  // where the current token began
  int64_t block = 0;
  runtime::ReusedFrame substrFrame(kSubstrSite);
  for (; block + 16 <= length; block += 16) {
    for (uint32_t mask = separatorMask16(bytes + block); mask != 0; mask &= mask - 1) {
      const int64_t separator = block + __builtin_ctz(mask);
      // Tells the compiler what the scan guarantees, so that substr's
      // clamping of its bounds costs nothing here.
      if (start < 0 || start > separator || separator >= length) __builtin_unreachable();
      onToken(substr(substrFrame, text, start, separator - 1));
      start = separator + 1;
    }
  }
  for (int64_t position = block; position < length; ++position) {
    if (isSeparator(static_cast<unsigned char>(bytes[position]))) {
      onToken(substr(substrFrame, text, start, position - 1));
      start = position + 1;
    }
  }
  // Every text ends with one more token than it has separators: the empty
  // text, and a text that ends in a separator, end with an empty token.
  onToken(substr(substrFrame, text, start, length - 1));
}

}  // namespace monowords::text
