#include "runtime/file_text.h"

#include <cstring>
#include <utility>

#include "runtime/assert.h"
#include "runtime/checked.h"

namespace monowords::runtime {
namespace {

bool fitsShared(int64_t bytes) { return bytes <= static_cast<int64_t>(kSharedTextLimit); }

}  // namespace

FileText::FileText(int64_t size) {
  MW_ASSERT(size >= 0);
  if (size > 0) reserve(size);
  size_ = size;
}

FileText::FileText(FileText&& other) noexcept
    : shared_(std::move(other.shared_)), pages_(std::move(other.pages_)), size_(std::exchange(other.size_, 0)) {}

FileText& FileText::operator=(FileText&& other) noexcept {
  shared_ = std::move(other.shared_);
  pages_ = std::move(other.pages_);
  size_ = std::exchange(other.size_, 0);
  return *this;
}

int64_t FileText::capacity() const noexcept {
  return static_cast<int64_t>(shared_.get() != nullptr ? shared_.size() : pages_.size());
}

void FileText::reserve(int64_t capacity) {
  const auto bytes = static_cast<size_t>(capacity);
  if (pages_.get() != nullptr && !fitsShared(capacity)) {
    pages_.resize(bytes);
    return;
  }
  if (fitsShared(capacity) && shared_.growInPlace(bytes)) return;
  if (fitsShared(capacity)) {
    SharedTextRoom room(bytes);
    if (size_ > 0) std::memcpy(room.get(), this->bytes(), static_cast<size_t>(size_));
    pages_ = PageRegion();
    shared_ = std::move(room);
  } else {
    PageRegion pages(bytes);
    if (size_ > 0) std::memcpy(pages.get(), this->bytes(), static_cast<size_t>(size_));
    shared_ = SharedTextRoom();
    pages_ = std::move(pages);
  }
}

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
  int64_t capacity = this->capacity();
  if (needed > capacity) {
    // Doubling keeps appending a chunk at a time linear in the total size.
    reserve(capacity > needed / 2 ? checkedMul(capacity, 2) : needed);
  }
  return bytes() + size_;
}

void FileText::commit(int64_t count) {
  MW_ASSERT(count >= 0 && count <= capacity() - size_);
  size_ += count;
}

void FileText::releaseSpareRoom() {
  if (size_ == 0) {
    shared_ = SharedTextRoom();
    pages_ = PageRegion();
  } else if (shared_.get() != nullptr) {
    shared_.shrink(static_cast<size_t>(size_));
  } else if (fitsShared(size_)) {
    // What is left of a larger text takes less than a page of its own.
    reserve(size_);
  } else {
    pages_.resize(static_cast<size_t>(size_));
  }
}

}  // namespace monowords::runtime
