// The whole content of a file. A small text lies in a block of pages shared
// with other small texts, so it costs about its size; a larger one has pages
// of its own (huge pages for large files, whose page faults would otherwise
// cost more than the read), which grow without copying. Callers look at it
// through a string_view and keep the FileText alive while they do.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/owned.h"
#include "runtime/page_memory.h"
#include "runtime/shared_text_room.h"

namespace monowords::runtime {

class FileText {
 public:
  FileText() = default;
  // Exactly size bytes, left uninitialised: a file's bytes overwrite them at once.
  explicit FileText(int64_t size);

  std::string_view view() const noexcept { return {bytes(), static_cast<size_t>(text_->size)}; }
  int64_t size() const noexcept { return text_->size; }
  char* data() noexcept { return bytes(); }

  // Drops the bytes from size on; the allocation stays.
  void shrink(int64_t size);
  void append(std::string_view bytes);
  // Room for count more bytes after the end, to be filled and then committed.
  char* tail(int64_t count);
  void commit(int64_t count);
  // Gives back the room beyond the end, as far as it can: a text that grew
  // a chunk at a time has up to half its capacity left unused.
  void releaseSpareRoom();

 private:
  char* bytes() const noexcept { return text_->shared.get() != nullptr ? text_->shared.get() : text_->pages.get(); }
  int64_t capacity() const noexcept;
  // Moves the bytes into new storage of the given capacity.
  void reserve(int64_t capacity);

  struct Text {
    // At most one of the two holds the text's bytes.
    SharedTextRoom shared;
    PageRegion pages;
    int64_t size = 0;
  };
  Owned<Text> text_;
};

}  // namespace monowords::runtime
