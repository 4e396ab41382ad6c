// Memory taken from the operating system in whole pages, for the program's
// large buffers: file texts, the word store and the slot array. Fresh pages
// read as zeros. Regions of 2 MiB and more are aligned to 2 MiB and asked to
// be backed by transparent huge pages, which spares most of the page faults
// and TLB misses that 4 KiB pages cost at these sizes.
#pragma once

#include <cstddef>

#include "runtime/owned.h"

namespace monowords::runtime {

// The size of the system's ordinary pages.
size_t pageSize() noexcept;

// Regions of this size and more are aligned to it and advised to use huge pages.
inline constexpr size_t kHugePageBytes = size_t{2} << 20;

// How many bytes to map for a region of bytes that lies on a huge page once
// it has from bytes or more: a whole huge page up to that size, since one
// fault for a huge page costs less than the faults of that many ordinary ones.
constexpr size_t onAHugePageFrom(size_t from, size_t bytes) noexcept {
  return bytes >= from && bytes < kHugePageBytes ? kHugePageBytes : bytes;
}

// Exhausted memory ends the run with the out-of-memory report.
char* mapPages(size_t bytes);
void unmapPages(char* pages, size_t bytes) noexcept;
// Gives the region pages of oldBytes the new size, keeping its bytes up to
// the smaller of the two sizes, and returns where it now starts. No byte is
// copied: the region grows in place where it can, and otherwise its pages
// are moved, so growing costs no more memory than the new size. A region
// of 2 MiB and more is still advised to use huge pages. Under a limit on
// address space, growing needs no more of it than the added bytes.
char* resizePages(char* pages, size_t oldBytes, size_t newBytes);
// Asks the system to fault in now, writable, every page of a region that is
// about to be read and written all over: a page that is read before it is
// written otherwise faults twice, and pages faulted one by one cost far more
// each than a run of them. Only a hint; a system without the request does
// nothing.
void populatePages(char* pages, size_t bytes) noexcept;
// Hands the pages of the range (whole pages) back to the system while
// keeping it mapped: they cost no memory until written, and read as zeros.
void releasePages(char* pages, size_t bytes) noexcept;

// One mapped region, released when it goes out of scope.
class PageRegion {
 public:
  PageRegion() noexcept = default;
  explicit PageRegion(size_t bytes) : pages_(Pages{bytes == 0 ? nullptr : mapPages(bytes), bytes}) {}

  char* get() const noexcept { return pages_->start; }
  size_t size() const noexcept { return pages_->bytes; }

  // See resizePages: the bytes stay, their address may change.
  void resize(size_t bytes) {
    pages_->start = resizePages(pages_->start, pages_->bytes, bytes);
    pages_->bytes = bytes;
  }

 private:
  struct Pages {
    char* start = nullptr;
    size_t bytes = 0;
  };
  struct Unmap {
    static void release(Pages& pages) noexcept { unmapPages(pages.start, pages.bytes); }
  };
  Owned<Pages, Unmap> pages_;
};

}  // namespace monowords::runtime
