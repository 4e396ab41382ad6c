#include "wordset/word_set.h"

#include <cstring>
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

// Growth hands back the old array's memory in steps of this many slots (2 MiB,
// one huge page).
constexpr int64_t kReleaseStep = 131072;

// Linear probing from the code's home slot until a slot matches or is empty.
template <typename Matches>
int64_t findSlot(const SlotArray& data, HashCode hc, Matches matches) {
  const int64_t length = data.size();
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

// Equal length and bytes. Short words, the common case, are compared in
// place rather than through a library call.
bool sameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() <= 8) {
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  return std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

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
  s.data = SlotArray(initialSize);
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
  // The lengths are compared before the bytes.
  MW_LINE();
  return findSlot(s.data, hc, [word](const Slot& slot) { return sameBytes(WordArena::wordAt(slot.word), word); });
}

int64_t rawGetKnownHC(const HashSet& s, const Slot& stored) {
  MW_FRAME("rawGetKnownHC");
  MW_LINE();
  return findSlot(s.data, stored.code, [&stored](const Slot& slot) { return slot.word == stored.word; });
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
  runtime::checkIndex(index, data.size());
  data[index] = Slot{hc, word};
}

void enlarge(HashSet& s) {
  MW_FRAME("enlarge");
  MW_LINE();
  SlotArray old(checkedMul(s.data.size(), 2));
  std::swap(old, s.data);
  // Ascending old slot order decides who comes first when two words meet in the new array.
  for (int64_t i = 0; i < old.size(); ++i) {
    const Slot& slot = old[i];
    if (isFilled(slot.code)) {
      MW_LINE();
      int64_t index = checkedSub(-1, rawGetKnownHC(s, slot));
      MW_LINE();
      rawInsert(s, s.data, slot.word, slot.code, index);
    }
    // The old slots below i are never read again, so their memory can go now.
    if ((i + 1) % kReleaseStep == 0) old.releaseBelow(i + 1);
  }
}

namespace {

// The body of incl, shared by its two entries. The caller's frame is passed
// in under the name the line macro expects, so the lines recorded here are
// the lines of incl. Without a known code the word is hashed by rawGet.
void inclInFrame(HashSet& s, std::string_view word, HashCode hc, bool knownHC, MarkOf markOf,
                 runtime::FrameScope& mwFrame_) {
  if (s.data.empty()) {
    MW_LINE();
    MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_LINE();
    init(s, defaultInitialSize);
  }
  MW_LINE();
  int64_t index = knownHC ? rawGetKnownHC(s, word, hc) : rawGet(s, word, hc);
  if (index >= 0) return;
  MW_LINE();
  if (mustRehash(s.data.size(), s.counter)) {
    MW_LINE();
    enlarge(s);
    // The code found above is reused; the word is not hashed again.
    MW_LINE();
    index = rawGetKnownHC(s, word, hc);
  }
  MW_LINE();
  const bool mark = markOf != nullptr && markOf(word);
  MW_LINE();
  rawInsert(s, s.data, WordArena::withMark(s.words.store(word), mark), hc, checkedSub(-1, index));
  MW_LINE();
  s.counter = checkedAdd(s.counter, 1);
}

}  // namespace

void incl(HashSet& s, std::string_view word) {
  MW_FRAME("incl");
  inclInFrame(s, word, 0, false, nullptr, mwFrame_);
}

void inclKnownHC(HashSet& s, std::string_view word, HashCode hc, MarkOf markOf) {
  MW_FRAME("incl");
  inclInFrame(s, word, hc, true, markOf, mwFrame_);
}

}  // namespace monowords::wordset
