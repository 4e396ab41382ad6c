// The paths of kernels.h, one per file of this folder, and the routines that
// a faster path shares with a plainer one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "wordphase/kernels/kernels.h"
#include "wordset/string_hash.h"

namespace monowords::wordphase::kernels {

// Plain C++ on every processor, the separator test in the vectors every
// processor of the architecture has (baseline.cpp).
extern const WordPhaseKernels kBaseline;
size_t scanSeparatorsBaseline(const char* bytes, size_t length, uint32_t* positions);
void hashEachBaseline(const std::string_view* words, size_t count, wordset::HashCode* codes);

// Which of a text string's two words holds its length: the vector paths
// read and write strings as their two words, and the library decides their
// order.
inline bool lengthComesFirst() {
  const std::string_view piece("x", 1);
  uint64_t words[2];
  static_assert(sizeof piece == sizeof words, "a text string is a pointer and a length");
  std::memcpy(words, &piece, sizeof words);
  return words[0] == 1;
}

#if defined(__x86_64__)
// crc32 for the memo hash (x86_64_sse42.cpp).
extern const WordPhaseKernels kX86_64Sse42;
void memoHashesCrc32(const std::string_view* tokens, size_t count, uint32_t* hashes);

// 32-byte vectors for the separator scan and the batch hash (x86_64_avx2.cpp).
extern const WordPhaseKernels kX86_64Avx2;
size_t scanSeparatorsAvx2(const char* bytes, size_t length, uint32_t* positions);

// 64-byte vectors for the batch hash (x86_64_avx512.cpp).
extern const WordPhaseKernels kX86_64Avx512;
#endif

}  // namespace monowords::wordphase::kernels
