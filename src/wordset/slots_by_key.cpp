#include "wordset/slots_by_key.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "runtime/checked.h"

namespace monowords::wordset {

void SlotsByKey::reset(int64_t slotCount, int64_t expected) {
  // Slot numbers plus one run up to slotCount; the bits above them keep the key's.
  const int slotBits = std::bit_width(static_cast<uint64_t>(slotCount));
  const uint64_t tagMask = slotBits >= 64 ? 0 : ~uint64_t{0} << slotBits;
  const uint64_t length = expected > 0 ? lengthFor(expected) : 0;
  if (length != 0 && length == length_) {
    // A table of the size wanted is emptied where it is: clearing it costs
    // less than the page faults of a fresh one.
    std::memset(table_.get(), 0, table_.size());
    tagMask_ = tagMask;
    count_ = 0;
    return;
  }
  *this = SlotsByKey();
  tagMask_ = tagMask;
  if (length != 0) *this = emptyCopy(length);
}

uint64_t SlotsByKey::lengthFor(int64_t entries) {
  return std::max(kFirstLength, std::bit_ceil(static_cast<uint64_t>(runtime::checkedMul(entries, 2))));
}

SlotsByKey SlotsByKey::emptyCopy(uint64_t length) const {
  SlotsByKey copy;
  copy.table_ = runtime::PageRegion(
      static_cast<size_t>(runtime::checkedMul(static_cast<int64_t>(length), static_cast<int64_t>(sizeof(uint64_t)))));
  copy.length_ = length;
  copy.shift_ = 64 - std::countr_zero(length);
  copy.tagMask_ = tagMask_;
  return copy;
}

void SlotsByKey::place(uint64_t key, int64_t slot) noexcept {
  fill(searchFor(key, [](int64_t) { return false; }), key, slot);
}

}  // namespace monowords::wordset
