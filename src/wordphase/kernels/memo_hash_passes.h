// The loop of every path's memo hash: each token's key hashed first, then
// the tail mixed in for the tokens longer than their key, in a pass of their
// own. Whether a token is longer than its key is as good as random in text
// of long words (Cyrillic or Greek prose, two bytes a letter): a branch on
// it in the first pass would be mispredicted there about one token in eight.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wordphase/token_memo.h"

namespace monowords::wordphase::kernels {

// hashKey(length, key) gives a token's hash from its length and key;
// mixTail(hash, tail) mixes its tail in when it is longer than its key.
template <typename HashKey, typename MixTail>
[[gnu::always_inline]] inline void memoHashesInTwoPasses(const std::string_view* tokens, size_t count,
                                                         uint32_t* hashes, HashKey hashKey, MixTail mixTail) {
  // The long tokens of a stretch of this many, listed as the first pass
  // meets them, without a branch.
  constexpr size_t kStretch = 256;
  uint32_t longTokens[kStretch];
  for (size_t first = 0; first < count; first += kStretch) {
    const size_t end = count - first < kStretch ? count : first + kStretch;
    size_t longCount = 0;
    for (size_t i = first; i < end; ++i) {
      const std::string_view token = tokens[i];
      hashes[i] = hashKey(token.size(), TokenMemo::keyOf(token));
      longTokens[longCount] = static_cast<uint32_t>(i);
      longCount += token.size() > TokenMemo::kKeyBytes ? 1 : 0;
    }
    for (size_t k = 0; k < longCount; ++k) {
      const size_t i = longTokens[k];
      hashes[i] = mixTail(hashes[i], TokenMemo::tailOf(tokens[i]));
    }
  }
}

}  // namespace monowords::wordphase::kernels
