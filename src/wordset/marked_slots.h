// Which slots of a slot array hold a word stored with the mark, a bit per
// slot: the walk over the marked words finds them 64 slots at a time and
// never reads the slots of the other words.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "runtime/checked.h"
#include "runtime/page_memory.h"

namespace monowords::wordset {

class MarkedSlots {
 public:
  MarkedSlots() noexcept = default;
  // length slots, none marked; fresh pages read as zeros.
  explicit MarkedSlots(int64_t length) : bits_(bytesFor(length)), length_(length) {}

  // Makes the map length slots long, no shorter than it is; the marks stay
  // and the added slots are unmarked. Its pages stay too, so that only the
  // added ones are fresh: growing a set that way, unmarking each old slot
  // as it is read, spares faulting in the map's pages again at each growth.
  void grow(int64_t length) {
    const size_t bytes = bytesFor(length);
    if (bytes <= bits_.size()) {
      length_ = length;
      return;
    }
    if (bits_.size() < runtime::kHugePageBytes && bytes >= runtime::kHugePageBytes) {
      // A map of 2 MiB and more lies on huge pages; moved into one, small
      // pages would stay small, so the few marks are copied instead.
      MarkedSlots larger(length);
      if (length_ > 0) std::memcpy(larger.bits_.get(), bits_.get(), bytesFor(length_));
      *this = std::move(larger);
      return;
    }
    bits_.resize(bytes);
    length_ = length;
  }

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
  static size_t bytesFor(int64_t length) {
    return static_cast<size_t>(runtime::checkedMul((length + 63) / 64, int64_t{8}));
  }

  uint64_t* words() const noexcept { return reinterpret_cast<uint64_t*>(bits_.get()); }

  runtime::PageRegion bits_;
  int64_t length_ = 0;
};

}  // namespace monowords::wordset
