// The path of x86-64 processors with AVX-512 (and AVX2 and SSE4.2, which
// every one of them has): the batch hash eight words at a time in 64-byte
// vectors, the separators of the AVX2 path with their positions gathered by
// compress instructions, the cut of the tokens eight at a time, and the
// memo hash of the SSE4.2 path.
#if defined(__x86_64__)

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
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

}  // namespace

const WordPhaseKernels kX86_64Avx512{
    .name = "x86_64_avx512",
    .needs = {.avx512 = true, .avx2 = true, .sse42 = true},
    .scanSeparators = scanSeparatorsAvx512,
    .cutPieces = cutPiecesAvx512,
    .memoHashes = memoHashesCrc32,
    .hashEach = hashEachAvx512,
};

}  // namespace monowords::wordphase::kernels

#endif
