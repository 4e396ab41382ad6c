#include "wordset/slots_by_key.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace monowords::wordset {
namespace {

// Every slot filed under a key, by a plain map from key to slots.
class PlainSlotsByKey {
 public:
  void add(uint64_t key, int64_t slot) { slots_[key].push_back(slot); }
  std::vector<int64_t> slotsOf(uint64_t key) const {
    const auto found = slots_.find(key);
    return found == slots_.end() ? std::vector<int64_t>{} : found->second;
  }

 private:
  std::map<uint64_t, std::vector<int64_t>> slots_;
};

TEST(SlotsByKey, FindsWhatWasFiledThroughEveryGrowth) {
  // The slots of a small array have 32-bit entries, which keep the key's
  // low bits, so growing asks for the keys again. Those of a large one have
  // 64-bit entries, which keep its top bits and with them its places, unless
  // the slot numbers of a huge array leave them a few bits only.
  struct Case {
    int64_t slotCount;
    bool growingAsksForKeys;
  };
  for (const auto [slotCount, growingAsksForKeys] :
       {Case{int64_t{1} << 20, true}, Case{int64_t{1} << 30, false}, Case{int64_t{1} << 58, true}}) {
    std::mt19937_64 random(slotCount);
    std::vector<uint64_t> keyOfSlot;
    SlotsByKey table;
    table.reset(slotCount, 0);
    PlainSlotsByKey plain;
    int askedForKeys = 0;
    for (int64_t slot = 0; slot < 20000; ++slot) {
      // A few keys come again, for other slots.
      const uint64_t key = slot % 10 == 9 ? keyOfSlot[random() % keyOfSlot.size()] : random();
      keyOfSlot.push_back(key);
      table.add(key, slot, [&](int64_t other) {
        ++askedForKeys;
        return keyOfSlot[other];
      });
      plain.add(key, slot);
    }
    EXPECT_EQ(table.size(), 20000);
    EXPECT_EQ(askedForKeys > 0, growingAsksForKeys) << slotCount << " slots";
    for (int64_t slot = 0; slot < 20000; slot += 7) {
      const uint64_t key = keyOfSlot[slot];
      // The entries only filter by the key's bits; the question confirms the key.
      const auto hasKey = [&](int64_t other) { return keyOfSlot[other] == key; };
      EXPECT_THAT(plain.slotsOf(key), ::testing::Contains(table.find(key, hasKey)));
      EXPECT_EQ(table.find(key, [slot](int64_t other) { return other == slot; }), slot);
      EXPECT_EQ(table.find(key, [](int64_t) { return false; }), -1);
    }
    const uint64_t neverFiled = random();
    EXPECT_EQ(table.find(neverFiled, [&](int64_t other) { return keyOfSlot[other] == neverFiled; }), -1);
  }
}

// findOrAdd files a slot only when no slot it accepts is filed under the
// key, as find and then add would, through the table's growths; the keys
// repeat, some whole and some only in the bits an entry keeps.
TEST(SlotsByKey, FindOrAddFilesOnlyWhatFindDoesNotFind) {
  for (const int64_t slotCount : {int64_t{1} << 20, int64_t{1} << 30, int64_t{1} << 58}) {
    SCOPED_TRACE(std::to_string(slotCount) + " slots");
    std::mt19937_64 random(slotCount + 1);
    std::vector<uint64_t> keyOfSlot;
    SlotsByKey table;
    table.reset(slotCount, 0);
    std::map<uint64_t, int64_t> firstOfKey;
    const auto keyOf = [&](int64_t other) { return keyOfSlot[other]; };
    for (int64_t slot = 0; slot < 20000; ++slot) {
      uint64_t key = random();
      if (slot % 4 == 3) key = keyOfSlot[random() % keyOfSlot.size()];
      // The same high bits as an earlier key, another low bit: a different key.
      if (slot % 4 == 2) key = keyOfSlot[random() % keyOfSlot.size()] ^ 1;
      keyOfSlot.push_back(key);
      const int64_t found = table.findOrAdd(key, slot, [&](int64_t other) { return keyOfSlot[other] == key; }, keyOf);
      const auto first = firstOfKey.find(key);
      ASSERT_EQ(found, first == firstOfKey.end() ? -1 : first->second) << "slot " << slot;
      if (found < 0) firstOfKey.emplace(key, slot);
    }
    EXPECT_EQ(table.size(), static_cast<int64_t>(firstOfKey.size()));
    for (const auto& [key, slot] : firstOfKey) {
      const uint64_t filedKey = key;  // clang 14 cannot capture a structured binding in a lambda
      ASSERT_EQ(table.find(filedKey, [&](int64_t other) { return keyOfSlot[other] == filedKey; }), slot);
    }
  }
}

TEST(SlotsByKey, ResettingEmptiesItWithRoomForWhatIsExpected) {
  SlotsByKey table;
  table.reset(1 << 13, 0);
  EXPECT_EQ(table.find(42, [](int64_t) { return true; }), -1);
  table.add(42, 7, [](int64_t) -> uint64_t { ADD_FAILURE() << "an empty table has no key to ask for"; return 0; });
  EXPECT_EQ(table.find(42, [](int64_t) { return true; }), 7);
  table.reset(1 << 13, 5000);
  EXPECT_EQ(table.size(), 0);
  EXPECT_EQ(table.find(42, [](int64_t) { return true; }), -1);
  for (int64_t slot = 0; slot < 5000; ++slot) {
    table.add(static_cast<uint64_t>(slot) * 0x9E3779B97F4A7C15, slot,
              [](int64_t) -> uint64_t { ADD_FAILURE() << "the table grew although it had room"; return 0; });
  }
  EXPECT_EQ(table.find(uint64_t{4999} * 0x9E3779B97F4A7C15, [](int64_t) { return true; }), 4999);
  // Reset for as many entries again, now for twice the slots, as growth of
  // the slot array does: the table of that size is emptied where it is,
  // and a slot number above the old ones fits.
  table.reset(1 << 14, 5000);
  EXPECT_EQ(table.size(), 0);
  const uint64_t key = ~uint64_t{0} / 3;
  table.add(key, (1 << 14) - 1, [](int64_t) -> uint64_t { ADD_FAILURE() << "the table grew although it had room"; return 0; });
  EXPECT_EQ(table.find(key, [](int64_t slot) { return slot == (1 << 14) - 1; }), (1 << 14) - 1);
  for (int64_t slot = 0; slot < 5000; ++slot) {
    ASSERT_EQ(table.find(static_cast<uint64_t>(slot) * 0x9E3779B97F4A7C15, [](int64_t) { return true; }), -1);
  }
}

// Reset for a slot array past the size whose slot numbers fit a 32-bit
// entry beside the key's bits, and back: no entry of before is left, and
// the largest slot number of each size is filed and found.
TEST(SlotsByKey, ResettingAcrossTheWidthsOfEntriesKeepsNothingAndFitsEverySlot) {
  SlotsByKey table;
  for (const int64_t slotCount :
       {int64_t{1} << 20, int64_t{1} << 24, int64_t{1} << 23, int64_t{1} << 40, int64_t{1} << 30, int64_t{1} << 22}) {
    SCOPED_TRACE(std::to_string(slotCount) + " slots");
    table.reset(slotCount, 3000);
    for (int64_t slot = 0; slot < 3000; ++slot) {
      ASSERT_EQ(table.find(static_cast<uint64_t>(slot) * 0x9E3779B97F4A7C15, [](int64_t) { return true; }), -1);
    }
    for (int64_t slot = 0; slot < 3000; ++slot) {
      // The highest slot numbers, whose top bits an entry must keep whole.
      table.add(static_cast<uint64_t>(slot) * 0x9E3779B97F4A7C15, slotCount - 1 - slot,
                [](int64_t) -> uint64_t { ADD_FAILURE() << "the table grew although it had room"; return 0; });
    }
    for (int64_t slot = 0; slot < 3000; ++slot) {
      const int64_t filed = slotCount - 1 - slot;
      ASSERT_EQ(table.find(static_cast<uint64_t>(slot) * 0x9E3779B97F4A7C15, [&](int64_t other) { return other == filed; }),
                filed);
    }
  }
}

}  // namespace
}  // namespace monowords::wordset
