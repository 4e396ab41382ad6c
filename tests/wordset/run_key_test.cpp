#include "wordset/run_key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace monowords::wordset {
namespace {

using namespace std::string_literals;

TEST(RunKey, OneSecretServesTheWholeRun) {
  const RunKey first;
  const RunKey second;
  for (const std::string& word : {""s, "a"s, "abcdefgh"s, "abcdefghijklmnopq"s}) {
    EXPECT_EQ(first.ofBytes(word), second.ofBytes(word));
  }
  EXPECT_EQ(first.ofCode(314159265), second.ofCode(314159265));
}

TEST(RunKey, EveryByteAndTheLengthTakePart) {
  // Words that differ in one byte, in where a group ends, or only in
  // trailing NUL bytes, which the last group's padding would otherwise hide;
  // of 9 to 16 bytes, also in a byte that only one of two overlapping
  // groups holds.
  const std::string words[] = {""s,         "\0"s,        "\0\0"s,       "a"s,          "a\0"s,
                               "b"s,        "abcdefg"s,   "abcdefgh"s,   "abcdefgh\0"s, "abcdefgi"s,
                               "bbcdefgh"s, "abcdefghi"s, "abcdefghj"s,  std::string(16, 'x'), std::string(17, 'x'),
                               "abcdefghijkl"s, "abcdeXghijkl"s, "abcdefXhijkl"s, "abcdefghijklmnop"s,
                               "abcdefgXijklmnop"s, "abcdefghXjklmnop"s, std::string(15, 'x'), std::string(9, 'x')};
  const RunKey key;
  std::set<uint64_t> hashes;
  for (const std::string& word : words) hashes.insert(key.ofBytes(word));
  EXPECT_EQ(hashes.size(), std::size(words));
  std::set<uint64_t> codeHashes;
  for (HashCode code : {int64_t{1}, int64_t{2}, int64_t{1} << 32, int64_t{-1}, int64_t{314159265}}) {
    codeHashes.insert(key.ofCode(code));
  }
  EXPECT_EQ(codeHashes.size(), 5u);
}

}  // namespace
}  // namespace monowords::wordset
