#include "wordset/word_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace monowords::wordset {
namespace {

TEST(WordArena, KeepsEveryWordExactlyAcrossLengthsAndBlocks) {
  // Lengths at the edges of the short copies (up to 3, 4 to 7, 8 to 16
  // bytes), around the one-byte length limit (127/128), the two-byte limit
  // (16383/16384, also where a word gets a block of its own) and past a block.
  const size_t kLengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 127, 128, 129, 300, 16383, 16384, 16385, 70000, 3, 0};
  WordArena arena;
  std::vector<std::string> words;
  std::vector<const char*> places;
  for (size_t length : kLengths) {
    std::string word(length, '\0');
    for (size_t i = 0; i < length; ++i) word[i] = static_cast<char>((i * 131 + length) % 256);
    words.push_back(word);
    places.push_back(arena.store(word));
  }
  // Fill several shared blocks so that earlier copies must stay where they are.
  for (int i = 0; i < 20000; ++i) arena.store("filler words");
  for (size_t k = 0; k < words.size(); ++k) EXPECT_EQ(WordArena::wordAt(places[k]), words[k]) << "length " << kLengths[k];
}

}  // namespace
}  // namespace monowords::wordset
