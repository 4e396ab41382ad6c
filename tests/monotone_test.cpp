#include "monotone.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "runtime/read_ahead.h"

namespace monowords {
namespace {

using namespace std::string_view_literals;

struct MonotoneCase {
  std::string_view word;
  bool monotone;
};

// The word at the start of a buffer readable for runtime::kReadAheadBytes
// bytes past its end, where the bytes after it are filler.
class PaddedWord {
 public:
  PaddedWord(std::string_view word, char filler) : bytes_(word.size() + runtime::kReadAheadBytes, filler) {
    std::copy(word.begin(), word.end(), bytes_.begin());
    length_ = word.size();
  }
  std::string_view view() const { return std::string_view(bytes_.data(), length_); }

 private:
  std::string bytes_;
  size_t length_ = 0;
};

// The padded test of one word.
bool isMonotonePadded(std::string_view word) {
  bool mark = false;
  markMonotonePadded(&word, 1, &mark);
  return mark;
}

// Both forms of the test give the same answer. The padded one sees the
// bytes past the word's end both as zeros, which make any last byte look
// like a decrease, and as 0xFF, which make any look like none.
void expectMonotone(std::string_view word, bool monotone) {
  EXPECT_EQ(isMonotone(word), monotone) << '"' << word << '"';
  for (const char filler : {'\0', '\xff'}) {
    const PaddedWord padded(word, filler);
    EXPECT_EQ(isMonotonePadded(padded.view()), monotone) << '"' << word << "\" padded with " << int{filler};
    // The same word among others in a batch, each answer in its own place.
    const PaddedWord falling("ba", filler);
    const PaddedWord rising("ab", filler);
    const std::string_view batch[3] = {falling.view(), padded.view(), rising.view()};
    bool marks[3] = {true, !monotone, false};
    markMonotonePadded(batch, 3, marks);
    EXPECT_EQ(marks[0], false);
    EXPECT_EQ(marks[1], monotone) << '"' << word << "\" marked in a batch, padded with " << int{filler};
    EXPECT_EQ(marks[2], true);
  }
}

TEST(IsMonotone, OnlyAStrictDecreaseBetweenNeighboursFails) {
  const MonotoneCase cases[] = {
      {""sv, true},          {"a"sv, true},       {"\xff"sv, true},      {"\0"sv, true},
      {"abc"sv, true},       {"aab"sv, true},     {"bee"sv, true},       {"moo"sv, true},
      {"0az"sv, true},       {"!09az"sv, true},   {"zz"sv, true},        {"ba"sv, false},
      {"abca"sv, false},     {"a-b"sv, false},    {"A"sv, true},         {"Ab"sv, true},
      {"aB"sv, false},       {"abcdefghijklmnopqrstuvwxyz"sv, true},
      {"abcdefghijklmnopqrstuvwxya"sv, false},
      // Bytes compare unsigned: a signed comparison would flip both of these.
      {"a\xe9"sv, true},     {"\xe9" "a"sv, false},
      // Every well-formed multi-byte sequence has a smaller byte after its lead.
      {"\xc3\xa9"sv, false}, {"caf\xc3\xa9"sv, false},
  };
  for (const auto& c : cases) expectMonotone(c.word, c.monotone);
}

TEST(IsMonotone, EveryOneByteWordPasses) {
  for (int byte = 0; byte < 256; ++byte) {
    char c = static_cast<char>(byte);
    EXPECT_TRUE(isMonotone(std::string_view(&c, 1))) << byte;
    EXPECT_TRUE(isMonotonePadded(PaddedWord(std::string_view(&c, 1), '\0').view())) << byte;
  }
}

TEST(IsMonotone, EveryTwoByteWordPassesExactlyWhenItsBytesDoNotDecrease) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const char word[2] = {static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(isMonotone(std::string_view(word, 2)), first <= second) << first << " " << second;
      const PaddedWord padded(std::string_view(word, 2), '\0');
      ASSERT_EQ(isMonotonePadded(padded.view()), first <= second) << first << " " << second;
    }
  }
}

// A word whose only pair that may decrease is the one at each place in
// turn, for every length on both sides of the padded test's blocks: zeros
// before the pair, 0xFF after it, which no byte decreases to. The pairs'
// bytes straddle the place where the top bit changes.
TEST(IsMonotone, APairDecidesWhereverItStandsInWordsOfEveryLength) {
  constexpr std::array<std::pair<unsigned char, unsigned char>, 8> kPairs = {{
      {0x80, 0x7F}, {0x7F, 0x80}, {0xFF, 0x00}, {0x00, 0xFF}, {0x41, 0x40}, {0x40, 0x41}, {0xFE, 0xFF}, {0x80, 0x80},
  }};
  for (size_t length = 2; length <= 40; ++length) {
    for (size_t at = 0; at + 1 < length; ++at) {
      for (const auto& [left, right] : kPairs) {
        std::string word(length, '\0');
        std::fill(word.begin() + static_cast<std::ptrdiff_t>(at) + 2, word.end(), '\xff');
        word[at] = static_cast<char>(left);
        word[at + 1] = static_cast<char>(right);
        SCOPED_TRACE(testing::Message() << "length " << length << ", pair at " << at << ": " << int{left} << " "
                                        << int{right});
        expectMonotone(word, left <= right);
      }
    }
  }
}

}  // namespace
}  // namespace monowords
