#include "wordphase/word_collector.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "monotone.h"
#include "runtime/frames.h"
#include "support/reference_route.h"
#include "support/runnable_kernels.h"
#include "text/split.h"
#include "wordset/word_set.h"

namespace monowords::wordphase {
namespace {

// Slot by slot: index and word of every filled slot.
std::vector<std::pair<int64_t, std::string>> slotsOf(const wordset::HashSet& s) {
  std::vector<std::pair<int64_t, std::string>> filled;
  for (int64_t i = 0; i < s.data.size(); ++i) {
    if (wordset::isFilled(s.data[i].code)) filled.emplace_back(i, s.data[i].word.view());
  }
  return filled;
}

// The set as one plain incl per token, in text order, would leave it.
std::vector<std::pair<int64_t, std::string>> referenceSlots(const std::vector<std::string>& texts) {
  return testing::referenceWordSet(texts).slots();
}

// The routines of every path the processor runs.
const std::vector<const WordPhaseKernels*> kPaths = testing::runnableKernelPaths();

std::vector<std::pair<int64_t, std::string>> collectedSlots(const std::vector<std::string>& texts,
                                                            const WordPhaseKernels& kernels = *kPaths[0]) {
  wordset::HashSet words = wordset::initHashSet(64);
  int64_t textBytes = 0;
  for (const std::string& text : texts) textBytes += static_cast<int64_t>(text.size());
  WordCollector collector(words, textBytes, nullptr, kernels);
  for (const std::string& text : texts) collector.addText(text);
  return slotsOf(words);
}

// Tokens from a small vocabulary in mixed case, some long, some non-ASCII,
// with repeats near and far, and runs of separators.
std::string generatedText(uint32_t seed, int tokens) {
  const std::vector<std::string> vocabulary = {
      "", "a", "B", "abc", "ABC", "Abc", "zoo", "moo", "bee", "almost", "ALMOST",
      "caf\xc3\xa9", "CAF\xc3\x89", "\xd0\x96\xd0\xa3\xd0\x9a", "\xe2\x84\xaa", "\xc4\xb0",
      "exactly15bytes!", "exactly16bytes!!", "a-word-of-31-bytes-is-long-too!",
      "a-word-of-thirty-two-bytes-long!", "\xff\x80", "\xc3", "tail\xe2\x82"};
  std::string text;
  for (int i = 0; i < tokens; ++i) {
    seed = seed * 1664525 + 1013904223;
    std::string token = vocabulary[(seed >> 8) % vocabulary.size()];
    if ((seed >> 20) % 5 == 0) token += std::to_string((seed >> 4) % 3000);
    text += token;
    text += " \t\n\v\f\r"[(seed >> 24) % 6];
  }
  return text;
}

TEST(WordCollector, FillsTheSetSlotBySlotAsOneInclPerTokenWould) {
  for (const WordPhaseKernels* path : kPaths) {
    for (int tokens : {0, 1, 63, 64, 65, 200, 5000, 40000}) {
      std::vector<std::string> texts = {generatedText(static_cast<uint32_t>(tokens), tokens)};
      EXPECT_EQ(collectedSlots(texts, *path), referenceSlots(texts)) << tokens << " tokens, " << path->name;
    }
  }
}

TEST(WordCollector, ATextThatStaysWithTheSetLendsItsLowercaseTokensAndNothingElse) {
  // Words that lowercasing leaves alone refer into the text; the others, and
  // every word of a text that stays only while collecting, are copies.
  const std::string text = generatedText(11, 20000) + " plain Mixed UPPER lower caf\xc3\xa9 CAF\xc3\x89 " +
                           std::string(text::WindowedSplit::kWindowBytes + 7, 'q');
  const std::vector<std::string> texts = {text};
  for (const auto stays : {WordCollector::TextStays::whileCollecting, WordCollector::TextStays::whileTheSetLives}) {
    wordset::HashSet words = wordset::initHashSet(64);
    WordCollector collector(words, static_cast<int64_t>(text.size()), nullptr);
    collector.addText(text, stays);
    EXPECT_EQ(slotsOf(words), referenceSlots(texts));
    size_t referred = 0;
    bool accentedReferred = false;
    for (const wordset::Slot& slot : words.data) {
      if (!wordset::isFilled(slot.code)) continue;
      const std::string_view word = slot.word.view();
      const bool inText = word.data() >= text.data() && word.data() < text.data() + text.size();
      if (!inText) continue;
      ++referred;
      accentedReferred |= word == "caf\xc3\xa9";
      EXPECT_EQ(stays, WordCollector::TextStays::whileTheSetLives) << word;
      // The bytes referred to are the token's own, at a token's start.
      const size_t at = static_cast<size_t>(word.data() - text.data());
      EXPECT_TRUE(at == 0 || std::string_view(" \t\n\v\f\r").find(text[at - 1]) != std::string_view::npos) << word;
      EXPECT_EQ(text.substr(at, word.size()), word);
    }
    if (stays == WordCollector::TextStays::whileTheSetLives) {
      EXPECT_GT(referred, 100u);
      // Lowercase letters beyond ASCII are left alone by lowercasing too.
      EXPECT_TRUE(accentedReferred);
    }
  }
}

TEST(WordCollector, TokensLongerThanAWindowAndRunsOfSeparatorsAcrossWindows) {
  // Long tokens, again in other case, runs of separators longer than a
  // window, and the empty word arriving only after many other words.
  const size_t window = text::WindowedSplit::kWindowBytes;
  std::string text = generatedText(5, 3000);
  for (char& byte : text) {
    if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r') byte = ' ';
  }
  text = "x" + text.substr(0, text.size() - 1);  // no empty token yet
  const std::string longToken = std::string(window + 100, 'L') + "\xc3\x89";
  std::string lower = longToken;
  for (char& byte : lower) byte = byte == 'L' ? 'l' : byte;
  text += " " + longToken + std::string(2 * window + 3, '\n') + lower + " " + longToken + " " + generatedText(6, 3000);
  text += std::string(3 * window, 'w');
  for (const WordPhaseKernels* path : kPaths) {
    const std::vector<std::string> texts = {text, longToken, std::string(window, ' ')};
    EXPECT_EQ(collectedSlots(texts, *path), referenceSlots(texts)) << path->name;
  }
}

TEST(WordCollector, KeepsTextOrderAcrossTexts) {
  const std::vector<std::string> texts = {"b", "abc", "", "ABC b", generatedText(7, 3000),
                                          generatedText(8, 3000)};
  EXPECT_EQ(collectedSlots(texts), referenceSlots(texts));
  const std::vector<std::string> swapped = {"abc", "b"};
  EXPECT_EQ(collectedSlots(swapped), referenceSlots(swapped));
  EXPECT_NE(collectedSlots(swapped), collectedSlots({"b", "abc"}));
}

TEST(WordCollector, ATextThatHardlyRepeatsItselfStillFillsTheSetExactly) {
  // Many distinct tokens first (the memo finds nothing, rests, and is tried
  // again more than once), then repeats of them in other case, then distinct
  // tokens again.
  std::string text;
  auto add = [&text](char first, int number, char separator) {
    text += first;
    text += std::to_string(number);
    text += separator;
  };
  for (int i = 0; i < 400000; ++i) add('w', i * 7, '\n');
  for (int i = 0; i < 30000; ++i) add('W', (i * 13) % 30000 * 7, ' ');
  for (int i = 0; i < 5000; ++i) add('v', i, '\t');
  const std::vector<std::string> texts = {text};
  for (const WordPhaseKernels* path : kPaths) {
    EXPECT_EQ(collectedSlots(texts, *path), referenceSlots(texts)) << path->name;
  }
}

TEST(WordCollector, ClusteredTokensFillTheSetAsOneInclPerTokenWould) {
  // Eight-digit numbers and clock times, whose codes share their low bits
  // and fill long runs of slots; each comes twice, the second time in
  // another order and some in upper case, so the memo sees repeats.
  std::string text;
  for (int n = 0; n < 3000; ++n) text += std::to_string(10000000 + n) + "\n";
  for (int n = 0; n < 3000; ++n) {
    char time[32];
    const char* format = n % 3 == 0 ? "%02dH%02dM%02dS " : "%02dh%02dm%02ds ";
    std::snprintf(time, sizeof time, format, n / 3600, n / 60 % 60, n % 60);
    text += time;
  }
  for (int n = 2999; n >= 0; n -= 7) text += std::to_string(10000000 + n) + "\t";
  const std::vector<std::string> texts = {text, text};
  EXPECT_EQ(collectedSlots(texts), referenceSlots(texts));
}

TEST(WordCollector, MarksEachNewWordWithTheAnswerOfTheMarkFunction) {
  const std::vector<std::string> texts = {generatedText(11, 20000)};
  wordset::HashSet words = wordset::initHashSet(64);
  WordCollector collector(words, 0, &markMonotonePadded);
  for (const std::string& text : texts) collector.addText(text);
  std::vector<std::string> marked;
  wordset::forEachMarkedWord(words, [&](std::string_view word) { marked.emplace_back(word); });
  std::vector<std::string> expected;
  for (const auto& [slot, word] : referenceSlots(texts)) {
    if (isMonotone(word)) expected.push_back(word);
  }
  EXPECT_EQ(marked, expected);
  EXPECT_FALSE(expected.empty());
  EXPECT_LT(expected.size(), referenceSlots(texts).size());
}

// The words of a window are marked in the caller's own frame, before any
// of them is added: the frames the collector runs substr, toLower and hash
// in are gone by then, and so are they all once the text is added. Every
// new word is among the marked ones, and is stored with its mark.
const runtime::Frame* gCallerFrame = nullptr;
std::set<std::string> gMarkedWords;
void markOddLengths(const std::string_view* words, size_t count, bool* marks) {
  EXPECT_EQ(runtime::frameHead, gCallerFrame);
  for (size_t i = 0; i < count; ++i) {
    gMarkedWords.emplace(words[i]);
    marks[i] = words[i].size() % 2 == 1;
  }
}

TEST(WordCollector, MarksTheWordsOfAWindowInTheCallersFrame) {
  MW_FRAME("caller");
  gCallerFrame = runtime::frameHead;
  for (const WordPhaseKernels* path : kPaths) {
    gMarkedWords.clear();
    wordset::HashSet words = wordset::initHashSet(64);
    WordCollector collector(words, 0, &markOddLengths, *path);
    collector.addText(generatedText(3, 5000));
    EXPECT_EQ(runtime::frameHead, gCallerFrame);
    std::vector<std::string> marked;
    wordset::forEachMarkedWord(words, [&](std::string_view word) { marked.emplace_back(word); });
    std::vector<std::string> expected;
    for (const auto& [slot, word] : slotsOf(words)) {
      EXPECT_TRUE(gMarkedWords.count(word)) << word;
      if (word.size() % 2 == 1) expected.push_back(word);
    }
    EXPECT_EQ(marked, expected);
    EXPECT_FALSE(expected.empty());
  }
}

TEST(WordCollector, TokensAtTheVeryEndOfATextAreReadWithinIt) {
  // The last token of each text ends where the text ends, which the memo
  // reads without looking past it (the sanitizers would see it).
  for (const WordPhaseKernels* path : kPaths) {
    for (size_t length = 1; length < 40; ++length) {
      const std::string word(length, 'w');
      const std::string capitals(length, 'W');
      const std::vector<std::string> texts = {word, "x " + word, word + " " + word, capitals + "  " + word + "\n",
                                              "\xc3\x89 " + capitals};
      EXPECT_EQ(collectedSlots(texts, *path), referenceSlots(texts)) << length;
    }
  }
}

}  // namespace
}  // namespace monowords::wordphase
