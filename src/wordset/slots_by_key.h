// Slot numbers filed under 64-bit keys from a keyed hash: a table with open
// addressing and linear probing, doubled whenever it would be more than
// three quarters full, so its size follows what it holds. An entry is the
// slot number plus one in its low bits and bits of the key above them; 0
// marks a free entry. The key's bits kept in an entry only filter: whoever
// asks confirms each slot they let through.
//
// For the slots of an array of fewer than 2^kMostNarrowSlotBits slots, as
// almost every set has, an entry is 32 bits: half the memory, and half the
// cache lines and pages that the lookups of a large index miss. It keeps
// the key's low bits, which tell apart the keys whose searches begin near
// one another, chosen by the top bits. For larger arrays an entry is 64
// bits and keeps the key's top bits, places included.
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
    if (narrow_) [[likely]] return findIn<uint32_t>(key, accepts);
    return findIn<uint64_t>(key, accepts);
  }

  // Files slot, one below the slotCount of reset, under key. keyOf(slot)
  // gives back the key of any slot filed before, for when the table grows.
  template <typename KeyOf>
  void add(uint64_t key, int64_t slot, KeyOf keyOf) {
    makeRoomForOneMore(keyOf);
    if (narrow_) [[likely]] return place<uint32_t>(key, slot);
    place<uint64_t>(key, slot);
  }

  // find and add in one search: the slot filed under key that
  // accepts(slot) confirms, or -1 once slot has been filed under key.
  template <typename Accepts, typename KeyOf>
  int64_t findOrAdd(uint64_t key, int64_t slot, Accepts accepts, KeyOf keyOf) {
    makeRoomForOneMore(keyOf);
    if (narrow_) [[likely]] return findOrAddIn<uint32_t>(key, slot, accepts);
    return findOrAddIn<uint64_t>(key, slot, accepts);
  }

  // Asks the processor to fetch the entries where a search for key begins:
  // the one it begins at and the next kSearchedAhead - 1. A table up to
  // three quarters full has a search read several, often on into the next
  // cache line, which would otherwise come only once the first is read.
  // Only a hint, so it may point past the table's end.
  void prefetch(uint64_t key) const noexcept {
    if (count_ == 0) return;
    // The key's bits below those that choose the entry only move the
    // address within the entry, which lies in one cache line.
    const char* const first = table_.get() + (key >> byteShift_);
    runtime::prefetchLine(first);
    runtime::prefetchLine(runtime::bytesPast(first, (kSearchedAhead - 1) << entryBytesLog2_));
  }

  int64_t size() const noexcept { return count_; }

 private:
  // Slot numbers plus one of up to this many bits leave a 32-bit entry 8
  // bits of its key, which let through one entry of another key in 256.
  static constexpr int kMostNarrowSlotBits = 24;
  // One page of entries to begin with.
  static constexpr uint64_t kFirstBytes = 4096;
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
  uint64_t lengthFor(int64_t entries) const;

  // The bits of key that an entry keeps: those of its low Entry bits above
  // the slot number's, the top ones of a 64-bit key in a 64-bit entry.
  template <typename Entry>
  Entry tagOf(uint64_t key) const noexcept {
    return static_cast<Entry>(key) & static_cast<Entry>(tagMask_);
  }

  // The one search of the table, of entries of type Entry: the entry of the
  // first slot filed under key that accepts(slot) confirms, or the free
  // entry where the search stops, which is where key's slot goes.
  template <typename Entry, typename Accepts>
  [[gnu::always_inline]] Entry& searchFor(uint64_t key, Accepts accepts) const {
    const Entry tag = tagOf<Entry>(key);
    for (uint64_t at = key >> shift_;; at = (at + 1) & (length_ - 1)) {
      Entry& entry = entries<Entry>()[at];
      if (entry == 0 || ((entry & static_cast<Entry>(tagMask_)) == tag && accepts(slotOf(entry)))) return entry;
    }
  }
  template <typename Entry, typename Accepts>
  int64_t findIn(uint64_t key, Accepts accepts) const {
    const Entry entry = searchFor<Entry>(key, accepts);
    return entry == 0 ? -1 : slotOf(entry);
  }
  template <typename Entry, typename Accepts>
  int64_t findOrAddIn(uint64_t key, int64_t slot, Accepts accepts) {
    Entry& entry = searchFor<Entry>(key, accepts);
    if (entry != 0) return slotOf(entry);
    fill(entry, key, slot);
    return -1;
  }
  template <typename Entry>
  void place(uint64_t key, int64_t slot) noexcept {
    fill(searchFor<Entry>(key, [](int64_t) { return false; }), key, slot);
  }
  // Files slot under key in entry, a free one.
  template <typename Entry>
  void fill(Entry& entry, uint64_t key, int64_t slot) noexcept {
    entry = tagOf<Entry>(key) | static_cast<Entry>(slot + 1);
    ++count_;
  }

  // Doubles the table if one more entry would make it more than three
  // quarters full. (Entries are small, so a search past a few more of them
  // mostly stays in its cache line.)
  template <typename KeyOf>
  void makeRoomForOneMore(KeyOf keyOf) {
    if (4 * (count_ + 1) > 3 * static_cast<int64_t>(length_)) [[unlikely]] {
      narrow_ ? doubleLength<uint32_t>(keyOf) : doubleLength<uint64_t>(keyOf);
    }
  }
  // Out of line: inlined into every filing, it would take registers from
  // the search that runs each time.
  template <typename Entry, typename KeyOf>
  [[gnu::noinline]] void doubleLength(KeyOf keyOf) {
    SlotsByKey larger = emptyCopy(length_ == 0 ? lengthFor(0) : 2 * length_);
    // An entry that keeps the top bits of its key that choose its place in
    // the larger table is placed from them; the others ask for their keys.
    // (The sizes a set's growth resets a table to seldom leave it to double.)
    const bool entriesKeepPlaces = sizeof(Entry) == sizeof(uint64_t) && std::countr_zero(tagMask_) <= larger.shift_;
    for (uint64_t at = 0; at < length_; ++at) {
      // The entries land all over the larger table: each place is fetched a few entries early.
      if (const uint64_t ahead = at + kPlacesAhead; entriesKeepPlaces && ahead < length_) {
        larger.prefetch(entries<Entry>()[ahead]);
      }
      const Entry entry = entries<Entry>()[at];
      if (entry == 0) continue;
      larger.place<Entry>(entriesKeepPlaces ? entry : keyOf(slotOf(entry)), slotOf(entry));
    }
    *this = std::move(larger);
  }

  template <typename Entry>
  int64_t slotOf(Entry entry) const noexcept {
    return static_cast<int64_t>(entry & ~static_cast<Entry>(tagMask_)) - 1;
  }
  template <typename Entry>
  Entry* entries() const noexcept {
    return reinterpret_cast<Entry*>(table_.get());
  }

  runtime::PageRegion table_;
  uint64_t length_ = 0;     // a power of two; 0 until the first slot is filed
  int shift_ = 64;          // a key's top bits choose the entry where its search begins
  bool narrow_ = true;      // whether entries are 32 bits rather than 64
  int entryBytesLog2_ = 2;  // log2 of an entry's bytes
  int byteShift_ = 62;      // shift_ - entryBytesLog2_: a key's top bits choose the first byte too
  uint64_t tagMask_ = 0;    // the bits of an entry that keep bits of its key
  int64_t count_ = 0;
};

}  // namespace monowords::wordset
