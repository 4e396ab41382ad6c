// The set of distinct words: open addressing with linear probing over a slot
// array whose length is a power of two. Its slot order is the program's
// output order, so every rule here (home slot, probing, growth) is exact.
//
// The procedures that run once per word (isFilled, nextTry, rawGetKnownHC,
// rawInsert and the body of incl) are defined here, inline, for both ways
// words arrive: one incl at a time, or a batch with inclKnown.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/assert.h"
#include "runtime/checked.h"
#include "runtime/frames.h"
#include "runtime/prefetch.h"
#include "wordset/lookup_aids.h"
#include "wordset/marked_slots.h"
#include "wordset/probe.h"
#include "wordset/same_bytes.h"
#include "wordset/slot_array.h"
#include "wordset/string_hash.h"
#include "wordset/walk_allowance.h"
#include "wordset/word_arena.h"

namespace monowords::wordset {

// Stored hash codes are never 0: 0 marks an empty slot, so a word whose hash
// is 0 (the empty word) is stored under this code instead.
inline constexpr HashCode kZeroHashReplacement = 314159265;
inline constexpr int64_t defaultInitialSize = 64;

struct HashSet {
  SlotArray data;       // its length is the capacity, a power of two once set up
  int64_t counter = 0;  // the number of words stored
  WordArena words;      // the set's copies of the words it does not refer to in place
  // Present once the lookups have walked long runs of filled slots, and
  // kept in step with data from then on.
  std::optional<LookupAids> aids;
  // Until the aids are kept; lookups that only read the set walk too.
  mutable WalkAllowance walks;
  MarkedSlots marked;  // which slots hold a marked word, for the walk over them
};

inline bool isPowerOfTwo(int64_t x) {
  MW_FRAME("isPowerOfTwo");
  MW_AT(); return x > 0 && (x & (x - 1)) == 0;
}

inline constexpr runtime::FrameSite kIsFilledSite{"isFilled", __FILE__};
inline constexpr runtime::FrameSite kMustRehashSite{"mustRehash", __FILE__};
inline constexpr runtime::FrameSite kRawGetKnownHCSite{"rawGetKnownHC", __FILE__};
inline constexpr runtime::FrameSite kRawInsertSite{"rawInsert", __FILE__};
inline constexpr runtime::FrameSite kInclSite{"incl", __FILE__};

// How the procedures that run once per word have their frames, one policy
// each (see runtime::FreshFrame): fresh for one call, chained for a batch.
struct FreshWordFrames {
  runtime::FreshFrame incl, rawGetKnownHC, isFilled, nextTry, mustRehash, rawInsert;
};
struct ChainedWordFrames {
  runtime::ChainedFrame incl{kInclSite};
  runtime::ChainedFrame rawGetKnownHC{kRawGetKnownHCSite, incl};
  runtime::ChainedFrame isFilled{kIsFilledSite, rawGetKnownHC};
  runtime::ChainedFrame nextTry{kNextTrySite, rawGetKnownHC};
  runtime::ChainedFrame mustRehash{kMustRehashSite, incl};
  runtime::ChainedFrame rawInsert{kRawInsertSite, incl};
};

template <typename FrameAs = runtime::FreshFrame>
[[gnu::always_inline]] inline bool isFilled(HashCode hc, FrameAs&& frameAs = {}) {
  MW_FRAME_AS_AT(frameAs, kIsFilledSite); return hc != 0;
}

// True when a set of this capacity holding count words must grow before it
// stores another.
template <typename FrameAs = runtime::FreshFrame>
[[gnu::always_inline]] inline bool mustRehash(int64_t length, int64_t counter, FrameAs&& frameAs = {}) {
  MW_FRAME_AS_AT(frameAs, kMustRehashSite); MW_ASSERT(length > counter);
  MW_AT(); return runtime::checkedMul(length, 2) < runtime::checkedMul(counter, 3) ||
                  runtime::checkedSub(length, counter) < 4;
}

HashSet initHashSet(int64_t initialSize);
// Out of line, as enlarge and keepAids are: they run a few dozen times in a
// run, and inlined into the procedures that run for every word, they would
// take registers from them.
[[gnu::noinline]] void init(HashSet& s, int64_t initialSize);

// The code the set stores for a word of this hash: the hash, with 0 replaced.
inline HashCode storedCodeOfHash(HashCode hc) { return hc == 0 ? kZeroHashReplacement : hc; }

// The word's code as the set stores it.
inline HashCode storedCodeOf(std::string_view word) { return storedCodeOfHash(hash(word)); }

// The index of the slot holding the word, or -1 - i for the empty slot i at
// which the search stopped; -1 when the set has no slots. Until the aids are
// kept, the probing walks the whole run; then they answer for all of it.
template <typename Frames = FreshWordFrames>
[[gnu::always_inline]] inline int64_t rawGetKnownHC(const HashSet& s, const std::string_view& word, HashCode hc,
                                                    Frames&& frames = {}) {
  MW_FRAME_AS(frames.rawGetKnownHC, kRawGetKnownHCSite);
  const int64_t length = s.data.size();
  if (length == 0) return -1;
  // A slot array's length is never negative. Told so, the compiler sees
  // that the mask is too, so that no step of the walk can overflow, and
  // leaves out the branches of those checks.
  if (length < 0) __builtin_unreachable();
  const Slot* const slots = s.data.begin();
  const LookupAids* const aids = s.aids ? &*s.aids : nullptr;
  MW_AT(); Probe probe(hc, runtime::checkedSub(length, 1));
  // Once kept, the aids answer for the whole walk, the near slots included.
  // They get a copy of the probe: a probe whose address is taken lives in
  // memory, and the walk below would store and load it at every step.
  if (aids != nullptr) return aids->find(s.data, Probe(probe), word, hc);
  for (;;) {
    const Slot& slot = slots[probe.slot()];
    const bool empty = !isFilled(slot.code, frames.isFilled);
    // The stored code is compared first: a probe past another word costs one comparison.
    if (empty || (slot.code == hc && sameBytes(slot.word.view(), word))) {
      s.walks.takePastNear(probe.distance() + 1 - kNearSlots);
      return empty ? runtime::checkedSub(-1, probe.slot()) : probe.slot();
    }
    probe.next(frames.nextTry);
  }
}

// rawGetKnownHC for a word yet to be hashed, whose code it hands back through hc.
int64_t rawGet(const HashSet& s, std::string_view word, HashCode& hc);

// Where an insertion writes: any slot, as rawInsert may be asked to; a slot
// known to be empty, as in incl, which inserts where probing stops; or one
// that growth has already taken from the map of filled slots as it found
// it. A slot known to be empty is not read before it is written, so fresh
// memory is first touched by a write.
enum class Into { anySlot, emptySlot, slotTakenFromMap };

// Whether an insertion's caller knows if the set keeps its lookup aids, as
// growth does for all the words it places again; others ask the set.
enum class AidsKept { askTheSet, yes, no };

// Writes slot index of data, the set's slot array, with a stored word and its
// code. Inlined into its callers: it runs for every word stored.
template <Into into = Into::anySlot, AidsKept aidsKept = AidsKept::askTheSet, typename FrameAs = runtime::FreshFrame>
[[gnu::always_inline]] inline void rawInsert(HashSet& s, SlotArray& data, StoredWord word, HashCode hc, int64_t index,
                                             FrameAs&& frameAs = {}) {
  MW_FRAME_AS_AT(frameAs, kRawInsertSite); if (data.empty()) {
    MW_AT(); MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_AT(); init(s, defaultInitialSize);
  }
  const int64_t length = data.size();
  MW_AT(); runtime::checkIndex(index, length);
  Slot& slot = data.begin()[index];
  const bool rewritten = into == Into::anySlot && slot.code != 0;
  slot = Slot{hc, word};
  const bool noted = aidsKept == AidsKept::askTheSet ? s.aids.has_value() : aidsKept == AidsKept::yes;
  // A word written over another, which only a raw insertion asks for,
  // leaves the far words' index pointing at the old one: it is made again.
  MW_AT(); if (noted) {
    if (rewritten) [[unlikely]] {
      s.aids->fileFarWordsAgain(data);
    } else {
      s.aids->note(data, length - 1, index, hc, into != Into::slotTakenFromMap);
    }
  }
  // The bit of a slot filled for the first time is clear already, and most
  // words are unmarked, so most insertions never touch the bitmap.
  if (word.hasMark()) {
    s.marked.mark(index);
  } else if (rewritten) {
    s.marked.unmark(index);
  }
}

// Doubles the capacity and places every word again under its stored code.
[[gnu::noinline]] void enlarge(HashSet& s);

// Sets the lookup aids up for the slots as they are, once the lookups have
// spent their allowance for walks.
[[gnu::noinline]] void keepAids(HashSet& s);

// A word on its way into the set, hashed already: code is storedCodeOf(word).
// A lasting word's bytes stay where they are for as long as the set lives,
// so the set refers to them instead of copying them. If the word is new, it
// is stored with mark (see forEachMarkedWord).
struct KnownWord {
  std::string_view word;
  HashCode code = 0;
  bool lasting = false;
  bool mark = false;
};

// The body of incl, for a word whose code is known (inclKnown) or not (incl,
// whose lookup is rawGet, which hashes the word), in the frames given.
template <bool codeKnown, typename Frames>
[[gnu::always_inline]] inline void inclWord(HashSet& s, const KnownWord& known, Frames&& frames) {
  MW_FRAME_AS(frames.incl, kInclSite);
  const std::string_view& word = known.word;
  HashCode hc = known.code;
  if (s.data.empty()) {
    MW_AT(); MW_ASSERT(isPowerOfTwo(defaultInitialSize));
    MW_AT(); init(s, defaultInitialSize);
  }
  MW_AT(); int64_t index = codeKnown ? rawGetKnownHC(s, word, hc, frames) : rawGet(s, word, hc);
  if (s.walks.spent()) [[unlikely]] keepAids(s);
  if (index >= 0) return;
  MW_AT(); if (mustRehash(s.data.size(), s.counter, frames.mustRehash)) {
    MW_AT(); enlarge(s);
    // The code found above is reused; the word is not hashed again.
    MW_AT(); index = rawGetKnownHC(s, word, hc, frames);
    if (s.walks.spent()) [[unlikely]] keepAids(s);
  }
  MW_AT(); const StoredWord stored = known.lasting ? s.words.keep(word) : s.words.store(word);
  MW_AT(); rawInsert<Into::emptySlot>(s, s.data, stored.withMark(known.mark), hc, runtime::checkedSub(-1, index),
                                      frames.rawInsert);
  MW_AT(); s.counter = runtime::checkedAdd(s.counter, 1);
}

// Adds the word unless it is present; only a new word is copied.
void incl(HashSet& s, std::string_view word);

// Adds the words in order, each exactly as incl would, a new one with its
// mark. Knowing their codes before their turn, the set fetches the slots
// they will read from memory early, so that the waits overlap. Out of line:
// inlined into the word phase's loop over windows, its loop over words
// shares registers with it and runs longer.
[[gnu::noinline]] void inclKnown(HashSet& s, std::span<const KnownWord> words);

// Walks the slots in index order and calls onWord(std::string_view) for the
// word of every filled slot. The words lie in the store in the order they
// arrived, not in slot order, so each is fetched a few slots before it is
// needed.
template <typename OnWord>
void walkWords(const HashSet& s, OnWord&& onWord) {
  constexpr int64_t kAhead = 16;
  const int64_t length = s.data.size();
  for (int64_t i = 0; i < length; ++i) {
    const Slot& ahead = s.data[i + kAhead < length ? i + kAhead : i];
    if (ahead.code != 0) runtime::prefetchLine(ahead.word.address());
    const Slot& slot = s.data[i];
    if (isFilled(slot.code)) onWord(slot.word.view());
  }
}

// Calls onWord(std::string_view) for the word of every filled slot, in slot order.
template <typename OnWord>
void forEachWord(const HashSet& s, OnWord&& onWord) {
  MW_FRAME("forEachWord");
  MW_AT(); walkWords(s, onWord);
}

// The same for the words stored with the mark only. Their slots come from
// the bitmap of marked slots, so the other slots are never read, and each
// word is fetched a few marked slots before its turn.
template <typename OnWord>
void forEachMarkedWord(const HashSet& s, OnWord&& onWord) {
  MW_FRAME("forEachMarkedWord");
  constexpr int kAhead = 8;
  int64_t ahead = s.marked.firstFrom(0);
  for (int k = 0; k < kAhead && ahead >= 0; ++k) ahead = s.marked.firstFrom(ahead + 1);
  for (int64_t i = s.marked.firstFrom(0); i >= 0; i = s.marked.firstFrom(i + 1)) {
    if (ahead >= 0) {
      runtime::prefetchLine(s.data[ahead].word.address());
      ahead = s.marked.firstFrom(ahead + 1);
    }
    const Slot& slot = s.data[i];
    MW_AT(); if (isFilled(slot.code)) onWord(slot.word.view());
  }
}

}  // namespace monowords::wordset
