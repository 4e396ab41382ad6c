// The path every processor runs: plain C++, apart from the 16-byte separator
// test, which uses the vectors every processor of the architecture has.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/separator_scan.h"
#include "text/split.h"
#include "wordphase/kernels/memo_hash_passes.h"
#include "wordphase/kernels/paths.h"
#include "wordphase/kernels/separator_blocks.h"
#include "wordphase/token_memo.h"
#include "wordset/string_hash.h"

namespace monowords::wordphase::kernels {
namespace {

// A block of 64 bytes as four of text::separatorMask16.
struct Mask16Block : PortableBits {
  static uint64_t separators(const char* p) {
    return uint64_t{text::separatorMask16(p)} | uint64_t{text::separatorMask16(p + 16)} << 16 |
           uint64_t{text::separatorMask16(p + 32)} << 32 | uint64_t{text::separatorMask16(p + 48)} << 48;
  }
};

inline uint32_t foldMix(uint64_t x) {
  x ^= x >> 29;
  x *= 0xBF58476D1CE4E5B9;
  x ^= x >> 32;
  return static_cast<uint32_t>(x);
}

// The memo hash of multiplications.
void memoHashesBaseline(const std::string_view* tokens, size_t count, uint32_t* hashes) {
  memoHashesInTwoPasses(
      tokens, count, hashes,
      [](size_t length, TokenMemo::KeyHalves key) {
        const uint64_t h = (key.low ^ length) * 0x9E3779B97F4A7C15;
        return foldMix((h ^ key.high) * 0xC2B2AE3D27D4EB4F);
      },
      [](uint32_t hash, TokenMemo::KeyHalves tail) {
        const uint64_t h = (hash ^ tail.low) * 0x9E3779B97F4A7C15;
        return foldMix((h ^ tail.high) * 0xC2B2AE3D27D4EB4F);
      });
}

}  // namespace

size_t scanSeparatorsBaseline(const char* bytes, size_t length, uint32_t* positions) {
  return scanBlocks<Mask16Block>(bytes, length, positions);
}

void hashEachBaseline(const std::string_view* words, size_t count, wordset::HashCode* codes) {
  for (size_t i = 0; i < count; ++i) codes[i] = wordset::hashInCallersFrame(words[i]);
}

const WordPhaseKernels kBaseline{
    .name = "baseline",
    .needs = {},
    .scanSeparators = scanSeparatorsBaseline,
    .cutPieces = text::cutPiecesOneByOne,
    .memoHashes = memoHashesBaseline,
    .hashEach = hashEachBaseline,
};

}  // namespace monowords::wordphase::kernels
