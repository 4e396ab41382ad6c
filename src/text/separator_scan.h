// Finding every separator of a stretch of text, many bytes at a time, and
// writing their positions to an array: the split's inner loop, apart from
// the tokens it delimits, so that it runs without a branch per token. The
// scans themselves depend on the processor; the word phase picks one
// (wordphase/kernels/).
#pragma once

#if defined(__x86_64__)
#include <emmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

#include <cstddef>
#include <cstdint>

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

// The same, 16 bytes at once with the vectors every processor of the
// architecture has: SSE2 on x86-64, NEON on arm64. Vertical tab to carriage
// return are the five bytes 0x09 to 0x0D, so one unsigned range test finds
// them, and one comparison the blank.
#if defined(__x86_64__)
inline uint32_t separatorMask16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i blank = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
  const __m128i fromTab = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
  const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8(4)), fromTab);
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(blank, control)));
}
#elif defined(__aarch64__)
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

// Entries that a scan may write past the last position it returns: the
// positions of a block are written in groups of eight or sixteen.
inline constexpr size_t kScanSlack = 16;

// Writes the index i of every separator bytes[i], i < length, in ascending
// order, to positions, and returns how many there are. positions has room
// for length + kScanSlack entries; length must fit in 32 bits. No byte
// outside bytes[0, length) is read.
using SeparatorScan = size_t (*)(const char* bytes, size_t length, uint32_t* positions);

}  // namespace monowords::text
