// The whole content of a file, held in one owned block of pages (huge pages
// for large files, whose page faults would otherwise cost more than the read). Callers look
// at it through a string_view and keep the FileText alive while they do.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/page_memory.h"

namespace monowords::runtime {

class FileText {
 public:
  FileText() = default;
  // Exactly size bytes, left uninitialised: a file's bytes overwrite them at once.
  explicit FileText(int64_t size);

  std::string_view view() const noexcept { return {bytes_.get(), static_cast<size_t>(size_)}; }
  int64_t size() const noexcept { return size_; }
  char* data() noexcept { return bytes_.get(); }

  // Drops the bytes from size on; the allocation stays.
  void shrink(int64_t size);
  void append(std::string_view bytes);
  // Room for count more bytes after the end, to be filled and then committed.
  char* tail(int64_t count);
  void commit(int64_t count);

 private:
  PageRegion bytes_;
  int64_t size_ = 0;
  int64_t capacity_ = 0;
};

}  // namespace monowords::runtime
