#include "runtime/paged_array.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/page_memory.h"

namespace monowords::runtime {
namespace {

// How many of the pages that hold the array are in memory.
template <typename T>
size_t residentPages(const PagedArray<T>& array) {
  const size_t pages = (array.size() * sizeof(T) + pageSize() - 1) / pageSize();
  std::vector<unsigned char> resident(pages);
  // mincore wants a const-free pointer; it only reads the page tables.
  auto* start = const_cast<void*>(static_cast<const void*>(array.data()));
  if (mincore(start, array.size() * sizeof(T), resident.data()) != 0) return SIZE_MAX;
  size_t count = 0;
  for (unsigned char page : resident) count += page & 1;
  return count;
}

TEST(PagedArray, CostsMemoryOnlyWhereWritten) {
  // Under 2 MiB, so on ordinary pages.
  PagedArray<uint64_t> array(size_t{1} << 17);
  ASSERT_EQ(array.size(), size_t{1} << 17);
  EXPECT_EQ(residentPages(array), 0u) << "a new array has written nothing";
  array[0] = 7;
  array[1] = 9;
  EXPECT_EQ(residentPages(array), 1u) << "the first values take the first page only";
  EXPECT_EQ(array[0], 7u);
  EXPECT_EQ(array[1], 9u);
}

TEST(PagedArray, ValuesStartAsZeroBytes) {
  struct Entry {
    std::string_view word;
    int64_t code = 0;
    bool lasting = false;
  };
  PagedArray<Entry> array(1000);
  for (size_t i = 0; i < array.size(); i += 97) {
    EXPECT_TRUE(array[i].word.empty());
    EXPECT_EQ(array[i].code, 0);
    EXPECT_FALSE(array[i].lasting);
  }
  array[999] = Entry{"last", 5, true};
  EXPECT_EQ(array.data()[999].word, "last");
}

}  // namespace
}  // namespace monowords::runtime
