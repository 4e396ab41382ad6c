#include "wordset/slot_array.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <utility>

#include "runtime/checked.h"
#include "runtime/out_of_memory.h"

namespace monowords::wordset {
namespace {

size_t bytesOf(int64_t length) {
  return static_cast<size_t>(runtime::checkedMul(length, static_cast<int64_t>(sizeof(Slot))));
}

constexpr size_t kHugePage = size_t{2} << 20;

size_t pageSize() {
  static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

}  // namespace

SlotArray::SlotArray(int64_t length) {
  if (length <= 0) return;
  void* pages = mmap(nullptr, bytesOf(length), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) runtime::raiseOutOfMem();
  // Lookups land all over a large array; huge pages spare most of the TLB misses.
  if (bytesOf(length) >= kHugePage) madvise(pages, bytesOf(length), MADV_HUGEPAGE);
  slots_ = static_cast<Slot*>(pages);
  length_ = length;
}

SlotArray::~SlotArray() {
  if (slots_ != nullptr) munmap(slots_, bytesOf(length_));
}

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

void SlotArray::releaseBelow(int64_t end) noexcept {
  size_t wholePages = static_cast<size_t>(end) * sizeof(Slot) / pageSize() * pageSize();
  if (wholePages <= releasedBytes_) return;
  // A private anonymous page given back with MADV_DONTNEED reads as zeros again.
  madvise(reinterpret_cast<char*>(slots_) + releasedBytes_, wholePages - releasedBytes_, MADV_DONTNEED);
  releasedBytes_ = wholePages;
}

}  // namespace monowords::wordset
