// The set of distinct words: open addressing with linear probing over a slot
// array whose length is a power of two. Its slot order is the program's
// output order, so every rule here (home slot, probing, growth) is exact.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/checked.h"
#include "runtime/frames.h"
#include "runtime/prefetch.h"
#include "wordset/far_words.h"
#include "wordset/filled_slots.h"
#include "wordset/marked_slots.h"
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
  // Lookup aids, kept in step with data once aidsKept is set. They spare a
  // lookup the walk along a long run of filled slots but give the answers
  // that walk would give; no slot depends on them.
  FilledSlots filled;  // which slots are filled; growth fills it in whether kept or not
  FarWords far;        // the words that sit far past their home slot
  bool aidsKept = false;
  // Until the aids are kept; lookups that only read the set walk too.
  mutable WalkAllowance walks;
  MarkedSlots marked;  // which slots hold a marked word, for the walk over them
};

inline bool isPowerOfTwo(int64_t x) {
  MW_FRAME("isPowerOfTwo");
  MW_AT(); return x > 0 && (x & (x - 1)) == 0;
}

// isFilled and nextTry run once per slot a lookup passes, so besides their
// own frames they also run in frames that a batch of lookups builds once;
// the body, and so every line a frame records, is the same either way.
inline constexpr runtime::FrameSite kIsFilledSite{"isFilled", __FILE__};
inline constexpr runtime::FrameSite kNextTrySite{"nextTry", __FILE__};

template <typename InFrame>
bool isFilledIn(InFrame& frame, HashCode hc) {
  MW_AT_IN(frame); return hc != 0;
}

inline bool isFilled(HashCode hc) {
  runtime::FrameScope frame(kIsFilledSite);
  return isFilledIn(frame, hc);
}

template <typename InFrame>
int64_t nextTryIn(InFrame& frame, int64_t h, int64_t maxHash) {
  MW_AT_IN(frame); return runtime::checkedAdd(h, 1) & maxHash;
}

// The probe step: the next slot, from the last one back to slot 0.
inline int64_t nextTry(int64_t h, int64_t maxHash) {
  runtime::FrameScope frame(kNextTrySite);
  return nextTryIn(frame, h, maxHash);
}

// True when a set of this capacity holding count words must grow before it
// stores another.
bool mustRehash(int64_t length, int64_t counter);

HashSet initHashSet(int64_t initialSize);
void init(HashSet& s, int64_t initialSize);

// The code the set stores for a word of this hash: the hash, with 0 replaced.
inline HashCode storedCodeOfHash(HashCode hc) { return hc == 0 ? kZeroHashReplacement : hc; }

// The word's code as the set stores it.
inline HashCode storedCodeOf(std::string_view word) { return storedCodeOfHash(hash(word)); }

// Adds the word unless it is present; only a new word is copied.
void incl(HashSet& s, std::string_view word);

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

// Adds the words in order, each exactly as incl would, a new one with its
// mark. Knowing their codes before their turn, the set fetches the slots
// they will read from memory early, so that the waits overlap.
void inclKnown(HashSet& s, std::span<const KnownWord> words);

// The index of the slot holding the word, or -1 - i for the empty slot i at
// which the search stopped; -1 when the set has no slots. rawGet hashes the
// word and hands the code back through hc.
int64_t rawGet(const HashSet& s, std::string_view word, HashCode& hc);
int64_t rawGetKnownHC(const HashSet& s, std::string_view word, HashCode hc);

// Writes slot index of data, the set's slot array, with a stored word and its code.
void rawInsert(HashSet& s, SlotArray& data, StoredWord word, HashCode hc, int64_t index);

// Doubles the capacity and places every word again under its stored code.
void enlarge(HashSet& s);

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
