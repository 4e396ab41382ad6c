// Which slots of a slot array are filled, as a tree of bitmaps: a bit per
// slot, and above it a bit per 64-bit word of the level below, set when that
// word is all ones. The first empty slot at or after a given one is found in
// a few steps up and down the tree, however long the run of filled slots in
// between: each step passes over 64 times more slots than the one below.
// Slots are only ever filled, so a run found filled stays filled: the map
// remembers the runs it searched past, one for each of a few thousand
// classes of starting slots, and a search from the slot a run was remembered
// from resumes from its end instead of climbing the tree again, as the words
// of one crowded code do, whatever the words of other codes that come in
// between.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "runtime/page_memory.h"
#include "runtime/prefetch.h"

namespace monowords::wordset {

class FilledSlots {
 public:
  FilledSlots() noexcept = default;
  // length slots, all empty.
  explicit FilledSlots(int64_t length);

  void fill(int64_t slot) noexcept {
    const auto bit = static_cast<uint64_t>(slot);
    uint64_t& word = levels_[0][bit / 64];
    word |= uint64_t{1} << (bit % 64);
    // Only a word that has just become all ones is marked in the level above.
    if (word == ~uint64_t{0}) [[unlikely]] fillAbove(bit);
  }

  // Asks the processor to fetch the bit of slot; only a hint.
  void prefetch(int64_t slot) const noexcept {
    runtime::prefetchLine(&levels_[0][static_cast<uint64_t>(slot) / 64]);
  }

  // The first empty slot at or after slot, going up from the last slot to
  // slot 0, as linear probing walks. At least one slot must be empty.
  int64_t firstEmptyFrom(int64_t slot) const noexcept {
    const auto bit = static_cast<uint64_t>(slot);
    // Most runs end within the slot's own word of bits. The bits past the
    // last slot count as filled, so a clear one is always a slot.
    if (const int64_t empty = emptyInWordFrom(bit); empty >= 0) [[likely]] return empty;
    // The words of one crowded code search from the start of the run
    // remembered for it, and its end is mostly within a slot of the next
    // empty one.
    Run& run = runFrom(bit);
    if (bit == run.start) {
      if (const int64_t empty = emptyInWordFrom(run.end); empty >= 0) {
        run.end = static_cast<uint64_t>(empty);
        return empty;
      }
    }
    return firstEmptyPastRemembering(bit, run);
  }

  // firstEmptyFrom and fill in one step, as growth takes each new slot:
  // nothing is written between the two. Most runs end within the slot's
  // own word of bits, which is read and written once. A run that goes on
  // past it is remembered if remembering, as firstEmptyFrom remembers
  // runs, for growth in a set that keeps the aids, whose words of one code
  // come in long runs mixed with those of others. Inlined: growth runs it
  // for every word, in loops the compiler may find too long.
  template <bool remembering = false>
  [[gnu::always_inline]] int64_t takeFirstEmptyFrom(int64_t slot) noexcept {
    const auto bit = static_cast<uint64_t>(slot);
    uint64_t& word = levels_[0][bit / 64];
    const uint64_t clear = clearFrom(word, bit);
    if (clear == 0) [[unlikely]] {
      const int64_t empty = remembering ? firstEmptyPastRemembering(bit, runFrom(bit)) : firstEmptyPast(bit);
      fill(empty);
      return empty;
    }
    word |= clear & (~clear + 1);
    if (word == ~uint64_t{0}) [[unlikely]] fillAbove(bit);
    return lowestOf(clear, bit);
  }

 private:
  // 64 bits a word: eleven levels cover 2^66 slots, more than an int64_t counts.
  static constexpr int kMaxLevels = 11;
  // How many runs are remembered at most: enough for the homes of a few
  // thousand crowded codes to seldom share one, in 128 KiB.
  static constexpr uint64_t kMostRuns = 8192;

  // A run searched past: every slot from start up to end, which was empty
  // then, was filled. One slot, trivially so, at first.
  struct Run {
    uint64_t start = 0;
    uint64_t end = 0;
  };
  // The run remembered for searches from bit's class of slots.
  Run& runFrom(uint64_t bit) const noexcept { return reinterpret_cast<Run*>(runs_.get())[bit & runMask_]; }

  // The clear bits of word, the bottom level's word that holds bit, from bit on.
  static uint64_t clearFrom(uint64_t word, uint64_t bit) noexcept { return ~word & (~uint64_t{0} << (bit % 64)); }
  // The slot of the lowest of those clear bits, which are not all 0.
  static int64_t lowestOf(uint64_t clear, uint64_t bit) noexcept {
    return static_cast<int64_t>(bit / 64 * 64 + static_cast<uint64_t>(std::countr_zero(clear)));
  }

  // The first empty slot at or after bit in the bottom level's word that
  // holds it, or -1 when there is none.
  int64_t emptyInWordFrom(uint64_t bit) const noexcept {
    const uint64_t clear = clearFrom(levels_[0][bit / 64], bit);
    return clear != 0 ? lowestOf(clear, bit) : -1;
  }

  // firstEmptyFrom past the word of bits that holds bit.
  int64_t firstEmptyPast(uint64_t bit) const noexcept;
  // The same, resuming from run, the one of bit's class, if it starts at
  // bit, and then remembering there the run from bit to the empty slot found.
  int64_t firstEmptyPastRemembering(uint64_t bit, Run& run) const noexcept;

  // Marks the levels above the bottom one for bit of the bottom level, whose
  // word has just become all ones.
  void fillAbove(uint64_t bit) noexcept;

  // The first clear bit at or after bit of the bottom level, or -1 when
  // every bit from there to the end is set.
  int64_t firstClearFrom(uint64_t bit) const noexcept;

  runtime::PageRegion words_;
  std::array<uint64_t*, kMaxLevels> levels_{};  // level 0 is the bit per slot
  std::array<uint64_t, kMaxLevels> bits_{};     // how many bits each level holds
  int top_ = 0;                                 // the level that fits in one word
  // The remembered runs, by class of starting slot, a power of two of them;
  // fresh pages, which read as runs of no slots from slot 0, and cost
  // nothing in a set whose lookups never search past a word of bits.
  runtime::PageRegion runs_;
  uint64_t runMask_ = 0;
};

}  // namespace monowords::wordset
