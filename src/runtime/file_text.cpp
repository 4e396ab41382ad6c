#include "runtime/file_text.h"

#include <cstring>

#include "runtime/assert.h"
#include "runtime/checked.h"

namespace monowords::runtime {
namespace {

PageRegion uninitialisedBytes(int64_t count) {
  MW_ASSERT(count >= 0);
  return PageRegion(static_cast<size_t>(count));
}

}  // namespace

FileText::FileText(int64_t size) : bytes_(uninitialisedBytes(size)), size_(size), capacity_(size) {}

void FileText::shrink(int64_t size) {
  MW_ASSERT(size >= 0 && size <= size_);
  size_ = size;
}

void FileText::append(std::string_view bytes) {
  int64_t count = static_cast<int64_t>(bytes.size());
  if (count == 0) return;
  std::memcpy(tail(count), bytes.data(), bytes.size());
  commit(count);
}

char* FileText::tail(int64_t count) {
  int64_t needed = checkedAdd(size_, count);
  if (needed > capacity_) {
    // Doubling keeps appending a chunk at a time linear in the total size.
    int64_t capacity = capacity_ > needed / 2 ? checkedMul(capacity_, 2) : needed;
    PageRegion grown = uninitialisedBytes(capacity);
    if (size_ > 0) std::memcpy(grown.get(), bytes_.get(), static_cast<size_t>(size_));
    bytes_ = std::move(grown);
    capacity_ = capacity;
  }
  return bytes_.get() + size_;
}

void FileText::commit(int64_t count) {
  MW_ASSERT(count >= 0 && count <= capacity_ - size_);
  size_ += count;
}

}  // namespace monowords::runtime
