// Which slots of a slot array hold a word stored with the mark, a bit per
// slot: the walk over the marked words finds them 64 slots at a time and
// never reads the slots of the other words.
#pragma once

#include <bit>
#include <cstdint>

#include "runtime/checked.h"
#include "runtime/page_memory.h"

namespace monowords::wordset {

class MarkedSlots {
 public:
  MarkedSlots() noexcept = default;
  // length slots, none marked; fresh pages read as zeros.
  explicit MarkedSlots(int64_t length)
      : bits_(static_cast<size_t>(runtime::checkedMul((length + 63) / 64, int64_t{8}))), length_(length) {}

  void mark(int64_t slot) noexcept { words()[slot / 64] |= uint64_t{1} << (slot % 64); }
  void unmark(int64_t slot) noexcept { words()[slot / 64] &= ~(uint64_t{1} << (slot % 64)); }

  // The first marked slot at or after slot, or -1 when there is none.
  int64_t firstFrom(int64_t slot) const noexcept {
    if (slot >= length_) return -1;
    int64_t index = slot / 64;
    uint64_t word = words()[index] & (~uint64_t{0} << (slot % 64));
    const int64_t wordCount = (length_ + 63) / 64;
    while (word == 0) {
      if (++index == wordCount) return -1;
      word = words()[index];
    }
    return index * 64 + std::countr_zero(word);
  }

 private:
  uint64_t* words() const noexcept { return reinterpret_cast<uint64_t*>(bits_.get()); }

  runtime::PageRegion bits_;
  int64_t length_ = 0;
};

}  // namespace monowords::wordset
