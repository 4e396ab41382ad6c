#include "wordset/word_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "runtime/assert.h"
#include "runtime/checked.h"
#include "wordset/same_bytes.h"

namespace monowords::wordset {

using runtime::checkedAdd;
using runtime::checkedMul;
using runtime::checkedSub;

static_assert(kZeroHashReplacement == 0x12B9B0A1, "the empty word's slot depends on this code");
static_assert(defaultInitialSize > 0 && (defaultInitialSize & (defaultInitialSize - 1)) == 0,
              "slot indices are taken with an AND, so capacities are powers of two");

namespace {

// Once the aids are kept, a lookup walks this many slots from the word's
// home, which is as far as almost every word of a set of well-spread codes
// sits. A word farther on is filed among the far words, and the empty slot
// past a longer run is found in the map of filled slots, so no lookup walks
// a long run.
constexpr int64_t kNearSlots = 8;

// How many old slots ahead growth fetches the place of a far word.
constexpr int64_t kFarWordsAhead = 16;

// How many words growth can write after all the others: words of the run
// that wraps round from the old array's last slot to slot 0 (see enlarge).
// That run is short in a set of well-spread codes.
constexpr int64_t kWordsWrittenLast = 256;

// Growth from a new array hands back the old array's memory in steps of
// this many slots (2 MiB, one huge page).
constexpr int64_t kReleaseStep = 131072;

// isFilled run in a frame reused for many slots.
bool isFilledInReused(runtime::ReusedFrame& frame, HashCode hc) {
  runtime::ReusedFrameScope run(frame);
  return isFilledIn(run, hc);
}

// How a lookup runs isFilled and nextTry for the slots it passes: each in a
// fresh frame, or in frames built once for a batch of lookups.
struct FreshSteps {
  static bool filled(HashCode hc) { return isFilled(hc); }
  static int64_t next(int64_t h, int64_t mask) { return nextTry(h, mask); }
};

class ReusedSteps {
 public:
  // Frames that nest in the runs of a reused frame.
  explicit ReusedSteps(const runtime::ReusedFrame& caller)
      : isFilled_(kIsFilledSite, caller), nextTry_(kNextTrySite, caller) {}
  bool filled(HashCode hc) { return isFilledInReused(isFilled_, hc); }
  int64_t next(int64_t h, int64_t mask) {
    runtime::ReusedFrameScope frame(nextTry_);
    return nextTryIn(frame, h, mask);
  }

 private:
  runtime::ReusedFrame isFilled_;
  runtime::ReusedFrame nextTry_;
};

// What linear probing from the code's home slot finds: the slot that holds
// the word, or -1 - the empty slot where the probing stops. Until the aids
// are kept, the probing walks the whole run.
template <typename Steps>
int64_t findSlot(const HashSet& s, std::string_view word, HashCode hc, Steps& steps) {
  const int64_t length = s.data.size();
  if (length == 0) return -1;
  const Slot* const slots = s.data.begin();
  const int64_t mask = checkedSub(length, 1);
  const bool aidsKept = s.aidsKept;
  // The AND is taken on the two's-complement value, so negative codes use their low bits too.
  int64_t h = hc & mask;
  for (int64_t walked = 0;; ++walked) {
    if (walked >= kNearSlots) {
      if (aidsKept) break;
      s.walks.takeOne();
    }
    const Slot& slot = slots[h];
    if (!steps.filled(slot.code)) return checkedSub(-1, h);
    // The stored code is compared first: a probe past another word costs one comparison.
    if (slot.code == hc && sameBytes(slot.word.view(), word)) return h;
    h = steps.next(h, mask);
  }
  // The word is farther on, or absent and the run longer than the walk.
  if (const int64_t far = s.far.find(s.data, word, hc); far >= 0) return far;
  return checkedSub(-1, s.filled.firstEmptyFrom(h));
}

// Tells the lookup aids that slot index of data, whose length is mask + 1,
// has been written with code hc; inlined, since it runs for every word
// stored and moved, and few words are far.
template <bool markFilled, bool aidsMayBeKept = true>
[[gnu::always_inline]] inline void noteFilled(HashSet& s, const SlotArray& data, int64_t mask, int64_t index,
                                              HashCode hc) {
  if (!aidsMayBeKept || !s.aidsKept) return;
  if constexpr (markFilled) s.filled.fill(index);
  if (((index - (hc & mask)) & mask) >= kNearSlots) [[unlikely]] s.far.file(data, index);
}

// Where an insertion writes: any slot, as rawInsert may be asked to; a slot
// known to be empty, as in incl, which inserts where probing stops; or one
// that growth has already taken from the map of filled slots as it found
// it. A slot known to be empty is not read before it is written, so fresh
// memory is first touched by a write.
enum class Into { anySlot, emptySlot, takenSlot };

// The bodies of the procedures that incl runs once per word. Each runs in
// the frame it is given, its procedure's own or one reused for a batch of
// words, so the lines recorded are the same either way.
constexpr runtime::FrameSite kRawGetKnownHCSite{"rawGetKnownHC", __FILE__};
constexpr runtime::FrameSite kMustRehashSite{"mustRehash", __FILE__};
constexpr runtime::FrameSite kRawInsertSite{"rawInsert", __FILE__};

template <typename InFrame, typename Steps>
int64_t rawGetKnownHCIn(InFrame& frame, const HashSet& s, std::string_view word, HashCode hc, Steps& steps) {
  MW_AT_IN(frame); return findSlot(s, word, hc, steps);
}

template <typename InFrame>
bool mustRehashIn(InFrame& frame, int64_t length, int64_t counter) {
  MW_AT_IN(frame); MW_ASSERT(length > counter);
  MW_AT_IN(frame); return checkedMul(length, 2) < checkedMul(counter, 3) || checkedSub(length, counter) < 4;
}

// Where a slot array's slots are and how many there are, held by a caller
// that writes many of them while the array stays where it is. Entering and
// leaving a frame makes the compiler read every member again, but not these
// copies.
struct SlotsInHand {
  Slot* slots;
  int64_t length;
};

// The part of rawInsert's body that writes the slot, for the slots of data
// in hand; growth knows whether the aids are kept.
template <Into into, typename InFrame, bool aidsMayBeKept = true>
[[gnu::always_inline]] inline void writeSlotIn(InFrame& frame, HashSet& s, SlotArray& data, SlotsInHand hand,
                                               StoredWord word, HashCode hc, int64_t index) {
  MW_AT_IN(frame); runtime::checkIndex(index, hand.length);
  const bool rewritten = into == Into::anySlot && hand.slots[index].code != 0;
  hand.slots[index] = Slot{hc, word};
  MW_AT_IN(frame); noteFilled<into != Into::takenSlot, aidsMayBeKept>(s, data, hand.length - 1, index, hc);
  // The bit of a slot filled for the first time is clear already, and most
  // words are unmarked, so most insertions never touch the bitmap.
  if (word.hasMark()) {
    s.marked.mark(index);
  } else if (rewritten) {
    s.marked.unmark(index);
  }
}

// Inlined into its callers: it runs for every word stored.
template <Into into, typename InFrame>
[[gnu::always_inline]] inline void rawInsertIn(InFrame& frame, HashSet& s, SlotArray& data, StoredWord word, HashCode hc,
                                               int64_t index) {
  MW_AT_IN(frame); if (data.empty()) {
    MW_AT_IN(frame); MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_AT_IN(frame); init(s, defaultInitialSize);
  }
  writeSlotIn<into>(frame, s, data, SlotsInHand{data.begin(), data.size()}, word, hc, index);
}

// rawInsert into an empty slot, run in a frame reused for many words;
// inlined like its body.
template <Into into>
[[gnu::always_inline]] inline void rawInsertInReused(runtime::ReusedFrame& frame, HashSet& s, StoredWord word, HashCode hc, int64_t index) {
  static_assert(into != Into::anySlot);
  runtime::ReusedFrameScope run(frame);
  rawInsertIn<into>(run, s, s.data, word, hc, index);
}

// rawInsert into a slot that growth has taken from the map of filled slots,
// for the new array's slots in hand: the array is never empty there, so the
// body runs from the write on.
template <bool aidsKept>
[[gnu::always_inline]] inline void rawInsertTakenInReused(runtime::ReusedFrame& frame, HashSet& s, SlotsInHand hand,
                                                          const Slot& slot, int64_t index) {
  runtime::ReusedFrameScope run(frame);
  writeSlotIn<Into::takenSlot, runtime::ReusedFrameScope, aidsKept>(run, s, s.data, hand, slot.word, slot.code, index);
}

}  // namespace

bool mustRehash(int64_t length, int64_t counter) {
  runtime::FrameScope frame(kMustRehashSite);
  return mustRehashIn(frame, length, counter);
}

void init(HashSet& s, int64_t initialSize) {
  MW_FRAME("init");
  MW_AT(); MW_ASSERT(isPowerOfTwo(initialSize));
  MW_AT(); s.counter = 0;
  s.data = SlotArray(initialSize);
  s.filled = FilledSlots(initialSize);
  s.far.reset(initialSize);
  s.marked = MarkedSlots(initialSize);
}

HashSet initHashSet(int64_t initialSize) {
  MW_FRAME("initHashSet");
  MW_AT(); HashSet s;
  MW_AT(); init(s, initialSize);
  return s;
}

int64_t rawGetKnownHC(const HashSet& s, std::string_view word, HashCode hc) {
  runtime::FrameScope frame(kRawGetKnownHCSite);
  FreshSteps steps;
  return rawGetKnownHCIn(frame, s, word, hc, steps);
}

int64_t rawGet(const HashSet& s, std::string_view word, HashCode& hc) {
  MW_FRAME("rawGet");
  MW_AT(); hc = storedCodeOf(word);
  MW_AT(); return rawGetKnownHC(s, word, hc);
}

void rawInsert(HashSet& s, SlotArray& data, StoredWord word, HashCode hc, int64_t index) {
  runtime::FrameScope frame(kRawInsertSite);
  rawInsertIn<Into::anySlot>(frame, s, data, word, hc, index);
}

namespace {

// How many slots long the run of filled slots is that wraps round from the
// last slot to slot 0, counted up to limit + 1; 0 when slot 0 is empty.
int64_t wrappingRunLength(const SlotArray& data, int64_t limit) {
  const int64_t length = data.size();
  int64_t atStart = 0;
  while (atStart <= limit && atStart < length && data[atStart].code != 0) ++atStart;
  if (atStart == 0) return 0;
  int64_t run = atStart;
  for (int64_t i = length - 1; run <= limit && i >= atStart && data[i].code != 0; --i) ++run;
  return run;
}

constexpr runtime::FrameSite kEnlargeSite{"enlarge", __FILE__};

// The body of enlarge that places the words of old, the first oldLength
// slots before growth, again in s.data, in ascending order of their old
// slots, which decides who comes first when two words meet. In place, old
// is s.data itself: each old slot is emptied as it is read. Otherwise old
// is handed back as it is read. aidsKept is s.aidsKept, which growth leaves
// as it is. It runs in enlarge's frame.
template <bool inPlace, bool aidsKept>
void placeAgain(runtime::FrameScope& frame, HashSet& s, SlotArray& old, int64_t oldLength) {
  // Both arrays stay where they are meanwhile; in place, they are one.
  const SlotsInHand from{old.begin(), oldLength};
  const SlotsInHand into{s.data.begin(), s.data.size()};
  const int64_t mask = into.length - 1;
  const int64_t oldMask = oldLength - 1;
  // Growth runs isFilled once per old slot and rawInsert once per word:
  // their frames are built once.
  runtime::ReusedFrame filledFrame(kIsFilledSite);
  runtime::ReusedFrame insertFrame(kRawInsertSite);
  std::array<std::pair<int64_t, Slot>, kWordsWrittenLast> writtenLast;
  size_t writtenLastCount = 0;
  for (int64_t i = 0; i < oldLength; ++i) {
    const Slot slot = from.slots[i];
    // Far words come in runs, and a word far from its home in the old array
    // is likely far in the new one too: after one, the place where the word
    // a few slots on will be filed is fetched early.
    const bool farWord = aidsKept && slot.code != 0 && ((i - (slot.code & oldMask)) & oldMask) >= kNearSlots;
    if (const int64_t ahead = i + kFarWordsAhead; farWord && ahead < oldLength) {
      if (const HashCode code = from.slots[ahead].code; code != 0) {
        s.far.prefetch(code);
        // Next to a word of the same code, it is probably filed by its bytes.
        if (from.slots[ahead - 1].code == code) s.far.prefetchAmongItsCode(from.slots[ahead].word.view());
      }
    }
    if (isFilledInReused(filledFrame, slot.code)) {
      if constexpr (inPlace) from.slots[i] = Slot{};
      // The words are distinct, so probing for one stops at the first empty
      // slot from its home, which the map of filled slots shows at once.
      MW_AT_IN(frame); const int64_t index = s.filled.takeFirstEmptyFrom(slot.code & mask);
      // A word of the run that wraps round to old slot 0 has its home at the
      // end of the old slots, so it goes to the end of a half of the new
      // array, far ahead of the other words, and in place it may push a
      // word of that run past its old slot. Such a word's slot is taken
      // now, which keeps every word's place, but it is written last: in
      // place, because the old slot there is still to be read; otherwise,
      // so that the last pages of the new array do not come in while the
      // old one is still held.
      const bool wrapsRound = (slot.code & oldMask) > i;
      const bool ontoAnUnreadSlot = inPlace && index > i && index < oldLength;
      if ((wrapsRound || ontoAnUnreadSlot) && writtenLastCount < writtenLast.size()) {
        writtenLast[writtenLastCount++] = {index, slot};
      } else {
        // In place, only the words of the wrapping run are written last,
        // and enlarge has checked that they all fit.
        if constexpr (inPlace) MW_ASSERT(!ontoAnUnreadSlot);
        MW_AT_IN(frame); rawInsertTakenInReused<aidsKept>(insertFrame, s, into, slot, index);
      }
    }
    // The old slots below i are never read again, so their memory can go now.
    if constexpr (!inPlace) {
      if ((i + 1) % kReleaseStep == 0) old.releaseBelow(i + 1);
    }
  }
  for (size_t k = 0; k < writtenLastCount; ++k) {
    const auto& [index, slot] = writtenLast[k];
    MW_AT_IN(frame); rawInsertTakenInReused<aidsKept>(insertFrame, s, into, slot, index);
  }
}

}  // namespace

void enlarge(HashSet& s) {
  runtime::FrameScope frame(kEnlargeSite);
  const int64_t oldLength = s.data.size();
  const int64_t length = checkedMul(oldLength, 2);
  // Placed again in order, a word goes to a slot below its old one, which
  // has been read, or into the added half: its new home is its old one or
  // that plus the old length, and the words placed before it took only
  // slots below their own old ones. So the array can double where it lies,
  // and growth costs fresh pages for the added half only. The exception is
  // the run that wraps round from the last slot to slot 0: its words at
  // slot 0 and up go back to the end, ahead of their turn, and may push the
  // words there past their old slots, so the words of that run may have to
  // be written last. A run too long for that, which only crafted input
  // makes, has the words placed in a new array instead.
  const bool inPlace = wrappingRunLength(s.data, kWordsWrittenLast) <= kWordsWrittenLast;
  SlotArray old;
  if (inPlace) {
    MW_AT_IN(frame); s.data.grow(length);
  } else {
    MW_AT_IN(frame); old = SlotArray(length);
    std::swap(old, s.data);
  }
  s.filled = FilledSlots(length);
  s.far.reset(length);
  s.marked = MarkedSlots(length);
  // Few sets keep the aids, and growth skips what they need in the others.
  if (inPlace) {
    MW_AT_IN(frame); s.aidsKept ? placeAgain<true, true>(frame, s, s.data, oldLength)
                                : placeAgain<true, false>(frame, s, s.data, oldLength);
  } else {
    MW_AT_IN(frame); s.aidsKept ? placeAgain<false, true>(frame, s, old, oldLength)
                                : placeAgain<false, false>(frame, s, old, oldLength);
  }
}

namespace {

constexpr runtime::FrameSite kInclSite{"incl", __FILE__};

// How incl runs the procedures it calls for a single word: each in a fresh
// frame.
struct FreshCalls {
  static int64_t lookup(const HashSet& s, std::string_view word, HashCode& hc, bool knownHC) {
    return knownHC ? rawGetKnownHC(s, word, hc) : rawGet(s, word, hc);
  }
  static bool grows(int64_t length, int64_t counter) { return mustRehash(length, counter); }
  static void insert(HashSet& s, StoredWord word, HashCode hc, int64_t index) {
    rawInsert(s, s.data, word, hc, index);
  }
};

// The same for a batch of words, in frames built once for the batch, each
// nested in incl's, as the procedures are called.
class BatchCalls {
 public:
  explicit BatchCalls(const runtime::ReusedFrame& incl)
      : lookup_(kRawGetKnownHCSite, incl), steps_(lookup_), grows_(kMustRehashSite, incl), insert_(kRawInsertSite, incl) {}

  int64_t lookup(const HashSet& s, std::string_view word, HashCode& hc, bool) {
    runtime::ReusedFrameScope frame(lookup_);
    return rawGetKnownHCIn(frame, s, word, hc, steps_);
  }
  bool grows(int64_t length, int64_t counter) {
    runtime::ReusedFrameScope frame(grows_);
    return mustRehashIn(frame, length, counter);
  }
  void insert(HashSet& s, StoredWord word, HashCode hc, int64_t index) {
    rawInsertInReused<Into::emptySlot>(insert_, s, word, hc, index);
  }

 private:
  runtime::ReusedFrame lookup_;
  ReusedSteps steps_;
  runtime::ReusedFrame grows_;
  runtime::ReusedFrame insert_;
};

// Sets the lookup aids up for the slots as they are, and keeps them in
// step from now on.
[[gnu::noinline, gnu::cold]] void keepAids(HashSet& s) {
  MW_FRAME("keepAids");
  const int64_t length = s.data.size();
  MW_AT(); s.filled = FilledSlots(length);
  MW_AT(); s.far.reset(length);
  s.aidsKept = true;
  // Walks are not taken from it any more, so it stays unspent.
  s.walks = WalkAllowance();
  // Every filled slot is noted as an insertion notes the slot it writes.
  for (int64_t i = 0; i < length; ++i) {
    if (const HashCode code = s.data[i].code; code != 0) {
      MW_AT(); noteFilled<true>(s, s.data, length - 1, i, code);
    }
  }
}

// The body of incl, run in incl's frame, so the lines recorded here are the
// lines of incl. Without a known code the word is hashed by rawGet.
template <typename InclFrame, typename Calls>
void inclInFrame(HashSet& s, const KnownWord& known, bool knownHC, InclFrame& frame, Calls& calls) {
  const std::string_view word = known.word;
  HashCode hc = known.code;
  if (s.data.empty()) {
    MW_AT_IN(frame); MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_AT_IN(frame); init(s, defaultInitialSize);
  }
  MW_AT_IN(frame); int64_t index = calls.lookup(s, word, hc, knownHC);
  if (s.walks.spent()) [[unlikely]] keepAids(s);
  if (index >= 0) return;
  MW_AT_IN(frame); if (calls.grows(s.data.size(), s.counter)) {
    MW_AT_IN(frame); enlarge(s);
    // The code found above is reused; the word is not hashed again.
    MW_AT_IN(frame); index = calls.lookup(s, word, hc, true);
    if (s.walks.spent()) [[unlikely]] keepAids(s);
  }
  MW_AT_IN(frame); const StoredWord stored = known.lasting ? s.words.keep(word) : s.words.store(word);
  MW_AT_IN(frame); calls.insert(s, stored.withMark(known.mark), hc, checkedSub(-1, index));
  MW_AT_IN(frame); s.counter = checkedAdd(s.counter, 1);
}

// How far ahead of its turn a word's home slot is fetched, and how far ahead
// the stored word that its lookup will probably compare with. A new word
// takes a few tens of nanoseconds, and a slot array larger than the caches
// answers in a hundred or more: fetched 16 words ahead, the slots of a word
// list came late, and 8 ahead made the run twice as long.
constexpr size_t kSlotsAhead = 32;
constexpr size_t kStoredWordsAhead = 8;

// The home slot and the three after it, which most lookups walk through and
// which often reach into the next cache line, and the bit that says whether
// the home slot is filled, which an insertion there sets.
void prefetchHomeSlot(const HashSet& s, HashCode hc) {
  if (s.data.empty()) return;
  const int64_t mask = s.data.size() - 1;
  const int64_t home = hc & mask;
  runtime::prefetchLine(&s.data[home]);
  runtime::prefetchLine(&s.data[(home + 3) & mask]);
  if (s.aidsKept) s.filled.prefetch(home);
}

// The one or two cache lines that a stored word's bytes lie in.
void prefetchWordBytes(StoredWord word) {
  const char* first = word.address();
  const char* last = word.lastAddress();
  runtime::prefetchLine(first);
  if ((reinterpret_cast<uintptr_t>(first) ^ reinterpret_cast<uintptr_t>(last)) >= runtime::kCacheLineBytes) {
    runtime::prefetchLine(last);
  }
}

// Once the home slot has arrived: the word stored under the same code in it
// or in one of the next three slots is probably the one the lookup compares
// with. Four filled slots of other codes hint at a long run, whose walk goes
// on past them, and among the far words once the aids are kept; four of the
// word's own code hint at many words of one code, among which it is looked
// up by its bytes. The four slots are compared all at once: stopping at the
// first empty one, as the lookup does, would cost a mispredicted branch for
// most words.
void prefetchStoredWord(const HashSet& s, const KnownWord& next) {
  const int64_t mask = s.data.size() - 1;
  if (mask < 0) return;
  const HashCode hc = next.code;
  // Masked first: a code near the largest would overflow on the way.
  const int64_t home = hc & mask;
  unsigned filled = 0;
  unsigned sameCode = 0;
  for (int k = 0; k < 4; ++k) {
    const HashCode code = s.data[(home + k) & mask].code;
    filled |= static_cast<unsigned>(code != 0) << k;
    sameCode |= static_cast<unsigned>(code == hc) << k;
  }
  if (sameCode != 0) {
    prefetchWordBytes(s.data[(home + std::countr_zero(sameCode)) & mask].word);
    if (sameCode == 0xF && s.aidsKept) s.far.prefetchAmongItsCode(next.word);
  } else if (filled == 0xF) {
    runtime::prefetchLine(&s.data[(home + kNearSlots - 1) & mask]);
    runtime::prefetchLine(&s.data[(home + kNearSlots + 3) & mask]);
    if (s.aidsKept) s.far.prefetch(hc);
  }
}

}  // namespace

void incl(HashSet& s, std::string_view word) {
  runtime::FrameScope frame(kInclSite);
  FreshCalls calls;
  s.walks.earn(1);
  inclInFrame(s, KnownWord{word}, false, frame, calls);
}

void inclKnown(HashSet& s, std::span<const KnownWord> words) {
  // incl runs once per word: its frame is built once for all of them.
  runtime::ReusedFrame inclFrame(kInclSite);
  BatchCalls calls(inclFrame);
  s.walks.earn(static_cast<int64_t>(words.size()));
  for (size_t i = 0; i < std::min(kSlotsAhead, words.size()); ++i) prefetchHomeSlot(s, words[i].code);
  for (size_t i = 0; i < words.size(); ++i) {
    if (i + kSlotsAhead < words.size()) prefetchHomeSlot(s, words[i + kSlotsAhead].code);
    if (i + kStoredWordsAhead < words.size()) prefetchStoredWord(s, words[i + kStoredWordsAhead]);
    runtime::ReusedFrameScope frame(inclFrame);
    inclInFrame(s, words[i], true, frame, calls);
  }
}

}  // namespace monowords::wordset
