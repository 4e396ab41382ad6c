#include "wordset/filled_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace monowords::wordset {
namespace {

// The first empty slot at or after from, wrapping to slot 0, one slot at a time.
int64_t plainFirstEmpty(const std::vector<bool>& filled, int64_t from) {
  const auto length = static_cast<int64_t>(filled.size());
  for (int64_t k = 0; k < length; ++k) {
    const int64_t slot = (from + k) % length;
    if (!filled[slot]) return slot;
  }
  return -1;
}

TEST(FilledSlots, FindsTheFirstEmptySlotAsAPlainScanDoes) {
  struct Case {
    int64_t length;
    double fillRate;
  };
  // One, two and three levels of bitmaps; lengths that do not fill the last
  // word of a level; nearly full arrays, whose runs span whole words and levels.
  const Case kCases[] = {{1, 0.0},    {2, 0.5},     {63, 0.9},     {64, 0.97},    {65, 0.9},
                         {4096, 0.99}, {4097, 0.999}, {1 << 14, 0.5}, {1 << 18, 0.9999}};
  std::mt19937_64 random(15);
  for (const Case& c : kCases) {
    FilledSlots slots(c.length);
    std::vector<bool> plain(c.length);
    for (int64_t i = 0; i < c.length; ++i) {
      if (std::uniform_real_distribution<>(0, 1)(random) < c.fillRate && i != c.length / 3) {
        slots.fill(i);
        plain[i] = true;
      }
    }
    for (int64_t from = 0; from < c.length; from += 1 + c.length / 997) {
      ASSERT_EQ(slots.firstEmptyFrom(from), plainFirstEmpty(plain, from)) << c.length << " slots, from " << from;
    }
    ASSERT_EQ(slots.firstEmptyFrom(c.length - 1), plainFirstEmpty(plain, c.length - 1)) << c.length;
  }
}

TEST(FilledSlots, ARunUpToTheLastSlotWrapsToTheFirstEmptyOne) {
  // Everything filled but one slot near the start: every search ends there,
  // whether it starts before it or has to wrap past the last slot.
  constexpr int64_t kLength = 1 << 13;
  FilledSlots slots(kLength);
  for (int64_t i = 0; i < kLength; ++i) {
    if (i != 100) slots.fill(i);
  }
  for (int64_t from : {int64_t{0}, int64_t{99}, int64_t{100}, int64_t{101}, int64_t{4095}, int64_t{4096},
                       kLength - 1}) {
    EXPECT_EQ(slots.firstEmptyFrom(from), 100) << "from " << from;
  }
  slots.fill(100);
  FilledSlots fresh(kLength);
  EXPECT_EQ(fresh.firstEmptyFrom(kLength - 1), kLength - 1);
}

TEST(FilledSlots, FillingInAnyOrderKeepsEveryAnswer) {
  // Filling the slots one by one in a random order, the answers follow.
  constexpr int64_t kLength = 5000;
  std::vector<int64_t> order(kLength);
  for (int64_t i = 0; i < kLength; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937_64(16));
  FilledSlots slots(kLength);
  std::vector<bool> plain(kLength);
  for (int64_t k = 0; k + 1 < kLength; ++k) {
    slots.fill(order[k]);
    plain[order[k]] = true;
    const int64_t from = order[(k * 7919) % kLength];
    ASSERT_EQ(slots.firstEmptyFrom(from), plainFirstEmpty(plain, from)) << "after " << k + 1 << " fills";
  }
  EXPECT_EQ(slots.firstEmptyFrom(0), order[kLength - 1]);
}

TEST(FilledSlots, TakingTheFirstEmptySlotFindsAndFillsItAsTwoStepsWould) {
  // Takes slot after slot from random places, as growth does, until one is
  // left: each answer is the plain scan's, and the map then holds it filled,
  // whether the run ended within the word of the starting slot, past it, or
  // past the last slot, and whether the runs taken past are remembered.
  for (const bool remembering : {false, true}) {
    for (const int64_t length : {int64_t{1}, int64_t{64}, int64_t{65}, int64_t{5000}, int64_t{1} << 13}) {
      FilledSlots taken(length);
      FilledSlots filled(length);
      std::vector<bool> plain(length);
      std::mt19937_64 random(static_cast<uint64_t>(length));
      for (int64_t k = 0; k + 1 < length; ++k) {
        // Runs pile up where the starting slots crowd together.
        const int64_t from = k % 3 == 0 ? length - 1 : static_cast<int64_t>(random() % (length / 8 + 1));
        const int64_t expected = plainFirstEmpty(plain, from);
        const int64_t took = remembering ? taken.takeFirstEmptyFrom<true>(from) : taken.takeFirstEmptyFrom(from);
        ASSERT_EQ(took, expected) << length << " slots, after " << k << " takes" << (remembering ? " remembering" : "");
        plain[expected] = true;
        filled.fill(expected);
        const int64_t probe = static_cast<int64_t>(random() % length);
        ASSERT_EQ(taken.firstEmptyFrom(probe), filled.firstEmptyFrom(probe)) << length << " slots, from " << probe;
      }
    }
  }
}

TEST(FilledSlots, SearchesFromInsideALongRunFollowItAsItGrows) {
  // Words of one code fill the slots from one home on, and between their
  // searches from the home come searches from inside the run, from the
  // crowded slots just before it and from anywhere. Each must see every
  // slot filled since, the run's crossing past the last slot included.
  struct Case {
    int64_t length;
    int64_t home;
  };
  const Case kCases[] = {{1 << 12, 0}, {1 << 12, 1500}, {1 << 12, (1 << 12) - 200}, {3000, 2990}, {70, 69}};
  constexpr int64_t kCrowdedBefore = 300;
  for (const Case& c : kCases) {
    FilledSlots slots(c.length);
    std::vector<bool> plain(c.length);
    std::mt19937_64 random(static_cast<uint64_t>(c.length + c.home));
    const auto fill = [&](int64_t slot) {
      slots.fill(slot);
      plain[slot] = true;
    };
    // The slots just before the home are nearly all filled, the others seldom.
    const int64_t crowded = std::min(kCrowdedBefore, c.length / 2);
    for (int64_t k = 1; k <= crowded; ++k) {
      if (random() % 10 != 0) fill((c.home + c.length - k) % c.length);
    }
    for (int64_t k = 0; k < c.length / 50; ++k) fill(static_cast<int64_t>(random() % c.length));
    // Until one slot is left empty.
    for (auto empty = std::count(plain.begin(), plain.end(), false); empty > 1; --empty) {
      const int64_t next = slots.firstEmptyFrom(c.home);
      ASSERT_EQ(next, plainFirstEmpty(plain, c.home)) << c.length << " slots, home " << c.home;
      fill(next);
      const auto runLength = static_cast<uint64_t>((next - c.home + c.length) % c.length + 1);
      const int64_t inside = (c.home + static_cast<int64_t>(random() % runLength)) % c.length;
      const int64_t before = (c.home + c.length - 1 - static_cast<int64_t>(random() % crowded)) % c.length;
      const auto anywhere = static_cast<int64_t>(random() % c.length);
      for (const int64_t from : {inside, before, anywhere}) {
        ASSERT_EQ(slots.firstEmptyFrom(from), plainFirstEmpty(plain, from))
            << c.length << " slots, home " << c.home << ", from " << from;
      }
    }
  }
}

TEST(FilledSlots, SearchesFromManyHomesTakenInTurnEachFollowTheirRun) {
  // The words of many crowded codes arrive mixed, each filling the first
  // empty slot from its code's home: the runs of the homes merge, and homes
  // that lie a multiple of a power of two apart, of which only some can be
  // told apart by what the map remembers, take turns. Every search, from a
  // home or from anywhere, must see each slot filled since.
  struct Case {
    int64_t length;
    int64_t homes;
    int64_t spacing;  // between consecutive homes; 0 for random homes
  };
  const Case kCases[] = {{1 << 16, 40, 0}, {1 << 16, 8, 8192}, {1 << 15, 16, 1 << 11}, {1 << 14, 300, 0},
                         {5000, 6, 4096}, {1 << 15, 4, (1 << 15) - 3}};
  for (const Case& c : kCases) {
    FilledSlots slots(c.length);
    std::vector<bool> plain(c.length);
    std::mt19937_64 random(static_cast<uint64_t>(c.length * 31 + c.homes));
    std::vector<int64_t> homes;
    for (int64_t k = 0; k < c.homes; ++k) {
      homes.push_back(c.spacing == 0 ? static_cast<int64_t>(random() % c.length) : (k * c.spacing) % c.length);
    }
    for (int64_t k = 0; k + 1 < c.length * 3 / 4; ++k) {
      const int64_t home = homes[random() % homes.size()];
      const int64_t next = slots.firstEmptyFrom(home);
      ASSERT_EQ(next, plainFirstEmpty(plain, home)) << c.length << " slots, home " << home << ", fill " << k;
      slots.fill(next);
      plain[next] = true;
      if (k % 7 == 0) {
        const auto anywhere = static_cast<int64_t>(random() % c.length);
        ASSERT_EQ(slots.firstEmptyFrom(anywhere), plainFirstEmpty(plain, anywhere)) << c.length << " slots";
      }
    }
  }
}

}  // namespace
}  // namespace monowords::wordset
