// The separators of a 64-byte block in 32-byte vectors, for the paths of
// processors with AVX2.
#pragma once

#if defined(__x86_64__)

#include <immintrin.h>

#include <cstdint>

#include "runtime/cpu_features.h"

namespace monowords::wordphase::kernels {

struct Avx2Block {
  // A separator is the only byte among the six with its low four bits
  // (blank 0x20, tab to carriage return 0x09 to 0x0D), so a byte separates
  // exactly when it equals the table entry its low bits select. Bytes of
  // 0x80 and above select 0 and never match.
  MW_TARGET_AVX2 static uint32_t separators32(const char* p) {
    const __m256i table = _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0,
                                           ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, bytes), bytes)));
  }
  MW_TARGET_AVX2 static uint64_t separators(const char* p) {
    return uint64_t{separators32(p)} | uint64_t{separators32(p + 32)} << 32;
  }
  // tzcnt gives 64 for an empty mask, the instruction's own rule, about
  // which the compiler draws no conclusions.
  MW_TARGET_AVX2 static uint32_t lowestBit(uint64_t mask) { return static_cast<uint32_t>(_tzcnt_u64(mask)); }
  MW_TARGET_AVX2 static uint64_t withoutLowestBit(uint64_t mask) { return _blsr_u64(mask); }
};

}  // namespace monowords::wordphase::kernels

#endif
