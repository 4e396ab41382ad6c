#include "wordset/slots_by_key.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "runtime/checked.h"

namespace monowords::wordset {

void SlotsByKey::reset(int64_t slotCount, int64_t expected) {
  // Slot numbers plus one take the low bits of an entry; the bits above them keep the key's.
  const int slotBits = std::bit_width(static_cast<uint64_t>(slotCount));
  const bool narrow = slotBits <= kMostNarrowSlotBits;
  const int entryBits = narrow ? 32 : 64;
  const uint64_t tagMask = slotBits >= entryBits ? 0 : (~uint64_t{0} << slotBits) & (~uint64_t{0} >> (64 - entryBits));
  if (narrow == narrow_ && expected > 0 && lengthFor(expected) == length_) {
    // A table of the size wanted is emptied where it is: clearing it costs
    // less than the page faults of a fresh one.
    std::memset(table_.get(), 0, table_.size());
    tagMask_ = tagMask;
    count_ = 0;
    return;
  }
  *this = SlotsByKey();
  narrow_ = narrow;
  entryBytesLog2_ = narrow ? 2 : 3;
  tagMask_ = tagMask;
  if (expected > 0) *this = emptyCopy(lengthFor(expected));
}

uint64_t SlotsByKey::lengthFor(int64_t entries) const {
  return std::max(kFirstBytes >> entryBytesLog2_, std::bit_ceil(static_cast<uint64_t>(runtime::checkedMul(entries, 2))));
}

SlotsByKey SlotsByKey::emptyCopy(uint64_t length) const {
  SlotsByKey copy;
  copy.table_ = runtime::PageRegion(static_cast<size_t>(
      runtime::checkedMul(static_cast<int64_t>(length), static_cast<int64_t>(uint64_t{1} << entryBytesLog2_))));
  copy.length_ = length;
  copy.shift_ = 64 - std::countr_zero(length);
  copy.byteShift_ = copy.shift_ - entryBytesLog2_;
  copy.narrow_ = narrow_;
  copy.entryBytesLog2_ = entryBytesLog2_;
  copy.tagMask_ = tagMask_;
  return copy;
}

}  // namespace monowords::wordset
