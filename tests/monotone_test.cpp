#include "monotone.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace monowords {
namespace {

using namespace std::string_view_literals;

struct MonotoneCase {
  std::string_view word;
  bool monotone;
};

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
  for (const auto& c : cases) {
    EXPECT_EQ(isMonotone(c.word), c.monotone) << '"' << c.word << '"';
  }
}

TEST(IsMonotone, EveryOneByteWordPasses) {
  for (int byte = 0; byte < 256; ++byte) {
    char c = static_cast<char>(byte);
    EXPECT_TRUE(isMonotone(std::string_view(&c, 1))) << byte;
  }
}

TEST(IsMonotone, EveryTwoByteWordPassesExactlyWhenItsBytesDoNotDecrease) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const char word[2] = {static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(isMonotone(std::string_view(word, 2)), first <= second) << first << " " << second;
    }
  }
}

}  // namespace
}  // namespace monowords
