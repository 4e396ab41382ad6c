#include "wordset/slot_array.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>

namespace monowords::wordset {
namespace {

TEST(SlotArray, StartsAllEmpty) {
  SlotArray slots(1 << 16);
  ASSERT_EQ(slots.size(), 1 << 16);
  for (const Slot& slot : slots) {
    ASSERT_EQ(slot.code, 0);
    ASSERT_EQ(slot.word, StoredWord{});
  }
  EXPECT_TRUE(SlotArray().empty());
}

TEST(SlotArray, GrowingKeepsTheSlotsAndAddsEmptyOnes) {
  // From one page up past the size where huge pages begin, and on.
  const int64_t kLengths[] = {256, 4096, 65536, 131072, 262144, 1048576};
  SlotArray slots(64);
  int64_t written = 0;
  for (int64_t length : kLengths) {
    for (int64_t i = written; i < slots.size(); ++i) slots[i] = Slot{i * 7 + 1, StoredWord{}};
    written = slots.size();
    slots.grow(length);
    ASSERT_EQ(slots.size(), length);
    for (int64_t i = 0; i < written; ++i) ASSERT_EQ(slots[i].code, i * 7 + 1) << "slot " << i << " of " << length;
    for (int64_t i = written; i < length; ++i) ASSERT_EQ(slots[i].code, 0) << "slot " << i << " of " << length;
  }
}

TEST(SlotArray, ReleasingGivesBackOnlyWholePagesBelowTheBoundary) {
  const int64_t slotsPerPage = sysconf(_SC_PAGESIZE) / static_cast<int64_t>(sizeof(Slot));
  SlotArray slots(4 * slotsPerPage);
  for (int64_t i = 0; i < slots.size(); ++i) slots[i] = Slot{i + 1, StoredWord{}};
  // The boundary falls inside the third page: two pages go, the third stays whole.
  slots.releaseBelow(2 * slotsPerPage + 1);
  EXPECT_EQ(slots[0].code, 0);
  EXPECT_EQ(slots[2 * slotsPerPage - 1].code, 0);
  EXPECT_EQ(slots[2 * slotsPerPage].code, 2 * slotsPerPage + 1);
  EXPECT_EQ(slots[4 * slotsPerPage - 1].code, 4 * slotsPerPage);
  // Moving keeps the contents.
  SlotArray moved(std::move(slots));
  EXPECT_TRUE(slots.empty());
  EXPECT_EQ(moved[3 * slotsPerPage].code, 3 * slotsPerPage + 1);
}

}  // namespace
}  // namespace monowords::wordset
