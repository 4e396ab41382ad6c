// The path of x86-64 processors with SSE4.2: the memo hash of crc32 steps.
#if defined(__x86_64__)

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/cpu_features.h"
#include "text/split.h"
#include "wordphase/kernels/memo_hash_passes.h"
#include "wordphase/kernels/paths.h"
#include "wordphase/token_memo.h"

namespace monowords::wordphase::kernels {

// The AVX2 and AVX-512 tables use this routine too, so a change here alters the memo hashes of
// three paths.
MW_TARGET_SSE42 void memoHashesCrc32(const std::string_view* tokens, size_t count, uint32_t* hashes) {
  memoHashesInTwoPasses(
      tokens, count, hashes,
      [](size_t length, TokenMemo::KeyHalves key) MW_TARGET_SSE42 {
        // The length seeds the crc, so equal keys of different lengths part; the upper 32 bits of
        // the result are zero, so the cast loses nothing.
        return static_cast<uint32_t>(_mm_crc32_u64(_mm_crc32_u64(length, key.low), key.high));
      },
      [](uint32_t hash, TokenMemo::KeyHalves tail) MW_TARGET_SSE42 {
        // Continues from the first pass's hash, so length and key still count in the result.
        return static_cast<uint32_t>(_mm_crc32_u64(_mm_crc32_u64(hash, tail.low), tail.high));
      });
}

// Only the memo hash needs SSE4.2 here.
const WordPhaseKernels kX86_64Sse42{
    .name = "x86_64_sse42",
    .needs = {.sse42 = true},
    .scanSeparators = scanSeparatorsBaseline,
    .cutPieces = text::cutPiecesOneByOne,
    .memoHashes = memoHashesCrc32,
    .hashEach = hashEachBaseline,
};

}  // namespace monowords::wordphase::kernels

#endif
