#include "wordset/word_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/failure_of.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "runtime/unhandled.h"
#include "wordset/reference_hash.h"
#include "wordset/reference_set.h"
#include "wordset/words_of_one_code.h"

namespace monowords::wordset {
namespace {

using namespace std::string_literals;
using runtime::Failure;

std::vector<std::string> wordsInSlotOrder(const HashSet& s) {
  std::vector<std::string> words;
  forEachWord(s, [&](std::string_view word) { words.emplace_back(word); });
  return words;
}

std::vector<std::pair<int64_t, std::string>> filledSlots(const HashSet& s) {
  std::vector<std::pair<int64_t, std::string>> filled;
  for (int64_t i = 0; i < s.data.size(); ++i) {
    if (isFilled(s.data[i].code)) filled.emplace_back(i, s.data[i].word.view());
  }
  return filled;
}

int64_t capacity(const HashSet& s) { return s.data.size(); }

// The most filled slots in a row, counting a run that goes on from the last
// slot to slot 0 as one.
int64_t longestRun(const HashSet& s) {
  int64_t longest = 0;
  int64_t run = 0;
  for (int64_t i = 0; i < 2 * capacity(s); ++i) {
    run = isFilled(s.data[i % capacity(s)].code) ? run + 1 : 0;
    longest = std::max(longest, std::min(run, capacity(s)));
  }
  return longest;
}

std::string numberedWord(int n) {
  std::string word = "w";
  word += std::to_string(n);
  return word;
}

std::vector<std::string> splitBlanks(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

using ::monowords::testing::failureOf;

// Words of 16 bytes that all hash to the same code, whatever the first group.
std::vector<std::string> wordsOfOneCode(int count, uint64_t mixedState) {
  std::vector<std::string> words;
  for (int n = 0; n < count; ++n) {
    words.emplace_back() = testing::wordOfState(0x3030303030303030 + static_cast<uint64_t>(n), mixedState);
  }
  return words;
}

// A state whose code has the given home slot at this capacity.
uint64_t stateWithHome(int64_t home, int64_t capacity) {
  for (uint64_t state = 1;; ++state) {
    const uint64_t code = testing::referenceFinish(state);
    if ((code & static_cast<uint64_t>(capacity - 1)) == static_cast<uint64_t>(home)) return state;
  }
}

std::vector<std::string> numbered(int count, const std::function<std::string(int)>& wordFor) {
  std::vector<std::string> words;
  for (int n = 0; n < count; ++n) words.push_back(wordFor(n));
  return words;
}

std::string clockTime(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

std::string zeroPadded(int n, int width) {
  std::string digits = std::to_string(n);
  return std::string(width - digits.size(), '0') + digits;
}

// Words whose home slots at this capacity all lie in the last few slots, so
// that their run goes on past the last slot into slot 0 and beyond.
std::vector<std::string> wordsHomedNearTheEnd(int count, int64_t capacity) {
  std::vector<std::string> words;
  for (int n = 0; static_cast<int>(words.size()) < count; ++n) {
    std::string word = "end" + std::to_string(n);
    if ((hash(word) & (capacity - 1)) >= capacity - 8) words.push_back(word);
  }
  return words;
}

// count words of each of codes codes in a shuffled order. The first code
// has its home at the last slot at every capacity, so its run wraps round
// to slot 0 through every growth.
std::vector<std::string> shuffledWordsOfCodes(int codes, int count) {
  std::vector<std::string> words;
  std::mt19937_64 random(codes * count);
  for (int c = 0; c < codes; ++c) {
    const uint64_t state = c == 0 ? stateWithHome((1 << 20) - 1, 1 << 20) : random();
    for (std::string& word : wordsOfOneCode(count, state)) words.push_back(std::move(word));
  }
  std::shuffle(words.begin(), words.end(), random);
  return words;
}

// How many filled slots the run holds that wraps round from the last slot
// to slot 0; 0 when slot 0 is empty.
int64_t wrappingRun(const HashSet& s) {
  int64_t atStart = 0;
  while (isFilled(s.data[atStart].code)) ++atStart;
  if (atStart == 0) return 0;
  int64_t atEnd = 0;
  while (isFilled(s.data[capacity(s) - 1 - atEnd].code)) ++atEnd;
  return atStart + atEnd;
}

TEST(WordSet, UntouchedSetYieldsNothing) {
  HashSet s = initHashSet(64);
  EXPECT_EQ(capacity(s), 64);
  EXPECT_EQ(s.counter, 0);
  EXPECT_TRUE(wordsInSlotOrder(s).empty());
}

TEST(WordSet, PlacesTheWorkedExampleInBothOrders) {
  struct Case {
    std::vector<std::string> added;
    std::vector<std::pair<int64_t, std::string>> slots;
  };
  const Case kCases[] = {
      {{"abc", "b", "a", ""}, {{2, "a"}, {27, "abc"}, {28, "b"}, {33, ""}}},
      {{"b", "abc", "a", ""}, {{2, "a"}, {27, "b"}, {28, "abc"}, {33, ""}}},
  };
  for (const Case& c : kCases) {
    HashSet s = initHashSet(64);
    for (const std::string& word : c.added) incl(s, word);
    EXPECT_EQ(filledSlots(s), c.slots);
    EXPECT_EQ(s.counter, 4);
  }
}

TEST(WordSet, EmptyWordIsStoredUnderTheReplacementCode) {
  HashSet s = initHashSet(64);
  incl(s, "");
  ASSERT_TRUE(isFilled(s.data[33].code));
  EXPECT_EQ(s.data[33].code, 314159265);
  EXPECT_EQ(s.data[33].word.view(), "");
  // A lone NUL byte also hashes to 0: same code, different word, next slot.
  incl(s, "\0"s);
  EXPECT_EQ(s.data[34].code, 314159265);
  EXPECT_EQ(s.data[34].word.view(), "\0"s);
  EXPECT_EQ(s.counter, 2);
}

TEST(WordSet, ADuplicateChangesNothing) {
  HashSet s = initHashSet(64);
  for (const char* word : {"abc", "b", "a", ""}) incl(s, word);
  std::vector<Slot> before(s.data.begin(), s.data.end());
  for (const char* word : {"b", "", "abc", "a"}) incl(s, std::string(word));
  EXPECT_EQ(s.counter, 4);
  ASSERT_EQ(s.data.size(), static_cast<int64_t>(before.size()));
  for (int64_t i = 0; i < s.data.size(); ++i) {
    EXPECT_EQ(s.data[i].code, before[i].code) << "slot " << i;
    EXPECT_EQ(s.data[i].word, before[i].word) << "the stored copy of slot " << i << " stays";
  }
}

TEST(WordSet, ProbeFromTheLastSlotWrapsToSlotZero) {
  std::vector<std::string> homeAtLast;
  std::string homeAtZero;
  for (int n = 0; homeAtLast.size() < 2 || homeAtZero.empty(); ++n) {
    std::string word = "x";
    word += std::to_string(n);
    if ((hash(word) & 63) == 63 && homeAtLast.size() < 2) homeAtLast.push_back(word);
    if ((hash(word) & 63) == 0 && homeAtZero.empty()) homeAtZero = word;
  }
  HashSet s = initHashSet(64);
  for (const std::string& word : homeAtLast) incl(s, word);
  incl(s, homeAtZero);
  EXPECT_THAT(filledSlots(s), ::testing::ElementsAre(std::pair<int64_t, std::string>{0, homeAtLast[1]},
                                                      std::pair<int64_t, std::string>{1, homeAtZero},
                                                      std::pair<int64_t, std::string>{63, homeAtLast[0]}));
  int64_t hc = 0;
  EXPECT_EQ(rawGet(s, homeAtLast[1], hc), 0);
}

TEST(WordSet, WordsDifferingOnlyInAHighByteAreDistinct) {
  HashSet s = initHashSet(64);
  for (const char* word : {"caf\xC3\xA9", "caf\xC3\xA8", "caf\xC3\xA9", "\xFF\x80", "\xFF\x81"}) incl(s, word);
  EXPECT_EQ(s.counter, 4);
  int64_t hc = 0;
  EXPECT_GE(rawGet(s, "caf\xC3\xA8", hc), 0);
  EXPECT_LT(rawGet(s, "caf\xC3\xA7", hc), 0);
}

TEST(WordSet, LookupsReportTheInsertionSlotOfAnAbsentWord) {
  HashSet s = initHashSet(64);
  int64_t hc = 0;
  EXPECT_EQ(rawGet(s, "abc", hc), -1 - 27);
  EXPECT_EQ(hc, hash("abc"));
  incl(s, "abc");
  EXPECT_EQ(rawGet(s, "abc", hc), 27);
  EXPECT_EQ(rawGetKnownHC(s, "b", hash("b")), -1 - 28) << "b's home slot 27 is taken by abc";
  rawGet(s, "", hc);
  EXPECT_EQ(hc, 314159265);
}

TEST(WordSet, ASetThatWasNeverSetUpStartsWith64Slots) {
  HashSet s;
  int64_t hc = 0;
  EXPECT_EQ(rawGet(s, "a", hc), -1);
  EXPECT_EQ(rawGetKnownHC(s, "a", hash("a")), -1);
  incl(s, "a");
  EXPECT_EQ(capacity(s), 64);
  EXPECT_EQ(filledSlots(s), (std::vector<std::pair<int64_t, std::string>>{{2, "a"}}));
}

TEST(WordSet, IteratesTheNumberedWordsInThePublishedOrderBeforeAndAfterGrowth) {
  const auto kAfter43 = splitBlanks(
      "w4 w42 w38 w43 w11 w3 w22 w29 w6 w33 w27 w16 w32 w34 w17 w2 w8 w40 w10 w15 w21 w28 w31 w39 "
      "w9 w14 w23 w24 w19 w7 w1 w12 w26 w35 w36 w41 w20 w30 w5 w18 w25 w13 w37");
  const auto kAfter44 = splitBlanks(
      "w4 w42 w38 w43 w11 w3 w22 w33 w32 w34 w17 w2 w40 w10 w15 w21 w31 w39 w9 w14 w23 w24 w1 w26 "
      "w41 w30 w5 w25 w44 w29 w6 w27 w16 w8 w28 w36 w19 w7 w12 w35 w20 w18 w37 w13");
  HashSet s = initHashSet(64);
  for (int n = 1; n <= 43; ++n) incl(s, numberedWord(n));
  EXPECT_EQ(capacity(s), 64);
  EXPECT_EQ(s.counter, 43);
  EXPECT_EQ(wordsInSlotOrder(s), kAfter43);
  incl(s, "w44");
  EXPECT_EQ(capacity(s), 128);
  EXPECT_EQ(s.counter, 44);
  EXPECT_EQ(wordsInSlotOrder(s), kAfter44);
}

TEST(WordSet, GrowsOnTheWordAfterTwoThirdsFull) {
  struct Case {
    int64_t capacity;
    int growingWord;  // the numbered word that makes this capacity double
  };
  const Case kCases[] = {{64, 44}, {128, 87}, {256, 172}, {512, 343}, {1024, 684}, {2048, 1367}};
  HashSet s = initHashSet(64);
  int added = 0;
  for (const Case& c : kCases) {
    while (added < c.growingWord - 1) incl(s, numberedWord(++added));
    EXPECT_EQ(capacity(s), c.capacity) << "after word " << added;
    incl(s, numberedWord(++added));
    EXPECT_EQ(capacity(s), 2 * c.capacity) << "after word " << added;
    EXPECT_EQ(s.counter, added);
  }
}

TEST(WordSet, GrowthKeepsTheStoredCodesAndCopies) {
  HashSet s = initHashSet(64);
  for (int n = 1; n <= 43; ++n) incl(s, numberedWord(n));
  std::vector<Slot> before;
  for (const Slot& slot : s.data) {
    if (isFilled(slot.code)) before.push_back(slot);
  }
  incl(s, "w44");
  for (const Slot& old : before) {
    int64_t index = rawGetKnownHC(s, old.word.view(), old.code);
    ASSERT_GE(index, 0);
    EXPECT_EQ(s.data[index].word, old.word) << "the word's bytes are not copied again";
  }
}

TEST(WordSet, MatchesThePlainModelOverManyInsertions) {
  std::mt19937_64 random(20240611);
  // Short words over a small alphabet repeat often; a few bytes above 0x7F and NUL join in.
  const std::string alphabet = "abcdefghij\0\x80\xC3\xA9\xFF"s;
  auto randomWord = [&] {
    std::string word(random() % 13, ' ');
    for (char& byte : word) byte = alphabet[random() % 4 == 0 ? random() % alphabet.size() : random() % 4];
    return word;
  };
  HashSet s = initHashSet(64);
  testing::ReferenceSet model(64);
  for (int i = 0; i < 300000; ++i) {
    std::string word = randomWord();
    incl(s, word);
    model.add(word);
    ASSERT_EQ(capacity(s), model.capacity()) << "after insertion " << i;
    ASSERT_EQ(s.counter, model.count()) << "after insertion " << i;
  }
  EXPECT_GT(s.counter, 100000) << "the run should grow the set many times";
  EXPECT_EQ(filledSlots(s), model.slots());
  EXPECT_FALSE(s.aids.has_value()) << "well-spread codes make no runs long enough to need the lookup aids";
}

// The two ways words go into the set: one incl each, and inclKnown in
// batches with their codes known beforehand, as the word phase adds them.
enum class Route { oneByOne, inBatches };
constexpr Route kRoutes[] = {Route::oneByOne, Route::inBatches};

const char* nameOf(Route route) { return route == Route::oneByOne ? "incl" : "inclKnown"; }

// Adds the words by the route and to the model, checking capacity and count
// after every word (one by one) or every batch.
void addAlike(HashSet& s, testing::ReferenceSet& model, const std::vector<std::string>& words, Route route) {
  constexpr size_t kBatch = 37;
  const size_t step = route == Route::oneByOne ? 1 : kBatch;
  for (size_t first = 0; first < words.size(); first += step) {
    const size_t end = std::min(words.size(), first + step);
    if (route == Route::oneByOne) {
      incl(s, words[first]);
    } else {
      std::vector<KnownWord> known;
      for (size_t i = first; i < end; ++i) known.push_back({words[i], storedCodeOf(words[i])});
      inclKnown(s, known);
    }
    for (size_t i = first; i < end; ++i) model.add(words[i]);
    ASSERT_EQ(capacity(s), model.capacity()) << "after word " << end - 1;
    ASSERT_EQ(s.counter, model.count()) << "after word " << end - 1;
  }
}

TEST(WordSet, AWordOfTheLargestCodeTakesTheModelsSlotOnBothRoutes) {
  // This printable word hashes to the largest code, so probing from its
  // home must not add to the code itself.
  const std::string largest = "h][vt\\4eu4![s0/z";
  ASSERT_EQ(hash(largest), std::numeric_limits<HashCode>::max());
  std::vector<std::string> words = numbered(20, numberedWord);
  words.push_back(largest);
  for (int n = 20; n < 60; ++n) words.push_back(numberedWord(n));
  for (Route route : kRoutes) {
    SCOPED_TRACE(nameOf(route));
    HashSet s = initHashSet(64);
    testing::ReferenceSet model(64);
    addAlike(s, model, words, route);
    EXPECT_EQ(filledSlots(s), model.slots());
    HashCode hc = 0;
    EXPECT_EQ(rawGet(s, largest, hc), model.lookUp(largest));
  }
}

TEST(WordSet, ClusteredWordsTakeTheSlotsOfThePlainModel) {
  // Inputs whose codes share their low bits, so that their words form runs
  // of filled slots far longer than probing ever walks; every growth
  // happens in the middle of such a run.
  struct Case {
    const char* name;
    int64_t initialSize;
    std::vector<std::string> added;
    std::vector<std::string> absent;  // never added, looked up at the end
  };
  const std::vector<std::string> oneCode = wordsOfOneCode(1500, 0x0123456789ABCDEF);
  const std::vector<std::string> oneCodeAtTheEnd = wordsOfOneCode(600, stateWithHome(1023, 1024));
  const std::vector<std::string> nearTheEnd = wordsHomedNearTheEnd(650, 1024);
  // Growth meets this run at old slot 0 with hundreds of words in it that
  // wrapped round, more than it sets aside to write last.
  const std::vector<std::string> wrappedThroughGrowth = wordsHomedNearTheEnd(720, 1024);
  const std::vector<std::string> manyCodes = shuffledWordsOfCodes(16, 400);
  // The words of two crowds one after the other, so that no two lookups in
  // a row are of one crowd.
  const std::vector<std::string> twoCrowdsInTurn = [] {
    const std::vector<std::string> first = wordsOfOneCode(700, 0x5A5A5A5A5A5A5A5A);
    const std::vector<std::string> second = wordsOfOneCode(700, 0x0F0F0F0F0F0F0F0F);
    std::vector<std::string> words;
    for (size_t i = 0; i < first.size(); ++i) {
      words.push_back(first[i]);
      words.push_back(second[i]);
    }
    return words;
  }();
  const Case kCases[] = {
      {"eight-digit numbers", 64, numbered(3000, [](int n) { return std::to_string(10000000 + n); }),
       numbered(300, [](int n) { return std::to_string(10003000 + n); })},
      {"clock times", 64, numbered(6000, [](int n) { return clockTime(n); }),
       numbered(300, [](int n) { return clockTime(6000 + n); })},
      {"zero-padded ids of 16 bytes", 64, numbered(3000, [](int n) { return zeroPadded(n, 16); }),
       numbered(300, [](int n) { return zeroPadded(3000 + n, 16); })},
      {"words of one code", 64, {oneCode.begin(), oneCode.end() - 100}, {oneCode.end() - 100, oneCode.end()}},
      {"words of one code homed at the last slot", 1024, {oneCodeAtTheEnd.begin(), oneCodeAtTheEnd.end() - 10},
       {oneCodeAtTheEnd.end() - 10, oneCodeAtTheEnd.end()}},
      {"a run past the last slot", 1024, {nearTheEnd.begin(), nearTheEnd.end() - 10},
       {nearTheEnd.end() - 10, nearTheEnd.end()}},
      {"a run past the last slot through growth", 1024,
       {wrappedThroughGrowth.begin(), wrappedThroughGrowth.end() - 10},
       {wrappedThroughGrowth.end() - 10, wrappedThroughGrowth.end()}},
      {"many codes of many words each, shuffled", 64, {manyCodes.begin(), manyCodes.end() - 50},
       {manyCodes.end() - 50, manyCodes.end()}},
      {"two crowds taking turns", 64, {twoCrowdsInTurn.begin(), twoCrowdsInTurn.end() - 20},
       {twoCrowdsInTurn.end() - 20, twoCrowdsInTurn.end()}},
  };
  for (const std::string& word : oneCode) ASSERT_EQ(hash(word), hash(oneCode[0])) << "the words share one code";
  for (const Case& c : kCases) {
    for (Route route : kRoutes) {
      SCOPED_TRACE(std::string(c.name) + " through " + nameOf(route));
      HashSet s = initHashSet(c.initialSize);
      testing::ReferenceSet model(c.initialSize);
      addAlike(s, model, c.added, route);
      EXPECT_EQ(filledSlots(s), model.slots());
      EXPECT_GE(longestRun(s), 100) << "the words should cluster";
      EXPECT_TRUE(s.aids.has_value()) << "lookups along runs this long should make the set keep its aids";
      // Present words are found in their slots; for absent ones the lookups
      // name the empty slot where probing stops.
      for (const auto* words : {&c.added, &c.absent}) {
        for (const std::string& word : *words) {
          HashCode hc = 0;
          ASSERT_EQ(rawGet(s, word, hc), model.lookUp(word)) << "word " << ::testing::PrintToString(word);
          ASSERT_EQ(rawGetKnownHC(s, word, hc), model.lookUp(word));
        }
      }
      // Adding every word again changes nothing.
      for (const std::string& word : c.added) incl(s, word);
      EXPECT_EQ(s.counter, model.count());
      EXPECT_EQ(filledSlots(s), model.slots());
    }
  }
}

// What probing the set's slots one by one from the word's home finds: the
// slot that holds it, or -1 - the empty slot where the walk stops.
int64_t plainWalk(const HashSet& s, const std::string& word) {
  const HashCode code = storedCodeOf(word);
  for (int64_t slot = code & (capacity(s) - 1);; slot = (slot + 1) % capacity(s)) {
    if (!isFilled(s.data[slot].code)) return -1 - slot;
    if (s.data[slot].code == code && s.data[slot].word.view() == word) return slot;
  }
}

// Both lookups give the plain walk's answer for every word the set holds.
void expectEveryWordFoundAsThePlainWalkFindsIt(const HashSet& s) {
  for (const auto& [slot, word] : filledSlots(s)) {
    HashCode hc = 0;
    ASSERT_EQ(rawGet(s, word, hc), plainWalk(s, word)) << "word " << ::testing::PrintToString(word);
    ASSERT_EQ(rawGetKnownHC(s, word, hc), plainWalk(s, word));
  }
}

TEST(WordSet, KeepsTheAidsRightThroughManyGrowthsAndARawInsertionAfterThem) {
  // Words of a few crowded codes mixed with well-spread ones: at each
  // growth some words move from far past their home to near it and others
  // the other way. After every growth the lookups answer as the plain
  // model does, for the words held and for absent ones; then a raw
  // insertion writes over a far word and over a near one, and every word
  // the set holds is looked up as the plain walk finds it, also after the
  // set has grown again.
  const std::vector<std::string> crowded = shuffledWordsOfCodes(8, 600);
  const std::vector<std::string> words = [&] {
    std::vector<std::string> mixed;
    for (size_t i = 0; i < crowded.size(); ++i) {
      mixed.push_back(crowded[i]);
      if (i % 2 == 0) mixed.push_back(numberedWord(static_cast<int>(i)));
    }
    return mixed;
  }();
  const std::vector<std::string> absent = {"absent", numberedWord(-1), wordsOfOneCode(301, 99).back()};
  for (Route route : kRoutes) {
    SCOPED_TRACE(nameOf(route));
    HashSet s = initHashSet(64);
    testing::ReferenceSet model(64);
    int growths = 0;
    for (size_t first = 0; first < words.size(); first += 50) {
      const int64_t before = capacity(s);
      addAlike(s, model, {words.begin() + first, words.begin() + std::min(words.size(), first + 50)}, route);
      if (capacity(s) == before || !s.aids.has_value()) continue;
      ++growths;
      ASSERT_EQ(filledSlots(s), model.slots());
      for (const auto* list : {&words, &absent}) {
        for (const std::string& word : *list) {
          HashCode hc = 0;
          ASSERT_EQ(rawGet(s, word, hc), model.lookUp(word)) << "word " << ::testing::PrintToString(word);
        }
      }
    }
    EXPECT_GE(growths, 3) << "the set should grow several times with its aids kept";
    const int64_t mask = capacity(s) - 1;
    for (const bool far : {true, false}) {
      int64_t over = -1;
      for (const auto& [slot, word] : filledSlots(s)) {
        if ((distanceFromHome(s.data[slot].code, slot, mask) >= kNearSlots) == far) over = slot;
      }
      ASSERT_GE(over, 0);
      const std::string replaced(s.data[over].word.view());
      const std::string word = far ? crowded.front() + "!" : "stranger";
      rawInsert(s, s.data, s.words.store(word), storedCodeOf(word), over);
      HashCode hc = 0;
      EXPECT_LT(rawGet(s, replaced, hc), 0) << "the word written over is gone";
      expectEveryWordFoundAsThePlainWalkFindsIt(s);
    }
    const int64_t before = capacity(s);
    for (int n = 0; capacity(s) == before; ++n) incl(s, "after" + std::to_string(n));
    expectEveryWordFoundAsThePlainWalkFindsIt(s);
  }
}

TEST(WordSet, SetsUpTheLookupAidsFromTheSlotsOnceLookupsHaveWalkedLongRuns) {
  // Words of one code share their home, so each new one walks the whole
  // run, which wraps round from the last slot; the set grows midway.
  constexpr int64_t kCapacity = 1024;
  const std::vector<std::string> words = wordsOfOneCode(800, stateWithHome(1000, kCapacity));
  HashSet s = initHashSet(kCapacity);
  testing::ReferenceSet model(kCapacity);
  int64_t keptAfter = -1;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    incl(s, words[i]);
    model.add(words[i]);
    if (keptAfter >= 0 || !s.aids.has_value()) continue;
    keptAfter = static_cast<int64_t>(i) + 1;
    // Set up from the slots as they stand, the aids give every answer the
    // walk gave, for the words in the run and for the next, absent one.
    for (size_t k = 0; k <= i + 1; ++k) {
      ASSERT_EQ(rawGetKnownHC(s, words[k], storedCodeOf(words[k])), model.lookUp(words[k])) << "word " << k;
    }
  }
  EXPECT_GT(keptAfter, 100) << "a few long walks should not set the aids up";
  EXPECT_LT(keptAfter, 600) << "but walks this long should, well before the run ends";
  EXPECT_EQ(capacity(s), 2 * kCapacity);
  EXPECT_EQ(filledSlots(s), model.slots());
}

// A word whose code has these low bits.
std::string wordWithLowBits(int64_t lowBits, int64_t modulus, const std::string& prefix) {
  for (int n = 0;; ++n) {
    std::string word = prefix + std::to_string(n);
    if ((hash(word) & (modulus - 1)) == lowBits) return word;
  }
}

TEST(WordSet, GrowthKeepsTheWordsThatTheWrappingRunPushesOn) {
  // Before growth the run from slot 1022 wraps round to slot 0: x at 1022,
  // y at 1023 and w, homed at 1022, at slot 0. Placed again, w takes slot
  // 1022 first, so x goes on to 1023, the slot y still sits in, and y to
  // the added half.
  constexpr int64_t kCapacity = 1024;
  const std::string x = wordWithLowBits(1022, 2 * kCapacity, "x");
  const std::string y = wordWithLowBits(1023, 2 * kCapacity, "y");
  const std::string w = wordWithLowBits(1022, 2 * kCapacity, "w");
  std::vector<std::string> words = {x, y, w};
  // Enough other words to make the set grow, homed well away from the end.
  for (int n = 0; static_cast<int64_t>(words.size()) < 700; ++n) {
    const std::string word = "f" + std::to_string(n);
    const int64_t home = hash(word) & (kCapacity - 1);
    if (home >= 16 && home < 900) words.push_back(word);
  }
  HashSet s = initHashSet(kCapacity);
  testing::ReferenceSet model(kCapacity);
  for (const std::string& word : words) {
    if (s.counter == 683) {
      ASSERT_EQ(capacity(s), kCapacity) << "the next word makes the set grow";
      ASSERT_EQ(filledSlots(s).front(), std::make_pair(int64_t{0}, w));
      ASSERT_EQ(s.data[kCapacity - 2].word.view(), x);
      ASSERT_EQ(s.data[kCapacity - 1].word.view(), y);
      ASSERT_FALSE(isFilled(s.data[kCapacity - 3].code));
    }
    incl(s, word);
    model.add(word);
  }
  ASSERT_EQ(capacity(s), 2 * kCapacity);
  EXPECT_EQ(filledSlots(s), model.slots());
  for (const std::string& word : words) EXPECT_GE(rawGetKnownHC(s, word, storedCodeOf(word)), 0) << word;
}

TEST(WordSet, GrowthPlacesAWrappingRunOfHundredsOfWordsAsThePlainModelDoes) {
  // Growth writes the words of the run that wraps round to slot 0 after
  // the others; this one is longer than a short run of well-spread codes,
  // but a small share of the slots. Half of its words go to the end of
  // the added half, the others to the end of the old slots, ahead of the
  // words that are still to be read there.
  constexpr int64_t kCapacity = 16384;
  const std::vector<std::string> wrapping = wordsHomedNearTheEnd(350, kCapacity);
  std::vector<std::string> words;
  for (int n = 0; words.size() < 11500; ++n) {
    if (n % 16 == 0 && static_cast<size_t>(n / 16) < wrapping.size()) words.push_back(wrapping[n / 16]);
    words.push_back("f" + std::to_string(n));
  }
  for (Route route : kRoutes) {
    SCOPED_TRACE(nameOf(route));
    HashSet s = initHashSet(kCapacity);
    testing::ReferenceSet model(kCapacity);
    const std::vector<std::string> beforeGrowth(words.begin(), words.begin() + 10923);
    addAlike(s, model, beforeGrowth, route);
    ASSERT_EQ(capacity(s), kCapacity) << "the next word makes the set grow";
    EXPECT_GT(wrappingRun(s), 400) << "the run should be longer than a few hundred";
    EXPECT_LT(wrappingRun(s), kCapacity / 16) << "but short enough to be written last in place";
    addAlike(s, model, {words.begin() + 10923, words.end()}, route);
    ASSERT_EQ(capacity(s), 2 * kCapacity);
    EXPECT_EQ(filledSlots(s), model.slots());
    for (const std::string& word : words) ASSERT_EQ(rawGetKnownHC(s, word, storedCodeOf(word)), model.lookUp(word));
  }
}

TEST(WordSet, EveryGrowthOfWellSpreadWordsPlacesThemAsThePlainModelDoes) {
  // Growth places most words in runs of 64 old slots and tests for words
  // written last only near the run that wraps round to slot 0; the slots
  // are compared right after every growth, many of which meet such a run.
  int growthsPastAWrappingRun = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    HashSet s = initHashSet(64);
    testing::ReferenceSet model(64);
    while (capacity(s) < (1 << 14)) {
      const std::string word = "r" + std::to_string(random());
      const int64_t before = capacity(s);
      const bool wraps = wrappingRun(s) > 0;
      incl(s, word);
      model.add(word);
      if (capacity(s) != before) {
        ASSERT_EQ(filledSlots(s), model.slots()) << "after growth to " << capacity(s);
        growthsPastAWrappingRun += wraps;
      }
    }
    EXPECT_FALSE(s.aids.has_value()) << "well-spread codes make no runs long enough to need the lookup aids";
  }
  EXPECT_GT(growthsPastAWrappingRun, 20) << "many growths should meet a run that wraps round";
}

TEST(WordSet, GrowthTestAtTheBoundaries) {
  struct Case {
    int64_t length, counter;
    bool grows;
  };
  const Case kCases[] = {
      {64, 42, false}, {64, 43, true},  {128, 85, false}, {128, 86, true},
      {8, 4, false},   {8, 5, true},    {4, 0, false},    {4, 1, true},
      {1, 0, true},    {int64_t{1} << 61, (int64_t{1} << 61) / 3 * 2, false},
  };
  for (const Case& c : kCases) EXPECT_EQ(mustRehash(c.length, c.counter), c.grows) << c.length << ", " << c.counter;
}

TEST(WordSet, CountsAndCapacitiesThatDoNotFitRaiseOverflow) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  EXPECT_STREQ(failureOf([] { mustRehash(int64_t{1} << 62, 1); }).name, "OverflowError");
  EXPECT_STREQ(failureOf([] { mustRehash(kMax, kMax / 2); }).name, "OverflowError");
  EXPECT_STREQ(failureOf([] { nextTry(kMax, kMax); }).name, "OverflowError");
  EXPECT_EQ(nextTry(63, 63), 0);
  EXPECT_EQ(nextTry(5, 63), 6);
}

TEST(WordSet, PowersOfTwo) {
  for (int64_t x : {int64_t{1}, int64_t{2}, int64_t{64}, int64_t{1} << 62}) EXPECT_TRUE(isPowerOfTwo(x)) << x;
  for (int64_t x : {int64_t{0}, int64_t{-1}, int64_t{-64}, int64_t{3}, int64_t{48},
                    std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    EXPECT_FALSE(isPowerOfTwo(x)) << x;
  }
}

TEST(WordSet, AFailedAssertionNamesItsConditionAndPosition) {
  struct Case {
    void (*body)();
    const char* condition;
    const char* procname;
  };
  const Case kCases[] = {
      {[] { initHashSet(48); }, "isPowerOfTwo(initialSize)", "init"},
      {[] { initHashSet(0); }, "isPowerOfTwo(initialSize)", "init"},
      {[] { mustRehash(64, 64); }, "length > counter", "mustRehash"},
  };
  for (const Case& c : kCases) {
    Failure failure = failureOf(c.body);
    EXPECT_STREQ(failure.name, "AssertionError");
    std::string condition = "`";
    condition += c.condition;
    condition += "` ";
    EXPECT_THAT(failure.msg, ::testing::AllOf(::testing::MatchesRegex("src/wordset/word_set\\.(cpp|h)\\([0-9]+, [0-9]+\\) `.*` "),
                                              ::testing::EndsWith(condition)));
    std::vector<std::string> procnames;
    for (const auto& entry : failure.trace) procnames.emplace_back(entry.procname);
    EXPECT_THAT(procnames, ::testing::IsSupersetOf({std::string(c.procname), "failedAssertImpl"s, "raiseAssert"s}));
  }
}

TEST(WordSetDeathTest, AFailedAssertionEndsTheRunWithTheReport) {
  EXPECT_EXIT(runtime::runReportingFailures([] { initHashSet(48); }), ::testing::ExitedWithCode(1),
              "Error: unhandled exception: src/wordset/word_set\\.cpp\\([0-9]+, [0-9]+\\) "
              "`isPowerOfTwo\\(initialSize\\)`  \\[AssertionError\\]\n$");
  EXPECT_EXIT(runtime::runReportingFailures([] { mustRehash(4, 5); }), ::testing::ExitedWithCode(1),
              "`length > counter`  \\[AssertionError\\]\n$");
}

}  // namespace
}  // namespace monowords::wordset

namespace monowords::wordset {
namespace {

std::vector<std::string> markedWordsInSlotOrder(const HashSet& s) {
  std::vector<std::string> words;
  forEachMarkedWord(s, [&](std::string_view word) { words.emplace_back(word); });
  return words;
}

bool endsInDigitSeven(std::string_view word) { return !word.empty() && word.back() == '7'; }

TEST(WordSet, MarkedWordsComeInSlotOrderThroughGrowthAndRewrites) {
  HashSet s = initHashSet(64);
  std::vector<std::string> words;
  for (int n = 0; n < 5000; ++n) words.push_back("w" + std::to_string(n));
  std::vector<KnownWord> known;
  for (const std::string& word : words) known.push_back({word, storedCodeOf(word), false, endsInDigitSeven(word)});
  inclKnown(s, known);
  std::vector<std::string> expected;
  for (const std::string& word : wordsInSlotOrder(s)) {
    if (endsInDigitSeven(word)) expected.push_back(word);
  }
  ASSERT_EQ(expected.size(), 500u);
  EXPECT_EQ(markedWordsInSlotOrder(s), expected);

  // A slot written again takes the mark of its new word, the last slot included.
  const int64_t last = s.data.size() - 1;
  rawInsert(s, s.data, s.words.store("z7").withMark(true), storedCodeOf("z7"), last);
  EXPECT_EQ(markedWordsInSlotOrder(s).back(), "z7");
  rawInsert(s, s.data, s.words.store("z8").withMark(false), storedCodeOf("z8"), last);
  EXPECT_EQ(markedWordsInSlotOrder(s), expected);
}

TEST(WordSet, WordsWrittenOverFilledSlotsAreFoundOnceTheAidsAreKept) {
  // Only a raw insertion writes over a filled slot. Over a near word of a
  // crowded code, or over the first far word of its code, with a word of
  // that code or of another, every word the set holds afterwards is found
  // in its slot, and the word written over is gone.
  constexpr int64_t kCapacity = 1024;
  const std::vector<std::string> crowd = wordsOfOneCode(41, stateWithHome(100, kCapacity));
  const HashCode code = storedCodeOf(crowd[0]);
  struct Case {
    int64_t overwritten;  // slots from home
    std::string word;
  };
  for (const Case& c : {Case{1, crowd.back()}, Case{kNearSlots, crowd.back()}, Case{kNearSlots, "stranger"},
                        Case{3, "stranger"}}) {
    SCOPED_TRACE(c.word + " written over the word " + std::to_string(c.overwritten) + " slots from home");
    HashSet s = initHashSet(kCapacity);
    for (size_t k = 0; k + 1 < crowd.size(); ++k) incl(s, crowd[k]);
    keepAids(s);
    ASSERT_TRUE(s.aids.has_value());
    // Every lookup among the crowd once, so that the set has met it.
    for (size_t k = 0; k + 1 < crowd.size(); ++k) ASSERT_EQ(rawGetKnownHC(s, crowd[k], code), 100 + int64_t(k));
    const HashCode newCode = storedCodeOf(c.word);
    rawInsert(s, s.data, s.words.store(c.word), newCode, 100 + c.overwritten);
    if (newCode == code) {
      EXPECT_EQ(rawGetKnownHC(s, c.word, newCode), 100 + c.overwritten);
    }
    EXPECT_LT(rawGetKnownHC(s, crowd[c.overwritten], code), 0);
    for (size_t k = 0; k + 1 < crowd.size(); ++k) {
      if (int64_t(k) != c.overwritten) {
        EXPECT_EQ(rawGetKnownHC(s, crowd[k], code), 100 + int64_t(k)) << crowd[k];
      }
    }
  }
}

}  // namespace
}  // namespace monowords::wordset
