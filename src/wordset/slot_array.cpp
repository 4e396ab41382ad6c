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

size_t mappedBytesFor(size_t bytes) { return runtime::onAHugePageFrom(kOnAHugePageFrom, bytes); }

}  // namespace

SlotArray::SlotArray(int64_t length) {
  if (length <= 0) return;
  // Lookups land all over a large array; huge pages spare most of the TLB misses.
  array_->pages = runtime::PageRegion(mappedBytesFor(bytesOf(length)));
  array_->length = length;
}

void SlotArray::grow(int64_t length) {
  Array& array = *array_;
  const size_t oldBytes = bytesOf(array.length);
  const size_t newBytes = bytesOf(length);
  // Slots past the length were never written, so within the mapping they
  // are empty already.
  if (newBytes <= array.pages.size()) {
    array.length = length;
    return;
  }
  if (array.pages.size() < runtime::kHugePageBytes && mappedBytesFor(newBytes) >= runtime::kHugePageBytes) {
    // A small array lies on ordinary pages, which would stay ordinary if
    // they were moved into the large one: its few bytes are copied instead,
    // so that all of the large array can use huge pages.
    SlotArray larger(length);
    if (array.length > 0) std::memcpy(larger.slots(), slots(), oldBytes);
    *this = std::move(larger);
    return;
  }
  array.pages.resize(newBytes);
  array.length = length;
}

void SlotArray::releaseBelow(int64_t end) noexcept {
  Array& array = *array_;
  size_t wholePages = static_cast<size_t>(end) * sizeof(Slot) / runtime::pageSize() * runtime::pageSize();
  if (wholePages <= array.releasedBytes) return;
  runtime::releasePages(array.pages.get() + array.releasedBytes, wholePages - array.releasedBytes);
  array.releasedBytes = wholePages;
}

}  // namespace monowords::wordset
