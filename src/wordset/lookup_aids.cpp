/*
 * Builds the aids in one pass over the filled slots, and sends lookups of crowded codes to the far
 * words.
 */
#include "wordset/lookup_aids.h"

#include "wordset/word_set.h"

namespace monowords::wordset {

std::optional<int64_t> LookupAids::findInCrowd(const SlotArray& data, std::string_view word, HashCode hc) const {
  if (hc != crowdedCode_ && !looksCrowded(data, hc)) return std::nullopt;
  // Remembered even when the code has no far words and the call below gives nothing.
  crowdedCode_ = hc;
  return far.findAmongCrowd(data, word, hc);
}

[[gnu::noinline, gnu::cold]] void LookupAids::noteEveryWord(const SlotArray& data, bool inMap) {
  const int64_t length = data.size();
  for (int64_t i = 0; i < length; ++i) {
    // Code 0 means an empty slot; length - 1 serves as mask because the length is a power of two.
    if (const HashCode code = data[i].code; code != 0) note(data, length - 1, i, code, inMap);
  }
}

[[gnu::cold]] void keepAids(HashSet& s) {
  MW_FRAME("keepAids");
  const int64_t length = s.data.size();
  MW_AT(); LookupAids& aids = s.aids.emplace(length);
  // Walks are not taken from it any more, so it stays unspent.
  s.walks = WalkAllowance();
  // The map just made has no slot filled, so this pass must fill it too.
  MW_AT(); aids.noteEveryWord(s.data, true);
}

}  // namespace monowords::wordset
