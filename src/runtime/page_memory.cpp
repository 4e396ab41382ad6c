#include "runtime/page_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "runtime/out_of_memory.h"

namespace monowords::runtime {
size_t pageSize() noexcept {
  static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

namespace {

void adviseHugePages(char* pages, size_t bytes) noexcept {
  if (bytes >= kHugePageBytes) madvise(pages, bytes, MADV_HUGEPAGE);
}

// mapPages, but null when the system has no pages to give.
char* tryMapPages(size_t bytes) noexcept {
  if (bytes < kHugePageBytes) {
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : static_cast<char*>(pages);
  }
  // Map a huge page more than asked, then give back the ends that lie
  // outside the 2 MiB-aligned region.
  if (bytes > SIZE_MAX - kHugePageBytes) return nullptr;
  const size_t mapped = bytes + kHugePageBytes;
  void* pages = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(pages);
  const uintptr_t aligned = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
  if (aligned > start) munmap(pages, aligned - start);
  const uintptr_t end = aligned + bytes;
  const uintptr_t mappedEnd = start + mapped;
  const uintptr_t pageEnd = (end + pageSize() - 1) & ~(uintptr_t{pageSize()} - 1);
  if (mappedEnd > pageEnd) munmap(reinterpret_cast<void*>(pageEnd), mappedEnd - pageEnd);
  adviseHugePages(reinterpret_cast<char*>(aligned), bytes);
  return reinterpret_cast<char*>(aligned);
}

}  // namespace

char* mapPages(size_t bytes) {
  char* pages = tryMapPages(bytes);
  if (pages == nullptr) raiseOutOfMem();
  return pages;
}

char* resizePages(char* pages, size_t oldBytes, size_t newBytes) {
  if (pages == nullptr || oldBytes == 0) return newBytes == 0 ? nullptr : mapPages(newBytes);
  if (newBytes == 0) {
    unmapPages(pages, oldBytes);
    return nullptr;
  }
  // In place when the address space after the region is free (or the
  // region shrinks): the start, and with it a huge-page alignment, stays.
  if (mremap(pages, oldBytes, newBytes, 0) != MAP_FAILED) {
    adviseHugePages(pages, newBytes);
    return pages;
  }
  // Otherwise the kernel moves the pages themselves, not their bytes: into
  // a region mapped as mapPages maps one of the new size, which keeps huge
  // pages whole on every kernel but holds the old and the new size at once.
  if (char* target = tryMapPages(newBytes)) {
    if (mremap(pages, oldBytes, newBytes, MREMAP_MAYMOVE | MREMAP_FIXED, target) != MAP_FAILED) return target;
    unmapPages(target, newBytes);
  }
  // Under a limit on address space that cannot grant both, the kernel
  // picks the place itself and needs only the added bytes. (Kernels that
  // place large mappings on huge-page boundaries keep the huge pages whole
  // there too.)
  void* moved = mremap(pages, oldBytes, newBytes, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) raiseOutOfMem();
  adviseHugePages(static_cast<char*>(moved), newBytes);
  return static_cast<char*>(moved);
}

void populatePages([[maybe_unused]] char* pages, [[maybe_unused]] size_t bytes) noexcept {
#if defined(MADV_POPULATE_WRITE)
  if (bytes > 0) madvise(pages, bytes, MADV_POPULATE_WRITE);
#endif
}

void releasePages(char* pages, size_t bytes) noexcept {
  // A private anonymous page given back with MADV_DONTNEED reads as zeros again.
  if (bytes > 0) madvise(pages, bytes, MADV_DONTNEED);
}

void unmapPages(char* pages, size_t bytes) noexcept {
  if (pages != nullptr && bytes > 0) munmap(pages, bytes);
}

}  // namespace monowords::runtime
