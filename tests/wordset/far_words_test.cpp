#include "wordset/far_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wordset/word_arena.h"

namespace monowords::wordset {
namespace {

// Words of a few codes, many of each, written to slots spread over an array
// as far words of a flood would be, and moved to other slots as growth moves
// them: filing them after a reset (all at once, at the next lookup) and
// filing them one at a time afterwards must find each in its slot.
TEST(FarWords, FindsEveryWordFiledAfterAResetAndAfterALookup) {
  constexpr int64_t kSlots = 1 << 14;
  constexpr int kWords = 3000;
  WordArena arena;
  std::vector<std::string> words;
  std::vector<StoredWord> stored;
  for (int i = 0; i < kWords; ++i) {
    words.push_back("word" + std::to_string(i));
    stored.push_back(arena.store(words.back()));
  }
  // Three codes, the first with most of the words.
  const auto codeOf = [](int i) -> HashCode { return i % 10 == 0 ? 11 : i % 10 == 1 ? 22 : 33; };
  for (const int64_t stride : {int64_t{5}, int64_t{3}}) {
    SCOPED_TRACE("slots " + std::to_string(stride) + " apart");
    SlotArray data(kSlots);
    FarWords far;
    far.reset(kSlots);
    const auto slotOf = [&](int i) { return (i * stride + 17) % kSlots; };
    // Two thirds filed right after the reset, the rest after a lookup.
    for (int i = 0; i < kWords; ++i) {
      if (i == 2 * kWords / 3) {
        EXPECT_EQ(far.find(data, "absent", codeOf(0)), -1);
      }
      data[slotOf(i)] = Slot{codeOf(i), stored[i]};
      far.file(data, slotOf(i));
    }
    for (int i = 0; i < kWords; ++i) {
      ASSERT_EQ(far.find(data, words[i], codeOf(i)), slotOf(i)) << words[i];
    }
    EXPECT_EQ(far.find(data, "word1", codeOf(0)), -1) << "a word is found under its own code only";
    EXPECT_EQ(far.find(data, "word", codeOf(0)), -1);
  }
}

}  // namespace
}  // namespace monowords::wordset
