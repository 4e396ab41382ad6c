// The words that sit far past their home slot, filed so that a lookup finds
// them without walking the run of filled slots in front of them. Each is
// filed under its code, mixed with the run's key; words of equal codes are
// rare, but a crafted input can have any number of them, so only the first
// of each code is filed that way and the others under their bytes, so that
// a lookup never compares a word with every word of its code.
#pragma once

#include <cstdint>
#include <string_view>

#include "wordset/run_key.h"
#include "wordset/slot_array.h"
#include "wordset/slots_by_key.h"

namespace monowords::wordset {

class FarWords {
 public:
  // None filed, for a slot array of slotCount slots. As many words as are
  // filed now fit before the tables first grow: after a growth of the slot
  // array about as many come back, and more follow.
  void reset(int64_t slotCount);

  // Ask the processor to fetch where a search begins: for a word's code,
  // and for a word among others of its code; only hints.
  void prefetch(HashCode code) const noexcept { byCode_.prefetch(key_.ofCode(code)); }
  void prefetchAmongItsCode(std::string_view word) const noexcept { byBytes_.prefetch(key_.ofBytes(word)); }

  // The slot of data that holds word, if it was filed; -1 otherwise.
  int64_t find(const SlotArray& data, std::string_view word, HashCode code) const;

  // Files the word that slot of data holds.
  void file(const SlotArray& data, int64_t slot);

 private:
  // The slot of the first word filed with this code, or -1.
  int64_t firstOfCode(const SlotArray& data, HashCode code) const;

  RunKey key_;
  SlotsByKey byCode_;   // the first far word of each code
  SlotsByKey byBytes_;  // the far words whose code a word in byCode_ has too
};

}  // namespace monowords::wordset
