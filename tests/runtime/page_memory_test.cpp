#include "runtime/page_memory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace monowords::runtime {
namespace {

void fill(char* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4096) & 0xFF);
}

// The index of the first byte that differs from fill's pattern, or count.
size_t firstDifference(const char* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (bytes[i] != static_cast<char>((i * 131 + i / 4096) & 0xFF)) return i;
  }
  return count;
}

TEST(PageRegion, ResizingKeepsTheBytesUpToTheSmallerSize) {
  constexpr size_t kMiB = size_t{1} << 20;
  // Growing from ordinary to huge-page regions and back down, each size
  // filled before the next step.
  const size_t kSizes[] = {4000, 8000, 1 * kMiB, 3 * kMiB + 5, 16 * kMiB, 5 * kMiB, 100, 2 * kMiB};
  PageRegion region;
  size_t filled = 0;
  for (size_t size : kSizes) {
    region.resize(size);
    ASSERT_EQ(region.size(), size);
    const size_t kept = filled < size ? filled : size;
    ASSERT_EQ(firstDifference(region.get(), kept), kept) << "after resizing to " << size;
    fill(region.get(), size);
    filled = size;
  }
}

TEST(PageRegion, GrowsInPlaceWhenTheSpaceAfterItIsFree) {
  // A region with its next page given back: growing by that page keeps the start.
  PageRegion region(2 * pageSize());
  region.resize(pageSize());
  char* start = region.get();
  region.resize(2 * pageSize());
  EXPECT_EQ(region.get(), start);
}

TEST(PageRegion, ResizingToNothingReleasesAndFromNothingMaps) {
  PageRegion region;
  region.resize(10);
  ASSERT_NE(region.get(), nullptr);
  region.get()[9] = 'x';
  region.resize(0);
  EXPECT_EQ(region.get(), nullptr);
  EXPECT_EQ(region.size(), 0u);
}

}  // namespace
}  // namespace monowords::runtime
