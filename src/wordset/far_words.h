// The words that sit far past their home slot, filed so that a lookup finds
// them without walking the run of filled slots in front of them. Each is
// filed under its code, mixed with the run's key; words of equal codes are
// rare, but a crafted input can have any number of them, so only the first
// of each code is filed that way and the others under their bytes, so that
// a lookup never compares a word with every word of its code. Nor with the
// near ones of a crowd, a code whose words fill the slots at its home and
// go on far past them: the first lookup among a crowd files its near words
// by their bytes too.
//
// Growth files every far word again, in slot order, and the bytes of words
// in slot order lie all over the texts: read one by one, each would cost a
// wait for memory, and so would its place in the table. So after a reset
// the words to be filed under their bytes are only noted, and filed all at
// once before the next lookup, with their bytes and their places fetched
// well ahead, many at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "wordset/marked_slots.h"
#include "wordset/probe.h"
#include "wordset/run_key.h"
#include "wordset/slot_array.h"
#include "wordset/slots_by_key.h"

namespace monowords::wordset {

// How many slots from its home a lookup walks once the aids are kept: as
// far as almost every word of a set of well-spread codes sits. A word
// farther on is far; it is filed among the far words.
inline constexpr int64_t kNearSlots = 8;

// A code looks crowded when kCrowd or more of its home slot and the next
// kCrowdSlots - 1 hold words of it: a lookup of a word of that code would
// compare it with each of them. Well-spread codes never do.
inline constexpr int64_t kCrowdSlots = 4;
inline constexpr int kCrowd = 2;

inline bool looksCrowded(const SlotArray& data, HashCode code) noexcept {
  const Probe probe(code, data.size() - 1);
  int sameCode = 0;
  for (int64_t k = 0; k < kCrowdSlots; ++k) {
    sameCode += data[probe.slotAfter(k)].code == code;
    // Most codes show in the first slots that they are not crowded.
    if (sameCode + (kCrowdSlots - 1 - k) < kCrowd) return false;
  }
  return sameCode >= kCrowd;
}

class FarWords {
 public:
  // None filed, for a slot array of slotCount slots. As many words as are
  // filed now fit before the tables first grow: after a growth of the slot
  // array about as many come back, and more follow.
  void reset(int64_t slotCount);

  // Ask the processor to fetch where a search begins: for a word's code,
  // and for a word among others of its code (but not while words wait to
  // be filed by their bytes); only hints.
  void prefetch(HashCode code) const noexcept { byCode_.prefetch(key_.ofCode(code)); }
  void prefetchAmongItsCode(std::string_view word) const noexcept {
    if (!filingAfterReset_) byBytes_.prefetch(key_.ofBytes(word));
  }

  // The slot of data that holds word, if it was filed; -1 otherwise.
  int64_t find(const SlotArray& data, std::string_view word, HashCode code) const;

  // For a code with far words, meant for one that looks crowded in data:
  // the slot of data that holds word, or -1. The first such lookup since
  // the last reset files the code's near words with its far ones, so that
  // no lookup among many words of one code compares the word with each
  // near one. Nothing for a code without far words.
  std::optional<int64_t> findAmongCrowd(const SlotArray& data, std::string_view word, HashCode code) const;

  // Files the word that slot of data holds. Until the next lookup, the
  // words filed after a reset must stay in their slots.
  void file(const SlotArray& data, int64_t slot);

 private:
  // The slot of the first word filed with this code, or -1.
  int64_t firstOfCode(const SlotArray& data, HashCode code) const;
  // The slot of the word of code that is found by its bytes in byBytes_, or -1.
  int64_t findByBytes(const SlotArray& data, std::string_view word, HashCode code) const;
  // Files the word that slot of data holds under its bytes.
  void fileByBytes(const SlotArray& data, int64_t slot) const;
  // Files the slots that wait under their bytes.
  void fileWaiting(const SlotArray& data) const;

  RunKey key_;
  SlotsByKey byCode_;  // the first far word of each code
  // The far words whose code a word in byCode_ has too, filed by their
  // bytes: those in byBytes_, and those that wait since the last reset,
  // marked by their slots (a bit a slot costs a 128th of the slots, where
  // a list would cost 8 bytes a word). Filing them is part of the first
  // lookup that needs them.
  mutable SlotsByKey byBytes_;
  mutable MarkedSlots waiting_;
  mutable int64_t waitingCount_ = 0;
  // The crowds met since the last reset, every word of theirs filed by its
  // bytes: crowds_ files each under its code by its index in crowdCodes_,
  // which tells them apart without reading a slot.
  mutable SlotsByKey crowds_;
  mutable std::vector<HashCode> crowdCodes_;
  // From a reset to the next lookup.
  mutable bool filingAfterReset_ = false;
  // The code of the word filed or found among its code last, which byCode_
  // holds a word of (0, the code of no word, after a reset): a word filed
  // after the lookup that missed it has that code.
  mutable HashCode lastCodeHeld_ = 0;
};

}  // namespace monowords::wordset
