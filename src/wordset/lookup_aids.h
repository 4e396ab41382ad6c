// The set's lookup aids: a map of its filled slots and an index of the words
// that sit far past their home slots. A set keeps them only once its lookups
// have walked long runs of filled slots (see WalkAllowance); then they spare
// every lookup such a walk, and give the answers that walk would give. No
// slot depends on them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "wordset/far_words.h"
#include "wordset/filled_slots.h"
#include "wordset/near_codes.h"
#include "wordset/probe.h"
#include "wordset/same_bytes.h"
#include "wordset/slot_array.h"

namespace monowords::wordset {

// Once the aids are kept, a lookup compares the kNearSlots slots from its
// home: a word farther on is filed among the far words, and the empty slot
// past a longer run is found in the map of filled slots, so no lookup walks
// a long run. A lookup of a word whose code looks crowded asks the far words
// first.
struct LookupAids {
  // For a slot array of length slots, none of them noted yet.
  explicit LookupAids(int64_t length) : filled(length) { far.reset(length); }

  // Notes that slot index of data, whose length is mask + 1, now holds a
  // word of code hc; the map of filled slots too unless the slot was taken
  // from it. Inlined, since it runs for every word stored and moved, and few
  // words are far.
  [[gnu::always_inline]] void note(const SlotArray& data, int64_t mask, int64_t index, HashCode hc, bool inMap) {
    if (inMap) filled.fill(index);
    if (distanceFromHome(hc, index, mask) >= kNearSlots) [[unlikely]] far.file(data, index);
  }

  // What the walk from a word's home, where probe stands, finds: the slot
  // that holds the word, or -1 - the empty slot where it stops. The walk is
  // not taken: the map says where the run ends, the near slots are compared
  // as the walk compares them, and the far words are asked past them.
  // Out of line: inlined into the batch's loop over its words, it takes
  // registers from the lookup of the sets that do not keep the aids.
  [[gnu::noinline]] int64_t find(const SlotArray& data, const Probe& probe, std::string_view word, HashCode hc) const {
    const int64_t empty = filled.firstEmptyFrom(probe.slot());
    const int64_t run = distanceFromHome(hc, empty, data.size() - 1);
    // The near slots are compared one after another only if one of them
    // may hold the code: most lookups of a crowd's word meet it in the home
    // slot, and most new words in none, which the slots compared four at a
    // time tell (one after another, they took most of such a lookup).
    static_assert(kNearSlots == 2 * kNearCodeSlots, "the near slots are two groups of four");
    const bool nearMayHold = data[probe.slot()].code == hc || nearCodesFrom(data, probe, 0, hc).sameCode != 0 ||
                             nearCodesFrom(data, probe, kNearCodeSlots, hc).sameCode != 0;
    for (int64_t k = 0; nearMayHold && k < std::min(run, kNearSlots); ++k) {
      const Slot& slot = data[probe.slotAfter(k)];
      if (slot.code != hc) continue;
      // Among many words of its code, the word is found by its bytes
      // rather than compared with each near one.
      if (const std::optional<int64_t> found = findInCrowd(data, word, hc)) {
        return *found >= 0 ? *found : runtime::checkedSub(-1, empty);
      }
      if (sameBytes(slot.word.view(), word)) return probe.slotAfter(k);
    }
    if (run > kNearSlots) {
      if (const int64_t slot = far.find(data, word, hc); slot >= 0) return slot;
    }
    return runtime::checkedSub(-1, empty);
  }

  // Whether the word is in the set, if its code looks crowded and has far
  // words (see FarWords::findAmongCrowd): the slot that holds it, or -1.
  // Nothing otherwise. Out of line, to keep it out of every lookup's walk.
  std::optional<int64_t> findInCrowd(const SlotArray& data, std::string_view word, HashCode hc) const;

  // Notes every filled slot of data, as an insertion notes the slot it
  // writes; the map of filled slots too if inMap.
  void noteEveryWord(const SlotArray& data, bool inMap);

  // Files the far words of data again, from none, as after a growth.
  void fileFarWordsAgain(const SlotArray& data) {
    far.reset(data.size());
    crowdedCode_ = 0;
    noteEveryWord(data, false);
  }

  // Empties the aids for a slot array of length slots that growth is
  // about to fill: the map of filled slots goes first, its memory freed
  // before growth takes its own, which it hands over once it is done.
  void startGrowth(int64_t length) {
    filled = FilledSlots();
    far.reset(length);
    crowdedCode_ = 0;
  }

  // Whether hc is the code of the crowd looked up last.
  bool crowdedLast(HashCode hc) const noexcept { return hc == crowdedCode_; }

  FilledSlots filled;
  FarWords far;

 private:
  // The code that looked crowded last, 0 (the code of no word) for none.
  // A filled slot keeps its word until the next growth or a word written
  // over it, so until then a code that looks crowded goes on doing so, and
  // the lookups of a crowd's words, which come one after another, are
  // spared the test.
  mutable HashCode crowdedCode_ = 0;
};

}  // namespace monowords::wordset
