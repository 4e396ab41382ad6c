#include "runtime/file_text.h"

#include <cstring>
#include <utility>

#include "runtime/assert.h"
#include "runtime/checked.h"

namespace monowords::runtime {
namespace {

bool fitsShared(int64_t bytes) { return bytes <= static_cast<int64_t>(kSharedTextLimit); }

// The pages a text of its own takes for so many bytes: a large one ends on
// a whole huge page, since the last part of a huge page, faulted in 4 KiB
// at a time, costs far more than zeroing the rest of it; but only where
// that adds at most a quarter to the text, so that many texts just past a
// huge page do not take twice their size.
size_t pagesFor(int64_t bytes) {
  const auto huge = static_cast<int64_t>(kHugePageBytes);
  if (bytes < huge) return static_cast<size_t>(bytes);
  const int64_t whole = checkedAdd(bytes, huge - 1) / huge * huge;
  return static_cast<size_t>((whole - bytes) * 4 <= bytes ? whole : bytes);
}

}  // namespace

FileText::FileText(int64_t size) {
  MW_ASSERT(size >= 0);
  if (size > 0) reserve(size);
  text_->size = size;
}

int64_t FileText::capacity() const noexcept {
  return static_cast<int64_t>(text_->shared.get() != nullptr ? text_->shared.size() : text_->pages.size());
}

void FileText::reserve(int64_t capacity) {
  const auto bytes = static_cast<size_t>(capacity);
  if (text_->pages.get() != nullptr && !fitsShared(capacity)) {
    text_->pages.resize(pagesFor(capacity));
    return;
  }
  if (fitsShared(capacity) && text_->shared.growInPlace(bytes)) return;
  if (fitsShared(capacity)) {
    SharedTextRoom room(bytes);
    if (text_->size > 0) std::memcpy(room.get(), this->bytes(), static_cast<size_t>(text_->size));
    text_->pages = PageRegion();
    text_->shared = std::move(room);
  } else {
    PageRegion pages(pagesFor(capacity));
    if (text_->size > 0) std::memcpy(pages.get(), this->bytes(), static_cast<size_t>(text_->size));
    text_->shared = SharedTextRoom();
    text_->pages = std::move(pages);
  }
}

void FileText::shrink(int64_t size) {
  MW_ASSERT(size >= 0 && size <= text_->size);
  text_->size = size;
}

void FileText::append(std::string_view bytes) {
  int64_t count = static_cast<int64_t>(bytes.size());
  if (count == 0) return;
  std::memcpy(tail(count), bytes.data(), bytes.size());
  commit(count);
}

char* FileText::tail(int64_t count) {
  int64_t needed = checkedAdd(text_->size, count);
  int64_t capacity = this->capacity();
  if (needed > capacity) {
    // Doubling keeps appending a chunk at a time linear in the total size.
    reserve(capacity > needed / 2 ? checkedMul(capacity, 2) : needed);
  }
  return bytes() + text_->size;
}

void FileText::commit(int64_t count) {
  MW_ASSERT(count >= 0 && count <= capacity() - text_->size);
  text_->size += count;
}

void FileText::releaseSpareRoom() {
  if (text_->size == 0) {
    text_->shared = SharedTextRoom();
    text_->pages = PageRegion();
  } else if (text_->shared.get() != nullptr) {
    text_->shared.shrink(static_cast<size_t>(text_->size));
  } else if (fitsShared(text_->size)) {
    // What is left of a larger text takes less than a page of its own.
    reserve(text_->size);
  } else if (const size_t pages = pagesFor(text_->size); pages != text_->pages.size()) {
    text_->pages.resize(pages);
  }
}

}  // namespace monowords::runtime
