// The path of x86-64 processors with AVX2 (and SSE4.2, which every one of
// them has): the separator scan and the batch hash in 32-byte vectors, the
// memo hash of the SSE4.2 path.
#if defined(__x86_64__)

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/cpu_features.h"
#include "runtime/read_ahead.h"
#include "text/split.h"
#include "wordphase/kernels/avx2_separators.h"
#include "wordphase/kernels/lane_hash_loop.h"
#include "wordphase/kernels/paths.h"
#include "wordphase/kernels/separator_blocks.h"
#include "wordset/string_hash.h"

namespace monowords::wordphase::kernels {
namespace {

using wordset::HashCode;

// Words shorter than this are hashed four at a time, in one 64-bit lane each.
constexpr size_t kLaneBytes = 32;
static_assert(kLaneBytes <= runtime::kReadAheadBytes, "a lane is loaded whole from the word's start");

// 32 bytes that keep everything, then 32 that keep nothing: the 32 bytes
// from kKeep + 32 - n keep the first n bytes of a load.
alignas(64) constexpr unsigned char kKeep[64] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// What an empty word, which may have no place at all, is read from.
alignas(32) constexpr unsigned char kNoBytes[kLaneBytes] = {};

// The first 32 bytes of a word, zero past its end.
MW_TARGET_AVX2 inline __m256i loadWordBytes(std::string_view word) {
  const size_t kept = word.size() < kLaneBytes ? word.size() : kLaneBytes;
  const void* from = word.empty() ? static_cast<const void*>(kNoBytes) : word.data();
  const __m256i bytes = _mm256_loadu_si256(static_cast<const __m256i*>(from));
  return _mm256_and_si256(bytes, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kKeep + kLaneBytes - kept)));
}

MW_TARGET_AVX2 inline __m256i mixLanes(__m256i h, __m256i v) {
  __m256i r = _mm256_add_epi64(h, v);
  r = _mm256_add_epi64(r, _mm256_slli_epi64(r, 10));
  return _mm256_xor_si256(r, _mm256_srli_epi64(r, 6));
}

MW_TARGET_AVX2 inline __m256i finishLanes(__m256i h) {
  __m256i r = _mm256_add_epi64(h, _mm256_slli_epi64(h, 3));
  r = _mm256_xor_si256(r, _mm256_srli_epi64(r, 11));
  return _mm256_add_epi64(r, _mm256_slli_epi64(r, 15));
}

// The hash of four words, each in a lane: every lane takes all the steps a
// word of 31 bytes would, and keeps only those its own length calls for.
// Lanes of words of 32 bytes and more are wrong, and redone by the caller:
// bit i of the result says that lane i is one of them.
MW_TARGET_AVX2 uint32_t hashFour(const std::string_view* words, HashCode* codes) {
  const __m256i w0 = loadWordBytes(words[0]);
  const __m256i w1 = loadWordBytes(words[1]);
  const __m256i w2 = loadWordBytes(words[2]);
  const __m256i w3 = loadWordBytes(words[3]);
  // From one word per register to one group of 8 bytes per register: group
  // k of word i in lane i of groups[k].
  const __m256i low01 = _mm256_unpacklo_epi64(w0, w1);
  const __m256i high01 = _mm256_unpackhi_epi64(w0, w1);
  const __m256i low23 = _mm256_unpacklo_epi64(w2, w3);
  const __m256i high23 = _mm256_unpackhi_epi64(w2, w3);
  const __m256i groups[4] = {
      _mm256_permute2x128_si256(low01, low23, 0x20), _mm256_permute2x128_si256(high01, high23, 0x20),
      _mm256_permute2x128_si256(low01, low23, 0x31), _mm256_permute2x128_si256(high01, high23, 0x31)};
  const __m256i lengths = _mm256_set_epi64x(static_cast<int64_t>(words[3].size()), static_cast<int64_t>(words[2].size()),
                                            static_cast<int64_t>(words[1].size()), static_cast<int64_t>(words[0].size()));
  const __m256i wholeGroups = _mm256_srli_epi64(lengths, 3);
  const __m256i restBytes = _mm256_and_si256(lengths, _mm256_set1_epi64x(7));
  __m256i h = _mm256_setzero_si256();
  __m256i rest = groups[0];  // the group that holds the bytes after the whole groups
  for (int k = 0; k < 3; ++k) {
    const __m256i takesGroup = _mm256_cmpgt_epi64(wholeGroups, _mm256_set1_epi64x(k));
    h = _mm256_blendv_epi8(h, mixLanes(h, groups[k]), takesGroup);
    rest = _mm256_blendv_epi8(rest, groups[k + 1], takesGroup);
  }
  for (int j = 0; j < 7; ++j) {
    const __m256i takesByte = _mm256_cmpgt_epi64(restBytes, _mm256_set1_epi64x(j));
    h = _mm256_blendv_epi8(h, mixLanes(h, _mm256_and_si256(rest, _mm256_set1_epi64x(0xFF))), takesByte);
    rest = _mm256_srli_epi64(rest, 8);
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(codes), finishLanes(h));
  const __m256i tooLong = _mm256_cmpgt_epi64(lengths, _mm256_set1_epi64x(kLaneBytes - 1));
  return static_cast<uint32_t>(_mm256_movemask_pd(_mm256_castsi256_pd(tooLong)));
}

MW_TARGET_AVX2 void hashEachAvx2(const std::string_view* words, size_t count, HashCode* codes) {
  hashEachInLanes<4>(words, count, codes, hashFour);
}

}  // namespace

MW_TARGET_AVX2 size_t scanSeparatorsAvx2(const char* bytes, size_t length, uint32_t* positions) {
  return scanBlocks<Avx2Block>(bytes, length, positions);
}

const WordPhaseKernels kX86_64Avx2{
    .name = "x86_64_avx2",
    .needs = {.avx2 = true, .sse42 = true},
    .scanSeparators = scanSeparatorsAvx2,
    .cutPieces = text::cutPiecesOneByOne,
    .memoHashes = memoHashesCrc32,
    .hashEach = hashEachAvx2,
};

}  // namespace monowords::wordphase::kernels

#endif
