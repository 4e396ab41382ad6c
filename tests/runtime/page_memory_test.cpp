#include "runtime/page_memory.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "support/run_process.h"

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

// The bytes of address space the process holds now.
size_t addressSpaceInUse() {
  size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * pageSize();
}

TEST(PageRegion, GrowingWhereItCannotStayNeedsOnlyTheAddedAddressSpace) {
  if (testing::sanitizedBuild()) GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
  constexpr size_t kOld = size_t{64} << 20;
  constexpr size_t kNew = 2 * kOld;
  // In a child, whose limit the test's own process does not share.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PageRegion region(kOld);
    fill(region.get(), kOld);
    // A page taken right after the region, so that it cannot grow in place.
    mmap(region.get() + kOld, pageSize(), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    // Room for the added bytes and a little more, not for the old and the new size at once.
    const rlim_t limit = addressSpaceInUse() + (kNew - kOld) + (size_t{8} << 20);
    const rlimit asLimit{limit, limit};
    if (setrlimit(RLIMIT_AS, &asLimit) != 0) _exit(2);
    region.resize(kNew);
    _exit(firstDifference(region.get(), kOld) == kOld ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: out of memory, 3: bytes lost";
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

TEST(PageMemory, RegionsFromASizeOnAreMappedAsAWholeHugePageUntilTheyAreOne) {
  constexpr size_t kFrom = size_t{64} << 10;
  struct Case {
    size_t bytes;
    size_t mapped;
  };
  const Case cases[] = {
      {0, 0}, {1, 1}, {kFrom - 1, kFrom - 1}, {kFrom, kHugePageBytes}, {kHugePageBytes - 1, kHugePageBytes},
      {kHugePageBytes, kHugePageBytes}, {kHugePageBytes + 1, kHugePageBytes + 1}, {3 * kHugePageBytes, 3 * kHugePageBytes},
  };
  for (const Case& c : cases) EXPECT_EQ(onAHugePageFrom(kFrom, c.bytes), c.mapped) << c.bytes << " bytes";
}

TEST(PageMemory, PopulatingPagesKeepsTheirBytesAndFreshOnesReadAsZeros) {
  constexpr size_t kBytes = size_t{64} << 10;
  PageRegion region(kBytes);
  fill(region.get(), kBytes / 2);
  populatePages(region.get(), kBytes);
  EXPECT_EQ(firstDifference(region.get(), kBytes / 2), kBytes / 2);
  for (size_t i = kBytes / 2; i < kBytes; ++i) ASSERT_EQ(region.get()[i], 0) << "byte " << i;
  fill(region.get(), kBytes);
  EXPECT_EQ(firstDifference(region.get(), kBytes), kBytes);
}

}  // namespace
}  // namespace monowords::runtime
