#include "wordset/slot_array.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "runtime/checked.h"
#include "runtime/page_memory.h"

namespace monowords::wordset {
namespace {

size_t bytesOf(int64_t length) {
  return static_cast<size_t>(runtime::checkedMul(length, static_cast<int64_t>(sizeof(Slot))));
}

// An array of this size or more is mapped on a huge page at least, so that
// growing to 2 MiB costs one page fault, not hundreds; a small set stays small.
constexpr size_t kOnAHugePageFrom = size_t{64} << 10;

size_t mappedBytesFor(size_t bytes) {
  return bytes >= kOnAHugePageFrom && bytes < runtime::kHugePageBytes ? runtime::kHugePageBytes : bytes;
}

}  // namespace

SlotArray::SlotArray(int64_t length) {
  if (length <= 0) return;
  // Lookups land all over a large array; huge pages spare most of the TLB misses.
  slots_ = reinterpret_cast<Slot*>(runtime::mapPages(mappedBytesFor(bytesOf(length))));
  length_ = length;
}

SlotArray::~SlotArray() {
  runtime::unmapPages(reinterpret_cast<char*>(slots_), mappedBytes());
}

size_t SlotArray::mappedBytes() const { return mappedBytesFor(bytesOf(length_)); }

SlotArray::SlotArray(SlotArray&& other) noexcept
    : slots_(std::exchange(other.slots_, nullptr)),
      length_(std::exchange(other.length_, 0)),
      releasedBytes_(std::exchange(other.releasedBytes_, 0)) {}

SlotArray& SlotArray::operator=(SlotArray&& other) noexcept {
  SlotArray old(std::move(*this));
  slots_ = std::exchange(other.slots_, nullptr);
  length_ = std::exchange(other.length_, 0);
  releasedBytes_ = std::exchange(other.releasedBytes_, 0);
  return *this;
}

void SlotArray::grow(int64_t length) {
  const size_t oldBytes = bytesOf(length_);
  const size_t newBytes = bytesOf(length);
  const size_t mapped = mappedBytes();
  // Slots past the length were never written, so within the mapping they
  // are empty already.
  if (newBytes <= mapped) {
    length_ = length;
    return;
  }
  if (mapped < runtime::kHugePageBytes && mappedBytesFor(newBytes) >= runtime::kHugePageBytes) {
    // A small array lies on ordinary pages, which would stay ordinary if
    // they were moved into the large one: its few bytes are copied instead,
    // so that all of the large array can use huge pages.
    SlotArray larger(length);
    if (length_ > 0) std::memcpy(larger.slots_, slots_, oldBytes);
    *this = std::move(larger);
    return;
  }
  slots_ = reinterpret_cast<Slot*>(runtime::resizePages(reinterpret_cast<char*>(slots_), mapped, newBytes));
  length_ = length;
}

void SlotArray::releaseBelow(int64_t end) noexcept {
  size_t wholePages = static_cast<size_t>(end) * sizeof(Slot) / runtime::pageSize() * runtime::pageSize();
  if (wholePages <= releasedBytes_) return;
  runtime::releasePages(reinterpret_cast<char*>(slots_) + releasedBytes_, wholePages - releasedBytes_);
  releasedBytes_ = wholePages;
}

}  // namespace monowords::wordset
