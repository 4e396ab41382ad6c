#include "wordset/near_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace monowords::wordset {
namespace {

TEST(NearCodes, TellWhichSlotsHoldTheCodeAndWhetherAllAreFilled) {
  // Every mix of four slots, each empty, of the code, or of a code that
  // shares only its low or only its high 32 bits with it (which a
  // comparison of half a code would take for it), compared with what one
  // slot after another says. The words in the slots must not count.
  constexpr HashCode kCode = 0x0123456789ABCDEF;
  const std::array<HashCode, 5> kinds = {0, kCode, kCode ^ (int64_t{1} << 40), kCode ^ 1, -kCode};
  static_assert(kNearCodeSlots == 4);
  const std::string_view word = "word";
  for (int mix = 0; mix < 5 * 5 * 5 * 5; ++mix) {
    std::array<Slot, kNearCodeSlots> slots{};
    unsigned sameCode = 0;
    bool allFilled = true;
    for (int k = 0, rest = mix; k < kNearCodeSlots; ++k, rest /= 5) {
      slots[k].code = kinds[rest % 5];
      slots[k].word = StoredWord::of(word.data(), word.size());
      sameCode |= static_cast<unsigned>(rest % 5 == 1) << k;
      allFilled &= rest % 5 != 0;
    }
    const NearCodes inRow = nearCodesInRow(slots.data(), kCode);
    EXPECT_EQ(inRow.sameCode, sameCode) << "mix " << mix;
    EXPECT_EQ(inRow.allFilled, allFilled) << "mix " << mix;
    // The slots in reverse order, as a probe that wraps round might find them.
    const NearCodes reversed = nearCodesOf([&](int64_t k) -> const Slot& { return slots[3 - k]; }, kCode);
    unsigned reversedSame = 0;
    for (int k = 0; k < kNearCodeSlots; ++k) reversedSame |= ((sameCode >> (3 - k)) & 1u) << k;
    EXPECT_EQ(reversed.sameCode, reversedSame) << "mix " << mix;
    EXPECT_EQ(reversed.allFilled, allFilled) << "mix " << mix;
  }
}

TEST(NearCodes, FromAnyStepOfAnyHomeWrapRoundToSlotZero) {
  // A slot array of 16 slots, every third one holding the code and the
  // others codes sharing the home of the code or empty; each four slots
  // from each home and step, those that wrap round included, must say
  // what the slots one at a time say.
  constexpr int64_t kLength = 16;
  constexpr HashCode kCode = 0x0123456789ABCDE0;
  SlotArray data(kLength);
  const std::string_view word = "word";
  for (int64_t i = 0; i < kLength; ++i) {
    data[i].code = i % 3 == 0 ? kCode : i % 3 == 1 ? kCode + kLength : 0;
    data[i].word = StoredWord::of(word.data(), word.size());
  }
  for (int64_t home = 0; home < kLength; ++home) {
    const Probe probe(kCode + home, kLength - 1);
    for (int64_t steps = 0; steps <= kNearCodeSlots; steps += kNearCodeSlots) {
      const NearCodes near = nearCodesFrom(data, probe, steps, kCode);
      unsigned sameCode = 0;
      bool allFilled = true;
      for (int64_t k = 0; k < kNearCodeSlots; ++k) {
        const int64_t slot = (home + steps + k) % kLength;
        sameCode |= static_cast<unsigned>(slot % 3 == 0) << k;
        allFilled &= slot % 3 != 2;
      }
      EXPECT_EQ(near.sameCode, sameCode) << "home " << home << ", steps " << steps;
      EXPECT_EQ(near.allFilled, allFilled) << "home " << home << ", steps " << steps;
    }
  }
}

}  // namespace
}  // namespace monowords::wordset
