#include "wordset/word_set.h"

#include <utility>

#include "runtime/assert.h"
#include "runtime/checked.h"

namespace monowords::wordset {

using runtime::checkedAdd;
using runtime::checkedMul;
using runtime::checkedSub;

static_assert(kZeroHashReplacement == 0x12B9B0A1, "the empty word's slot depends on this code");
static_assert(defaultInitialSize > 0 && (defaultInitialSize & (defaultInitialSize - 1)) == 0,
              "slot indices are taken with an AND, so capacities are powers of two");

namespace {

int64_t capacityOf(const SlotArray& data) { return static_cast<int64_t>(data.size()); }

// Linear probing from the code's home slot until a slot matches or is empty.
template <typename Matches>
int64_t findSlot(const SlotArray& data, HashCode hc, Matches matches) {
  const int64_t length = capacityOf(data);
  if (length == 0) return -1;
  const int64_t mask = checkedSub(length, 1);
  // The AND is taken on the two's-complement value, so negative codes use their low bits too.
  int64_t h = hc & mask;
  while (isFilled(data[h].code)) {
    // The stored code is compared first: a probe past another word costs one comparison.
    if (data[h].code == hc && matches(data[h])) return h;
    h = nextTry(h, mask);
  }
  return checkedSub(-1, h);
}

}  // namespace

int64_t nextTry(int64_t h, int64_t maxHash) {
  MW_FRAME("nextTry");
  MW_LINE();
  return checkedAdd(h, 1) & maxHash;
}

bool mustRehash(int64_t length, int64_t counter) {
  MW_FRAME("mustRehash");
  MW_LINE();
  MW_ASSERT(length > counter);
  MW_LINE();
  return checkedMul(length, 2) < checkedMul(counter, 3) || checkedSub(length, counter) < 4;
}

void init(HashSet& s, int64_t initialSize) {
  MW_FRAME("init");
  MW_LINE();
  MW_ASSERT(isPowerOfTwo(initialSize));
  MW_LINE();
  s.counter = 0;
  s.data = SlotArray(static_cast<size_t>(initialSize));
}

HashSet initHashSet(int64_t initialSize) {
  MW_FRAME("initHashSet");
  MW_LINE();
  HashSet s;
  MW_LINE();
  init(s, initialSize);
  return s;
}

int64_t rawGetKnownHC(const HashSet& s, std::string_view word, HashCode hc) {
  MW_FRAME("rawGetKnownHC");
  MW_LINE();
  // string_view equality compares the lengths before the bytes.
  return findSlot(s.data, hc, [word](const Slot& slot) { return WordArena::wordAt(slot.word) == word; });
}

int64_t rawGetKnownHC(const HashSet& s, const char* storedWord, HashCode hc) {
  MW_FRAME("rawGetKnownHC");
  MW_LINE();
  return findSlot(s.data, hc, [storedWord](const Slot& slot) { return slot.word == storedWord; });
}

int64_t rawGet(const HashSet& s, std::string_view word, HashCode& hc) {
  MW_FRAME("rawGet");
  MW_LINE();
  hc = hash(word);
  if (hc == 0) hc = kZeroHashReplacement;
  MW_LINE();
  return rawGetKnownHC(s, word, hc);
}

void rawInsert(HashSet& s, SlotArray& data, const char* word, HashCode hc, int64_t index) {
  MW_FRAME("rawInsert");
  MW_LINE();
  if (data.empty()) {
    MW_LINE();
    MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_LINE();
    init(s, defaultInitialSize);
  }
  MW_LINE();
  runtime::checkIndex(index, capacityOf(data));
  data[static_cast<size_t>(index)] = Slot{hc, word};
}

void enlarge(HashSet& s) {
  MW_FRAME("enlarge");
  MW_LINE();
  SlotArray old(static_cast<size_t>(checkedMul(capacityOf(s.data), 2)));
  std::swap(old, s.data);
  // Ascending old slot order decides who comes first when two words meet in the new array.
  for (const Slot& slot : old) {
    if (!isFilled(slot.code)) continue;
    MW_LINE();
    int64_t index = checkedSub(-1, rawGetKnownHC(s, slot.word, slot.code));
    MW_LINE();
    rawInsert(s, s.data, slot.word, slot.code, index);
  }
}

void incl(HashSet& s, std::string_view word) {
  MW_FRAME("incl");
  MW_LINE();
  if (s.data.empty()) {
    MW_LINE();
    MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_LINE();
    init(s, defaultInitialSize);
  }
  HashCode hc;
  MW_LINE();
  int64_t index = rawGet(s, word, hc);
  if (index >= 0) return;
  MW_LINE();
  if (mustRehash(capacityOf(s.data), s.counter)) {
    MW_LINE();
    enlarge(s);
    // The code found above is reused; the word is not hashed again.
    MW_LINE();
    index = rawGetKnownHC(s, word, hc);
  }
  MW_LINE();
  rawInsert(s, s.data, s.words.store(word), hc, checkedSub(-1, index));
  MW_LINE();
  s.counter = checkedAdd(s.counter, 1);
}

}  // namespace monowords::wordset
