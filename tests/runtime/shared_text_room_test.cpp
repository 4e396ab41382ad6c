#include "runtime/shared_text_room.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/failure.h"

namespace monowords::runtime {
namespace {

TEST(SharedTextRoom, RoomsMadeOneAfterAnotherLieSideBySide) {
  SharedTextRoom first(5);
  SharedTextRoom second(1);
  SharedTextRoom third(3000);
  EXPECT_EQ(second.get(), first.get() + 5);
  EXPECT_EQ(third.get(), second.get() + 1);
  EXPECT_EQ(third.size(), 3000u);
}

TEST(SharedTextRoom, GrowsInPlaceOnlyWhileNothingLiesAfterIt) {
  SharedTextRoom room(10);
  std::memcpy(room.get(), "0123456789", 10);
  ASSERT_TRUE(room.growInPlace(4000));
  EXPECT_EQ(room.size(), 4000u);
  EXPECT_EQ(std::memcmp(room.get(), "0123456789", 10), 0);
  SharedTextRoom after(1);
  EXPECT_EQ(after.get(), room.get() + 4000);
  EXPECT_FALSE(room.growInPlace(5000));
  EXPECT_EQ(room.size(), 4000u);
  EXPECT_FALSE(after.growInPlace(kSharedTextLimit + 1)) << "beyond the limit of a shared text";
}

TEST(SharedTextRoom, ShrinkingGivesTheRestBackOnlyWhenNothingLiesAfterIt) {
  SharedTextRoom room(4000);
  room.shrink(3);
  EXPECT_EQ(room.size(), 3u);
  SharedTextRoom next(2);
  EXPECT_EQ(next.get(), room.get() + 3) << "the given-back bytes were not reused";
  room.shrink(1);
  EXPECT_EQ(room.size(), 3u) << "a room with another after it keeps its size";
}

TEST(SharedTextRoom, RoomsFillOneBlockAfterAnotherAndKeepTheirBytes) {
  // Several blocks' worth of rooms of every size up to the limit.
  std::vector<SharedTextRoom> rooms;
  size_t total = 0;
  for (size_t i = 0; total < (size_t{8} << 20); ++i) {
    const size_t size = 1 + (i * 7919) % kSharedTextLimit;
    rooms.emplace_back(size);
    std::memset(rooms.back().get(), static_cast<int>(i & 0xFF), size);
    total += size;
  }
  for (size_t i = 0; i < rooms.size(); i += 2) rooms[i] = SharedTextRoom();
  for (size_t i = 1; i < rooms.size(); i += 2) {
    const SharedTextRoom& room = rooms[i];
    for (size_t k = 0; k < room.size(); ++k) {
      ASSERT_EQ(static_cast<unsigned char>(room.get()[k]), i & 0xFF) << "room " << i << ", byte " << k;
    }
  }
}

TEST(SharedTextRoom, MovingHandsTheRoomOverAndLeavesNone) {
  SharedTextRoom room(7);
  char* bytes = room.get();
  SharedTextRoom moved(std::move(room));
  EXPECT_EQ(moved.get(), bytes);
  EXPECT_EQ(moved.size(), 7u);
  EXPECT_EQ(room.get(), nullptr);
  EXPECT_EQ(room.size(), 0u);
  EXPECT_FALSE(room.growInPlace(8));
}

TEST(SharedTextRoom, RefusesARoomOfNoBytesOrBeyondTheLimit) {
  EXPECT_THROW(SharedTextRoom(0), Failure);
  EXPECT_THROW(SharedTextRoom(kSharedTextLimit + 1), Failure);
}

}  // namespace
}  // namespace monowords::runtime
