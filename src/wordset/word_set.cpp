/*
 * Sets up a word set and handles single words; the probing, growth check and insertion are the
 * inline procedures of the header, run here in fresh frames.
 */
#include "wordset/word_set.h"

namespace monowords::wordset {

static_assert(kZeroHashReplacement == 0x12B9B0A1, "the empty word's slot depends on this code");
static_assert(defaultInitialSize > 0 && (defaultInitialSize & (defaultInitialSize - 1)) == 0,
              "slot indices are taken with an AND, so capacities are powers of two");

void init(HashSet& s, int64_t initialSize) {
  MW_FRAME("init");
  MW_AT(); MW_ASSERT(isPowerOfTwo(initialSize));
  MW_AT(); s.counter = 0;
  s.data = SlotArray(initialSize);
  s.aids.reset();
  s.marked = MarkedSlots(initialSize);
}

HashSet initHashSet(int64_t initialSize) {
  MW_FRAME("initHashSet");
  MW_AT(); HashSet s;
  MW_AT(); init(s, initialSize);
  return s;
}

int64_t rawGet(const HashSet& s, std::string_view word, HashCode& hc) {
  MW_FRAME("rawGet");
  MW_AT(); hc = storedCodeOf(word);
  MW_AT(); return rawGetKnownHC(s, word, hc);
}

// The allowance is earned before the lookup draws on it. The code in KnownWord stays 0 and unused,
// since with codeKnown false rawGet computes it.
void incl(HashSet& s, std::string_view word) {
  s.walks.earn(1);
  inclWord<false>(s, KnownWord{word}, FreshWordFrames{});
}

}  // namespace monowords::wordset
