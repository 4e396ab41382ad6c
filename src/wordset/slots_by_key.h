// Slot numbers filed under 64-bit keys from a keyed hash: a table with open
// addressing and linear probing, doubled whenever it would be more than
// three quarters full, so its size follows what it holds. An entry is one
// 64-bit word, the key's high bits above the slot number plus one; 0 marks
// a free entry. The key's bits kept in an entry only filter: whoever asks
// confirms each slot they let through.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "runtime/page_memory.h"
#include "runtime/prefetch.h"

namespace monowords::wordset {

class SlotsByKey {
 public:
  // Empty, for the slot numbers of an array of slotCount slots, with room
  // for expected entries before it first grows.
  void reset(int64_t slotCount, int64_t expected);

  // A slot filed under key that accepts(slot) confirms, or -1.
  template <typename Accepts>
  int64_t find(uint64_t key, Accepts accepts) const {
    if (count_ == 0) return -1;
    const uint64_t entry = searchFor(key, accepts);
    return entry == 0 ? -1 : slotOf(entry);
  }

  // Files slot, one below the slotCount of reset, under key. keyOf(slot)
  // gives back the key of any slot filed before, for when the table grows.
  template <typename KeyOf>
  void add(uint64_t key, int64_t slot, KeyOf keyOf) {
    makeRoomForOneMore(keyOf);
    place(key, slot);
  }

  // find and add in one search: the slot filed under key that
  // accepts(slot) confirms, or -1 once slot has been filed under key.
  template <typename Accepts, typename KeyOf>
  int64_t findOrAdd(uint64_t key, int64_t slot, Accepts accepts, KeyOf keyOf) {
    makeRoomForOneMore(keyOf);
    uint64_t& entry = searchFor(key, accepts);
    if (entry != 0) return slotOf(entry);
    fill(entry, key, slot);
    return -1;
  }

  // Asks the processor to fetch the entries where a search for key begins:
  // the one it begins at and the next kSearchedAhead - 1. A table up to
  // three quarters full has a search read several, often on into the next
  // cache line, which would otherwise come only once the first is read.
  // Only a hint, so it may point past the table's end.
  void prefetch(uint64_t key) const noexcept {
    if (count_ == 0) return;
    const uint64_t* const first = &entries()[key >> shift_];
    runtime::prefetchLine(first);
    runtime::prefetchLine(runtime::bytesPast(first, (kSearchedAhead - 1) * sizeof(uint64_t)));
  }

  int64_t size() const noexcept { return count_; }

 private:
  // One page of entries to begin with.
  static constexpr uint64_t kFirstLength = 512;
  // How many entries ahead growth fetches where an entry goes.
  static constexpr uint64_t kPlacesAhead = 16;
  // How many entries from where a search begins prefetch fetches.
  static constexpr uint64_t kSearchedAhead = 8;

  // A table of length entries, none used, for the same slot numbers.
  SlotsByKey emptyCopy(uint64_t length) const;
  // The table length that holds entries at most half full. Made for the
  // words filed again after a growth of the set, a table then takes half as
  // many again before it doubles, and often all that come before the next
  // growth, about as many again.
  static uint64_t lengthFor(int64_t entries);
  void place(uint64_t key, int64_t slot) noexcept;

  // The one search of the table: the entry of the first slot filed under
  // key that accepts(slot) confirms, or the free entry where the search
  // stops, which is where key's slot goes.
  template <typename Accepts>
  uint64_t& searchFor(uint64_t key, Accepts accepts) const {
    const uint64_t tag = key & tagMask_;
    for (uint64_t at = key >> shift_;; at = (at + 1) & (length_ - 1)) {
      uint64_t& entry = entries()[at];
      if (entry == 0 || ((entry & tagMask_) == tag && accepts(slotOf(entry)))) return entry;
    }
  }
  // Files slot under key in entry, a free one.
  void fill(uint64_t& entry, uint64_t key, int64_t slot) noexcept {
    entry = (key & tagMask_) | static_cast<uint64_t>(slot + 1);
    ++count_;
  }

  // Doubles the table if one more entry would make it more than three
  // quarters full. (Entries are one word each, so a search past a few more
  // of them mostly stays in its cache line.)
  template <typename KeyOf>
  void makeRoomForOneMore(KeyOf keyOf) {
    if (4 * (count_ + 1) > 3 * static_cast<int64_t>(length_)) [[unlikely]] doubleLength(keyOf);
  }
  // Out of line: inlined into every filing, it would take registers from
  // the search that runs each time.
  template <typename KeyOf>
  [[gnu::noinline]] void doubleLength(KeyOf keyOf) {
    SlotsByKey larger = emptyCopy(length_ == 0 ? kFirstLength : 2 * length_);
    // An entry keeps the top bits of its key that choose its place in the
    // larger table, unless the slot numbers leave too few of them.
    const bool entriesKeepPlaces = std::countr_zero(tagMask_) <= larger.shift_;
    for (uint64_t at = 0; at < length_; ++at) {
      // The entries land all over the larger table: each place is fetched a few entries early.
      if (const uint64_t ahead = at + kPlacesAhead; entriesKeepPlaces && ahead < length_) {
        larger.prefetch(entries()[ahead]);
      }
      const uint64_t entry = entries()[at];
      if (entry == 0) continue;
      larger.place(entriesKeepPlaces ? entry : keyOf(slotOf(entry)), slotOf(entry));
    }
    *this = std::move(larger);
  }

  int64_t slotOf(uint64_t entry) const noexcept { return static_cast<int64_t>(entry & ~tagMask_) - 1; }
  uint64_t* entries() const noexcept { return reinterpret_cast<uint64_t*>(table_.get()); }

  runtime::PageRegion table_;
  uint64_t length_ = 0;   // a power of two; 0 until the first slot is filed
  int shift_ = 64;        // a key's top bits choose the entry where its search begins
  uint64_t tagMask_ = 0;  // the bits of a key that an entry keeps
  int64_t count_ = 0;
};

}  // namespace monowords::wordset
