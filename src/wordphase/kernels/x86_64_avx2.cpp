// The path of x86-64 processors with AVX2 (and SSE4.2, which every one of
// them has): the separator scan, the cut of the tokens and the batch hash in
// 32-byte vectors, the memo hash of the SSE4.2 path.
#if defined(__x86_64__)

#include <immintrin.h>

#include <array>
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

// For each set of kept lanes of four 64-bit ones, the 32-bit lanes that
// move them to the front, in order.
constexpr auto kPackKept = [] {
  std::array<std::array<int32_t, 8>, 16> pack{};
  for (unsigned kept = 0; kept < 16; ++kept) {
    int to = 0;
    for (int lane = 0; lane < 4; ++lane) {
      if ((kept >> lane & 1) == 0) continue;
      pack[kept][2 * to] = 2 * lane;
      pack[kept][2 * to + 1] = 2 * lane + 1;
      ++to;
    }
  }
  return pack;
}();

// The cut four pieces at a time: each piece's start is the end of the one
// before it plus one, the previous group's last end carried into the first
// lane; the pieces kept are moved to the front by a table of permutations
// and written as two pairs of words, four entries whatever their number.
// The last few ends are cut one by one.
MW_TARGET_AVX2 size_t cutPiecesAvx2(std::string_view text, int64_t start, int64_t windowStart, const uint32_t* ends,
                                    size_t count, bool leaveOutEmpty, std::string_view* pieces) {
  static const bool kLengthFirst = lengthComesFirst();
  const __m256i window = _mm256_set1_epi64x(windowStart);
  const __m256i textAddress = _mm256_set1_epi64x(static_cast<long long>(reinterpret_cast<uintptr_t>(text.data())));
  const __m256i one = _mm256_set1_epi64x(1);
  __m256i endsBefore = _mm256_set1_epi64x(start - 1);  // lane 3: the end before the group's first piece
  std::string_view* out = pieces;
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256i groupEnds = _mm256_add_epi64(
        window, _mm256_cvtepu32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ends + i))));
    // Lanes 3, 0, 1, 2 of the group's ends, lane 3 of the ends before in the first.
    const __m256i before = _mm256_blend_epi32(_mm256_permute4x64_epi64(groupEnds, _MM_SHUFFLE(2, 1, 0, 3)),
                                              _mm256_permute4x64_epi64(endsBefore, _MM_SHUFFLE(3, 3, 3, 3)), 0x03);
    const __m256i firsts = _mm256_add_epi64(before, one);
    const __m256i lengths = _mm256_sub_epi64(groupEnds, firsts);
    const __m256i addresses = _mm256_add_epi64(textAddress, firsts);
    const unsigned empty = static_cast<unsigned>(
        _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(lengths, _mm256_setzero_si256()))));
    const unsigned kept = leaveOutEmpty ? ~empty & 0xF : 0xF;
    const __m256i pack = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kPackKept[kept].data()));
    const __m256i keptLengths = _mm256_permutevar8x32_epi32(lengths, pack);
    const __m256i keptAddresses = _mm256_permutevar8x32_epi32(addresses, pack);
    const __m256i low = kLengthFirst ? _mm256_unpacklo_epi64(keptLengths, keptAddresses)
                                     : _mm256_unpacklo_epi64(keptAddresses, keptLengths);
    const __m256i high = kLengthFirst ? _mm256_unpackhi_epi64(keptLengths, keptAddresses)
                                      : _mm256_unpackhi_epi64(keptAddresses, keptLengths);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2), _mm256_permute2x128_si256(low, high, 0x31));
    out += _mm_popcnt_u32(kept);
    endsBefore = groupEnds;
  }
  if (i > 0) start = windowStart + ends[i - 1] + 1;
  return static_cast<size_t>(out - pieces) +
         text::cutPiecesOneByOne(text, start, windowStart, ends + i, count - i, leaveOutEmpty, out);
}
static_assert(text::kCutSlack >= 4, "a group's four entries are written whatever their number");

}  // namespace

MW_TARGET_AVX2 size_t scanSeparatorsAvx2(const char* bytes, size_t length, uint32_t* positions) {
  return scanBlocks<Avx2Block>(bytes, length, positions);
}

const WordPhaseKernels kX86_64Avx2{
    .name = "x86_64_avx2",
    .needs = {.avx2 = true, .sse42 = true},
    .scanSeparators = scanSeparatorsAvx2,
    .cutPieces = cutPiecesAvx2,
    .memoHashes = memoHashesCrc32,
    .hashEach = hashEachAvx2,
};

}  // namespace monowords::wordphase::kernels

#endif
