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
  MW_AT(); MW_ASSERT(length > counter);
  MW_AT(); return checkedMul(length, 2) < checkedMul(counter, 3) || checkedSub(length, counter) < 4;
}

void init(HashSet& s, int64_t initialSize) {
  MW_FRAME("init");
  MW_AT(); MW_ASSERT(isPowerOfTwo(initialSize));
  MW_AT(); s.counter = 0;
  s.data = SlotArray(initialSize);
}

HashSet initHashSet(int64_t initialSize) {
  MW_FRAME("initHashSet");
  MW_AT(); HashSet s;
  MW_AT(); init(s, initialSize);
  return s;
}

int64_t rawGetKnownHC(const HashSet& s, std::string_view word, HashCode hc) {
  MW_FRAME("rawGetKnownHC");
  // The lengths are compared before the bytes.
  MW_AT(); return findSlot(s.data, hc, [word](const Slot& slot) { return sameBytes(WordArena::wordAt(slot.word), word); });
}

int64_t rawGetKnownHC(const HashSet& s, const Slot& stored) {
  MW_FRAME("rawGetKnownHC");
  MW_AT(); return findSlot(s.data, stored.code, [&stored](const Slot& slot) { return slot.word == stored.word; });
}

int64_t rawGet(const HashSet& s, std::string_view word, HashCode& hc) {
  MW_FRAME("rawGet");
  MW_AT(); hc = hash(word);
  if (hc == 0) hc = kZeroHashReplacement;
  MW_AT(); return rawGetKnownHC(s, word, hc);
}

void rawInsert(HashSet& s, SlotArray& data, const char* word, HashCode hc, int64_t index) {
  MW_FRAME("rawInsert");
  MW_AT(); if (data.empty()) {
    MW_AT(); MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_AT(); init(s, defaultInitialSize);
  }
  MW_AT(); runtime::checkIndex(index, data.size());
  data[index] = Slot{hc, word};
}

void enlarge(HashSet& s) {
  MW_FRAME("enlarge");
  MW_AT(); SlotArray old(checkedMul(s.data.size(), 2));
  std::swap(old, s.data);
  // Ascending old slot order decides who comes first when two words meet in the new array.
  for (int64_t i = 0; i < old.size(); ++i) {
    const Slot& slot = old[i];
    if (isFilled(slot.code)) {
      MW_AT(); int64_t index = checkedSub(-1, rawGetKnownHC(s, slot));
      MW_AT(); rawInsert(s, s.data, slot.word, slot.code, index);
    }
    // The old slots below i are never read again, so their memory can go now.
    if ((i + 1) % kReleaseStep == 0) old.releaseBelow(i + 1);
  }
}

namespace {

constexpr runtime::FrameSite kInclSite{"incl", __FILE__};

// The body of incl, shared by its two entries and run in incl's frame, so
// the lines recorded here are the lines of incl. Without a known code the
// word is hashed by rawGet.
void inclInFrame(HashSet& s, std::string_view word, HashCode hc, bool knownHC, MarkOf markOf,
                 runtime::FrameScope& frame) {
  if (s.data.empty()) {
    MW_AT_IN(frame); MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_AT_IN(frame); init(s, defaultInitialSize);
  }
  MW_AT_IN(frame); int64_t index = knownHC ? rawGetKnownHC(s, word, hc) : rawGet(s, word, hc);
  if (index >= 0) return;
  MW_AT_IN(frame); if (mustRehash(s.data.size(), s.counter)) {
    MW_AT_IN(frame); enlarge(s);
    // The code found above is reused; the word is not hashed again.
    MW_AT_IN(frame); index = rawGetKnownHC(s, word, hc);
  }
  MW_AT_IN(frame); const bool mark = markOf != nullptr && markOf(word);
  MW_AT_IN(frame); rawInsert(s, s.data, WordArena::withMark(s.words.store(word), mark), hc, checkedSub(-1, index));
  MW_AT_IN(frame); s.counter = checkedAdd(s.counter, 1);
}

}  // namespace

void incl(HashSet& s, std::string_view word) {
  runtime::FrameScope frame(kInclSite);
  inclInFrame(s, word, 0, false, nullptr, frame);
}

void inclKnownHC(HashSet& s, std::string_view word, HashCode hc, MarkOf markOf) {
  runtime::FrameScope frame(kInclSite);
  inclInFrame(s, word, hc, true, markOf, frame);
}

}  // namespace monowords::wordset
