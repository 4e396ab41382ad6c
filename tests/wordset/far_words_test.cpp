#include "wordset/far_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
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

// The words that wait after a reset are filed many at a time, each in steps
// far apart: however many wait, from none to more than the steps keep in
// flight, each is found in its slot, and a word never filed is not.
TEST(FarWords, FindsEveryWaitingWordWhateverHowManyWait) {
  constexpr int64_t kSlots = 1 << 12;
  constexpr HashCode kCode = 77;
  for (const int waiting : {0, 1, 2, 15, 16, 17, 31, 32, 33, 34, 63, 64, 65, 66, 100, 200}) {
    SCOPED_TRACE(std::to_string(waiting) + " waiting");
    WordArena arena;
    SlotArray data(kSlots);
    FarWords far;
    far.reset(kSlots);
    // The first word of the code is filed under its code, the others wait
    // to be filed by their bytes; they lie in slots out of filing order.
    std::vector<std::string> words;
    const auto slotOf = [](int i) { return (i * 97 + 5) % kSlots; };
    for (int i = 0; i <= waiting; ++i) {
      words.push_back("waiting" + std::to_string(i));
      data[slotOf(i)] = Slot{kCode, arena.store(words.back())};
      far.file(data, slotOf(i));
    }
    EXPECT_EQ(far.find(data, "never filed", kCode), -1);
    for (int i = 0; i <= waiting; ++i) {
      EXPECT_EQ(far.find(data, words[static_cast<size_t>(i)], kCode), slotOf(i)) << words[static_cast<size_t>(i)];
    }
  }
}

// A crowd's near words, in the slots from its home up to kNearSlots on, are
// filed by the first lookup among it, so that every word of the crowd is
// found there, and so is a far word filed afterwards; a code without far
// words is not looked up there at all.
TEST(FarWords, FindsEveryWordOfACrowdWithFarWords) {
  constexpr int64_t kSlots = 1024;
  WordArena arena;
  struct Case {
    int64_t home;
    bool filedAfterALookup;  // otherwise right after the reset, all at once at the next lookup
  };
  for (const Case c : {Case{100, false}, Case{100, true}, Case{kSlots - 3, false}, Case{kSlots - 3, true}}) {
    SCOPED_TRACE("home " + std::to_string(c.home) + (c.filedAfterALookup ? ", after a lookup" : ", after a reset"));
    const HashCode crowded = (HashCode{7} << 20) + c.home;
    const HashCode other = (HashCode{9} << 20) + c.home;  // the same home
    const HashCode nearOnly = (HashCode{5} << 20) + c.home + 1;
    SlotArray data(kSlots);
    FarWords far;
    far.reset(kSlots);
    if (c.filedAfterALookup) {
      EXPECT_EQ(far.find(data, "none", crowded), -1);
    }
    // The near slots: words of the crowded code, of another code homed
    // there too, and of a code whose home is one slot on.
    std::vector<std::pair<std::string, HashCode>> words;
    for (int k = 0; k < kNearSlots; ++k) {
      const HashCode code = k == 2 ? other : k == 5 ? nearOnly : crowded;
      words.emplace_back("near" + std::to_string(k), code);
    }
    for (int k = 0; k < 5; ++k) words.emplace_back("far" + std::to_string(k), crowded);
    const auto slotOf = [&](size_t k) { return (c.home + static_cast<int64_t>(k)) % kSlots; };
    for (size_t k = 0; k + 1 < words.size(); ++k) {
      data[slotOf(k)] = Slot{words[k].second, arena.store(words[k].first)};
      if (k >= kNearSlots) far.file(data, slotOf(k));
    }
    ASSERT_TRUE(looksCrowded(data, crowded));
    EXPECT_EQ(far.findAmongCrowd(data, "absent", crowded), std::optional<int64_t>(-1));
    // One more far word, after the crowd was met.
    data[slotOf(words.size() - 1)] = Slot{words.back().second, arena.store(words.back().first)};
    far.file(data, slotOf(words.size() - 1));
    for (size_t k = 0; k < words.size(); ++k) {
      const auto& [word, code] = words[k];
      if (code == crowded) {
        EXPECT_EQ(far.findAmongCrowd(data, word, code), std::optional<int64_t>(slotOf(k))) << word;
      } else {
        EXPECT_EQ(far.findAmongCrowd(data, word, code), std::nullopt) << word << " has no far words";
      }
    }
    EXPECT_EQ(far.findAmongCrowd(data, "near2", crowded), std::optional<int64_t>(-1)) << "filed under another code";
    EXPECT_EQ(far.find(data, "near1", crowded), slotOf(1)) << "filed among the far words";
  }
}

// Lookups that miss a code, and filings that follow them, in every order:
// of the code just missed or of another, the first word of a code or a
// later one. After each filing, every word filed so far is found in its
// slot, and a word never filed is not.
TEST(FarWords, FindsEveryWordFiledAfterLookupsThatMissedItsCode) {
  constexpr int64_t kSlots = 4096;
  struct Step {
    HashCode missed;  // the code of a word looked up and not found
    HashCode filed;   // the code of the word filed next
  };
  const std::vector<std::vector<Step>> kPlans = {
      {{11, 11}, {11, 11}, {11, 11}},
      {{11, 22}, {11, 11}, {22, 22}, {11, 11}},
      {{11, 11}, {22, 33}, {22, 22}, {11, 22}, {33, 11}},
      {{11, 11}, {11, 22}, {11, 11}, {22, 22}},
  };
  for (size_t p = 0; p < kPlans.size(); ++p) {
    SCOPED_TRACE("plan " + std::to_string(p));
    WordArena arena;
    SlotArray data(kSlots);
    FarWords far;
    far.reset(kSlots);
    std::vector<std::pair<std::string, HashCode>> filed;
    for (const Step step : kPlans[p]) {
      EXPECT_EQ(far.find(data, "never filed", step.missed), -1);
      const int64_t slot = 100 + 37 * static_cast<int64_t>(filed.size());
      filed.emplace_back("word" + std::to_string(filed.size()), step.filed);
      data[slot] = Slot{step.filed, arena.store(filed.back().first)};
      far.file(data, slot);
      for (size_t k = 0; k < filed.size(); ++k) {
        ASSERT_EQ(far.find(data, filed[k].first, filed[k].second), 100 + 37 * static_cast<int64_t>(k))
            << filed[k].first << " after " << filed.size() << " filed";
      }
    }
  }
}

}  // namespace
}  // namespace monowords::wordset
