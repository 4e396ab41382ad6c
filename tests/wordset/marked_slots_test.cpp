#include "wordset/marked_slots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace monowords::wordset {
namespace {

// Every marked slot, in order, as firstFrom walks them.
std::vector<int64_t> markedSlots(const MarkedSlots& marked) {
  std::vector<int64_t> slots;
  for (int64_t i = marked.firstFrom(0); i >= 0; i = marked.firstFrom(i + 1)) slots.push_back(i);
  return slots;
}

TEST(MarkedSlots, GrowingKeepsTheMarksAndAddsUnmarkedSlots) {
  // Growth within small pages, within huge ones, and from the one to the
  // other (a map of 2^24 slots takes 2 MiB).
  struct Case {
    int64_t from, to;
  };
  const Case kCases[] = {{128, 256}, {4096, 1 << 16}, {1 << 22, 1 << 23}, {1 << 23, 1 << 24}, {1 << 24, 1 << 25}};
  for (const Case& c : kCases) {
    MarkedSlots marked(c.from);
    const std::vector<int64_t> before = {0, 63, 64, c.from / 2 + 1, c.from - 1};
    for (int64_t slot : before) marked.mark(slot);
    ASSERT_EQ(markedSlots(marked), before) << c.from;

    marked.grow(c.to);
    EXPECT_EQ(markedSlots(marked), before) << c.from << " to " << c.to;
    marked.unmark(63);
    marked.mark(c.from);
    marked.mark(c.to - 1);
    const std::vector<int64_t> after = {0, 64, c.from / 2 + 1, c.from - 1, c.from, c.to - 1};
    EXPECT_EQ(markedSlots(marked), after) << c.from << " to " << c.to;
    EXPECT_EQ(marked.firstFrom(c.to), -1) << "past the last slot";
  }
}

}  // namespace
}  // namespace monowords::wordset
