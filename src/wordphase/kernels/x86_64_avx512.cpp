// The path of x86-64 processors with AVX-512 (and AVX2 and SSE4.2, which
// every one of them has): the batch hash eight words at a time in 64-byte
// vectors, the separators of the AVX2 path with their positions gathered by
// compress instructions, the cut of the tokens and their memo hash eight at
// a time.
#if defined(__x86_64__)

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/cpu_features.h"
#include "runtime/read_ahead.h"
#include "text/split.h"
#include "wordphase/kernels/avx2_separators.h"
#include "wordphase/kernels/lane_hash_loop.h"
#include "wordphase/kernels/memo_hash_passes.h"
#include "wordphase/kernels/paths.h"
#include "wordphase/kernels/separator_blocks.h"
#include "wordphase/token_memo.h"
#include "wordset/string_hash.h"

namespace monowords::wordphase::kernels {
namespace {

using wordset::HashCode;

// For the routines that also use the AVX2 path's, which this path's
// processors all run.
#define MW_TARGET_AVX512_AVX2 __attribute__((target("avx512f,avx2,bmi,bmi2,popcnt")))

// Words shorter than this are hashed eight at a time, in one 64-bit lane each.
constexpr size_t kLaneBytes = 32;
static_assert(kLaneBytes <= runtime::kReadAheadBytes, "a lane is loaded whole from the word's start");

MW_TARGET_AVX512 inline __m512i mixLanes(__m512i h, __m512i v) {
  __m512i r = _mm512_add_epi64(h, v);
  r = _mm512_add_epi64(r, _mm512_slli_epi64(r, 10));
  return _mm512_xor_si512(r, _mm512_srli_epi64(r, 6));
}

MW_TARGET_AVX512 inline __m512i finishLanes(__m512i h) {
  __m512i r = _mm512_add_epi64(h, _mm512_slli_epi64(h, 3));
  r = _mm512_xor_si512(r, _mm512_srli_epi64(r, 11));
  return _mm512_add_epi64(r, _mm512_slli_epi64(r, 15));
}

// What an empty word, which may have no place at all, is read from.
alignas(32) constexpr unsigned char kNoBytes[kLaneBytes] = {};

// The first 32 bytes of a word, whatever they hold past its end.
MW_TARGET_AVX512 inline __m256i loadWordBytes(std::string_view word) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(word.empty() ? static_cast<const void*>(kNoBytes) : word.data()));
}

// The first 32 bytes of two words, the first's in the low half.
MW_TARGET_AVX512 inline __m512i loadWordPair(std::string_view first, std::string_view second) {
  return _mm512_inserti64x4(_mm512_castsi256_si512(loadWordBytes(first)), loadWordBytes(second), 1);
}

// The hash of eight words, each in a lane: every lane takes the steps of a
// word of up to 31 bytes that its own length calls for, the others leave it
// as it is. Lanes of words of 32 bytes and more are wrong, and redone by the
// caller: bit i of the result says that lane i is one of them.
MW_TARGET_AVX512 uint32_t hashEight(const std::string_view* words, HashCode* codes) {
  const auto lengthOf = [words](int i) { return static_cast<long long>(words[i].size()); };
  const __m512i lengths = _mm512_set_epi64(lengthOf(7), lengthOf(6), lengthOf(5), lengthOf(4), lengthOf(3), lengthOf(2),
                                           lengthOf(1), lengthOf(0));
  // From one word per half register to one group of 8 bytes per register:
  // group k of word i in lane i of groups[k].
  const __m512i pairs[4] = {loadWordPair(words[0], words[1]), loadWordPair(words[2], words[3]),
                            loadWordPair(words[4], words[5]), loadWordPair(words[6], words[7])};
  __m512i groups[4];
  for (int k = 0; k < 4; ++k) {
    // Lane i of a pair of pairs takes word i's group k.
    const __m512i take = _mm512_set_epi64(12 + k, 8 + k, 4 + k, k, 12 + k, 8 + k, 4 + k, k);
    groups[k] = _mm512_mask_blend_epi64(0xF0, _mm512_permutex2var_epi64(pairs[0], take, pairs[1]),
                                        _mm512_permutex2var_epi64(pairs[2], take, pairs[3]));
  }
  const __m512i wholeGroups = _mm512_srli_epi64(lengths, 3);
  const __m512i restBytes = _mm512_and_si512(lengths, _mm512_set1_epi64(7));
  __m512i h = _mm512_setzero_si512();
  __m512i rest = groups[0];  // the group that holds the bytes after the whole groups
  for (int k = 0; k < 3; ++k) {
    const __mmask8 takesGroup = _mm512_cmpgt_epu64_mask(wholeGroups, _mm512_set1_epi64(k));
    h = _mm512_mask_mov_epi64(h, takesGroup, mixLanes(h, groups[k]));
    rest = _mm512_mask_mov_epi64(rest, takesGroup, groups[k + 1]);
  }
  for (int j = 0; j < 7; ++j) {
    const __mmask8 takesByte = _mm512_cmpgt_epu64_mask(restBytes, _mm512_set1_epi64(j));
    h = _mm512_mask_mov_epi64(h, takesByte, mixLanes(h, _mm512_and_si512(rest, _mm512_set1_epi64(0xFF))));
    rest = _mm512_srli_epi64(rest, 8);
  }
  _mm512_storeu_si512(codes, finishLanes(h));
  return _mm512_cmpgt_epu64_mask(lengths, _mm512_set1_epi64(kLaneBytes - 1));
}

MW_TARGET_AVX512 void hashEachAvx512(const std::string_view* words, size_t count, HashCode* codes) {
  hashEachInLanes<8>(words, count, codes, hashEight);
}

// The separators of the AVX2 path, whose positions are gathered 16 bytes
// at a time by compress instructions: four stores of 16 entries a block
// whatever their number, where one entry each would take a branch on how
// many there are, which text makes as good as random.
struct Avx512Block : Avx2Block {
  MW_TARGET_AVX512_AVX2 static uint32_t* append(uint32_t* out, uint32_t first, uint64_t mask) {
    const __m512i firstSixteen = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(first)),
                                                  _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    for (int group = 0; group < 4; ++group) {
      const auto separators = static_cast<__mmask16>(mask >> (16 * group));
      const __m512i positions = _mm512_add_epi32(firstSixteen, _mm512_set1_epi32(16 * group));
      _mm512_storeu_si512(out, _mm512_maskz_compress_epi32(separators, positions));
      out += _mm_popcnt_u32(separators);
    }
    return out;
  }
};
static_assert(text::kScanSlack >= 16, "a group's 16 entries are written whatever their number");

MW_TARGET_AVX512_AVX2 size_t scanSeparatorsAvx512(const char* bytes, size_t length, uint32_t* positions) {
  return scanBlocks<Avx512Block>(bytes, length, positions);
}

// The cut eight pieces at a time: each piece's start is the end of the one
// before it plus one, the previous group's last end carried into the first
// lane; the pieces kept are packed together and written as two pairs of
// words, eight entries whatever their number.
MW_TARGET_AVX512_AVX2 size_t cutPiecesAvx512(std::string_view text, int64_t start, int64_t windowStart,
                                             const uint32_t* ends, size_t count, bool leaveOutEmpty,
                                             std::string_view* pieces) {
  static const bool kLengthFirst = lengthComesFirst();
  // Lane i of the first write takes word i / 2 of the lengths or of the
  // addresses, alternately; the second write the lanes from 4 on.
  const __m512i firstWrite = kLengthFirst ? _mm512_setr_epi64(0, 8, 1, 9, 2, 10, 3, 11)
                                          : _mm512_setr_epi64(8, 0, 9, 1, 10, 2, 11, 3);
  const __m512i secondWrite = _mm512_add_epi64(firstWrite, _mm512_set1_epi64(4));
  const __m512i window = _mm512_set1_epi64(windowStart);
  const __m512i textAddress = _mm512_set1_epi64(static_cast<long long>(reinterpret_cast<uintptr_t>(text.data())));
  const __m512i one = _mm512_set1_epi64(1);
  __m512i endsBefore = _mm512_set1_epi64(start - 1);  // lane 7: the end before the group's first piece
  std::string_view* out = pieces;
  for (size_t i = 0; i < count; i += 8) {
    const __mmask8 present = count - i >= 8 ? 0xFF : static_cast<__mmask8>((1u << (count - i)) - 1);
    const __m256i endsInWindow = _mm512_castsi512_si256(_mm512_maskz_loadu_epi32(present, ends + i));
    const __m512i groupEnds = _mm512_add_epi64(window, _mm512_cvtepu32_epi64(endsInWindow));
    const __m512i firsts = _mm512_add_epi64(_mm512_alignr_epi64(groupEnds, endsBefore, 7), one);
    const __m512i lengths = _mm512_sub_epi64(groupEnds, firsts);
    const __m512i addresses = _mm512_add_epi64(textAddress, firsts);
    const __mmask8 kept = leaveOutEmpty ? present & _mm512_test_epi64_mask(lengths, lengths) : present;
    const __m512i keptLengths = _mm512_maskz_compress_epi64(kept, lengths);
    const __m512i keptAddresses = _mm512_maskz_compress_epi64(kept, addresses);
    _mm512_storeu_si512(out, _mm512_permutex2var_epi64(keptLengths, firstWrite, keptAddresses));
    _mm512_storeu_si512(out + 4, _mm512_permutex2var_epi64(keptLengths, secondWrite, keptAddresses));
    out += __builtin_popcount(kept);
    endsBefore = groupEnds;
  }
  return static_cast<size_t>(out - pieces);
}
static_assert(text::kCutSlack >= 8, "a group's eight entries are written whatever their number");

// The product of a 64-bit lane's two halves.
MW_TARGET_AVX512 inline __m512i halvesProduct(__m512i x) { return _mm512_mul_epu32(x, _mm512_srli_epi64(x, 32)); }

// A lane's two halves folded together and multiplied by factor.
MW_TARGET_AVX512 inline __m512i foldTimes(__m512i x, long long factor) {
  return _mm512_mul_epu32(_mm512_xor_si512(x, _mm512_srli_epi64(x, 32)), _mm512_set1_epi64(factor));
}

// The memo hash of eight tokens' keys and lengths, one a lane: products of
// each key half's two halves (32-bit multiplications are all AVX-512 F has)
// and of the length, folded down to 32 bits by two more.
MW_TARGET_AVX512 inline __m256i hashKeys(__m512i low, __m512i high, __m512i lengths) {
  const __m512i a = _mm512_xor_si512(low, _mm512_set1_epi64(0x9E3779B97F4A7C15));
  const __m512i b = _mm512_xor_si512(high, _mm512_set1_epi64(0xC2B2AE3D27D4EB4F));
  __m512i x = _mm512_add_epi64(halvesProduct(a), halvesProduct(b));
  x = _mm512_add_epi64(x, _mm512_mul_epu32(lengths, _mm512_set1_epi64(0x165667B1)));
  // The key halves themselves too, so that one whose product is zero still counts.
  x = _mm512_xor_si512(x, _mm512_xor_si512(a, _mm512_rol_epi64(b, 32)));
  x = foldTimes(foldTimes(x, 0x85EBCA77), 0x27D4EB2F);
  return _mm512_cvtepi64_epi32(_mm512_xor_si512(x, _mm512_srli_epi64(x, 32)));
}

// A token's first 16 bytes, whatever they hold past its end; an empty
// token's from zeros.
MW_TARGET_AVX512 inline __m128i loadKeyBytes(std::string_view token) {
  static_assert(TokenMemo::kKeyBytes == 16 && TokenMemo::kKeyBytes <= runtime::kReadAheadBytes);
  return _mm_loadu_si128(static_cast<const __m128i*>(token.empty() ? static_cast<const void*>(kNoBytes) : token.data()));
}

// The keys of four tokens, each in a quarter.
MW_TARGET_AVX512 inline __m512i loadFourKeys(const std::string_view* four) {
  const __m256i pair0 = _mm256_inserti128_si256(_mm256_castsi128_si256(loadKeyBytes(four[0])), loadKeyBytes(four[1]), 1);
  const __m256i pair1 = _mm256_inserti128_si256(_mm256_castsi128_si256(loadKeyBytes(four[2])), loadKeyBytes(four[3]), 1);
  return _mm512_inserti64x4(_mm512_castsi256_si512(pair0), pair1, 1);
}

// The memo hash of eight tokens, their lengths from the tokens' two words,
// their keys loaded four to a register and cut to their lengths; longer
// gets a bit for each token longer than its key.
MW_TARGET_AVX512_AVX2 inline __m256i hashEightKeys(const std::string_view* tokens, __mmask8& longer) {
  static const bool kLengthFirst = lengthComesFirst();
  const __m512i evenWords = _mm512_setr_epi64(0, 2, 4, 6, 8, 10, 12, 14);
  const __m512i oddWords = _mm512_add_epi64(evenWords, _mm512_set1_epi64(1));
  const __m512i lengths = _mm512_permutex2var_epi64(_mm512_loadu_si512(tokens), kLengthFirst ? evenWords : oddWords,
                                                    _mm512_loadu_si512(tokens + 4));
  const __m512i keys0 = loadFourKeys(tokens);
  const __m512i keys1 = loadFourKeys(tokens + 4);
  __m512i low = _mm512_permutex2var_epi64(keys0, evenWords, keys1);
  __m512i high = _mm512_permutex2var_epi64(keys0, oddWords, keys1);
  // Bits of the key: 8 a byte, at most kKeyBytes bytes.
  const __m512i allBits = _mm512_set1_epi64(-1);
  const __m512i keyBits = _mm512_slli_epi64(_mm512_min_epu64(lengths, _mm512_set1_epi64(TokenMemo::kKeyBytes)), 3);
  const __m512i lowDropped = _mm512_max_epi64(_mm512_sub_epi64(_mm512_set1_epi64(64), keyBits), _mm512_setzero_si512());
  low = _mm512_and_si512(low, _mm512_srlv_epi64(allBits, lowDropped));
  high = _mm512_and_si512(high, _mm512_srlv_epi64(allBits, _mm512_sub_epi64(_mm512_set1_epi64(128), keyBits)));
  longer = _mm512_cmpgt_epu64_mask(lengths, _mm512_set1_epi64(TokenMemo::kKeyBytes));
  return hashKeys(low, high, lengths);
}

// The memo hash eight tokens at a time, the last few copied to a group of
// eight filled up with empty tokens. The tails of the tokens longer than
// their keys are mixed in by the SSE4.2 path's crc32 steps afterwards,
// listed as the groups meet them, without a branch.
MW_TARGET_AVX512_AVX2 void memoHashesAvx512(const std::string_view* tokens, size_t count, uint32_t* hashes) {
  constexpr size_t kStretch = 256;
  uint32_t longTokens[kStretch + 8];
  for (size_t first = 0; first < count; first += kStretch) {
    const size_t end = count - first < kStretch ? count : first + kStretch;
    size_t longCount = 0;
    for (size_t i = first; i < end; i += 8) {
      __mmask8 longer;
      if (end - i >= 8) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(hashes + i), hashEightKeys(tokens + i, longer));
      } else {
        const size_t n = end - i;
        std::string_view group[8] = {};
        std::copy_n(tokens + i, n, group);
        alignas(32) uint32_t groupHashes[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(groupHashes), hashEightKeys(group, longer));
        std::copy_n(groupHashes, n, hashes + i);
      }
      const __m512i indices = _mm512_add_epi64(_mm512_set1_epi64(static_cast<long long>(i)),
                                               _mm512_setr_epi64(0, 1, 2, 3, 4, 5, 6, 7));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(longTokens + longCount),
                          _mm512_cvtepi64_epi32(_mm512_maskz_compress_epi64(longer, indices)));
      longCount += static_cast<size_t>(__builtin_popcount(longer));
    }
    mixTailsIn(tokens, hashes, longTokens, longCount, mixTailCrc32);
  }
}

}  // namespace

const WordPhaseKernels kX86_64Avx512{
    .name = "x86_64_avx512",
    .needs = {.avx512 = true, .avx2 = true, .sse42 = true},
    .scanSeparators = scanSeparatorsAvx512,
    .cutPieces = cutPiecesAvx512,
    .memoHashes = memoHashesAvx512,
    .hashEach = hashEachAvx512,
};

}  // namespace monowords::wordphase::kernels

#endif
