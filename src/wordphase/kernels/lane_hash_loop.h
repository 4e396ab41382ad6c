// The loop of the vector paths' batch hash: the words a group of lanes at a
// time, then the few after the last whole group one by one.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wordset/string_hash.h"

namespace monowords::wordphase::kernels {

// hashLanes(words, codes) hashes kLanes words, one a lane, and returns a bit
// for each lane whose word was too long for it: those are hashed again, one
// by one.
template <size_t kLanes, typename HashLanes>
[[gnu::always_inline]] inline void hashEachInLanes(const std::string_view* words, size_t count,
                                                   wordset::HashCode* codes, HashLanes hashLanes) {
  size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    // One test for the lanes of a group: most words are short.
    if (uint32_t longLanes = hashLanes(words + i, codes + i); longLanes != 0) [[unlikely]] {
      for (; longLanes != 0; longLanes &= longLanes - 1) {
        const size_t k = i + static_cast<size_t>(std::countr_zero(longLanes));
        codes[k] = wordset::hashInCallersFrame(words[k]);
      }
    }
  }
  for (; i < count; ++i) codes[i] = wordset::hashInCallersFrame(words[i]);
}

}  // namespace monowords::wordphase::kernels
