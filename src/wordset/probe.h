// Linear probing, the one rule by which the set looks a word up and places
// it: from the home slot of the word's code, one slot on at a time, from the
// last slot back to slot 0. Every lookup, insertion and growth walks with
// Probe, and every distance from a home is measured by it.
#pragma once

#include <cstdint>

#include "runtime/checked.h"
#include "runtime/frames.h"
#include "wordset/string_hash.h"

namespace monowords::wordset {

// The code's home slot in a slot array of mask + 1 slots, a power of two.
// The AND is taken on the two's-complement value, so negative codes use
// their low bits too.
constexpr int64_t homeSlot(HashCode code, int64_t mask) noexcept { return code & mask; }

// How many steps from its home a word of this code lies in slot.
constexpr int64_t distanceFromHome(HashCode code, int64_t slot, int64_t mask) noexcept {
  return (slot - homeSlot(code, mask)) & mask;
}

inline constexpr runtime::FrameSite kNextTrySite{"nextTry", __FILE__};

// The probe step: the next slot, from the last one back to slot 0. Its frame
// is had as frameAs says.
template <typename FrameAs = runtime::FreshFrame>
[[gnu::always_inline]] inline int64_t nextTry(int64_t h, int64_t maxHash, FrameAs&& frameAs = {}) {
  MW_FRAME_AS_AT(frameAs, kNextTrySite); return runtime::checkedAdd(h, 1) & maxHash;
}

class Probe {
 public:
  Probe(HashCode code, int64_t mask) noexcept : mask_(mask), home_(homeSlot(code, mask)), slot_(home_) {}

  int64_t slot() const noexcept { return slot_; }
  // The steps taken from the home slot (a home slot is its own home).
  int64_t distance() const noexcept { return distanceFromHome(home_, slot_, mask_); }
  // One step, by nextTry, run in the frame frameAs gives it.
  template <typename FrameAs = runtime::FreshFrame>
  void next(FrameAs&& frameAs = {}) {
    slot_ = nextTry(slot_, mask_, frameAs);
  }

  // The slot that the walk reaches after steps more steps, without walking
  // there: for fetching slots ahead of the walk.
  int64_t slotAfter(int64_t steps) const noexcept { return (slot_ + steps) & mask_; }

 private:
  int64_t mask_;
  int64_t home_;
  int64_t slot_;
};

}  // namespace monowords::wordset
