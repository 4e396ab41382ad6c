// The path of x86-64 processors with SSE4.2: the memo hash of crc32 steps.
#if defined(__x86_64__)

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/cpu_features.h"
#include "wordphase/kernels/paths.h"
#include "wordphase/token_memo.h"

namespace monowords::wordphase::kernels {

MW_TARGET_SSE42 void memoHashesCrc32(const std::string_view* tokens, size_t count, uint32_t* hashes) {
  for (size_t i = 0; i < count; ++i) {
    const std::string_view token = tokens[i];
    const TokenMemo::KeyHalves key = TokenMemo::keyOf(token);
    uint64_t h = _mm_crc32_u64(_mm_crc32_u64(token.size(), key.low), key.high);
    if (token.size() > TokenMemo::kKeyBytes) [[unlikely]] {
      const TokenMemo::KeyHalves tail = TokenMemo::tailOf(token);
      h = _mm_crc32_u64(_mm_crc32_u64(h, tail.low), tail.high);
    }
    hashes[i] = static_cast<uint32_t>(h);
  }
}

const WordPhaseKernels kX86_64Sse42{
    .name = "x86_64_sse42",
    .needs = {.sse42 = true},
    .scanSeparators = scanSeparatorsBaseline,
    .memoHashes = memoHashesCrc32,
    .hashEach = hashEachBaseline,
};

}  // namespace monowords::wordphase::kernels

#endif
