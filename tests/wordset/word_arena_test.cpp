#include "wordset/word_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace monowords::wordset {
namespace {

// Lengths at the edges of the short copies (up to 3, 4 to 7, 8 to 16 bytes),
// where a word gets a block of its own (16 KiB), around the longest length a
// reference holds (32766/32767, where copies take their length in front) and
// past a block.
constexpr size_t kLengths[] = {0,   1,     2,     3,     4,     5,     7,     8,      9, 15, 16, 17, 127,
                               128, 16384, 16385, 32766, 32767, 32768, 70000, 200000, 3, 0};

std::string wordOfLength(size_t length) {
  std::string word(length, '\0');
  for (size_t i = 0; i < length; ++i) word[i] = static_cast<char>((i * 131 + length) % 256);
  return word;
}

TEST(WordArena, KeepsEveryCopyExactlyAcrossLengthsAndBlocks) {
  WordArena arena;
  std::vector<std::string> words;
  std::vector<StoredWord> stored;
  for (size_t length : kLengths) {
    words.push_back(wordOfLength(length));
    stored.push_back(arena.store(words.back()));
  }
  // Fill several shared blocks so that earlier copies must stay where they
  // are; the originals change, so a reference to them would show it.
  for (int i = 0; i < 20000; ++i) arena.store("filler words");
  for (std::string& word : words) {
    for (char& c : word) c = static_cast<char>(c ^ 0x5A);
  }
  for (size_t k = 0; k < words.size(); ++k) {
    std::string original = words[k];
    for (char& c : original) c = static_cast<char>(c ^ 0x5A);
    EXPECT_EQ(stored[k].view(), original) << "length " << kLengths[k];
  }
}

TEST(WordArena, KeptWordsReferToTheirBytesUnlessTooLong) {
  WordArena arena;
  for (size_t length : kLengths) {
    const std::string word = wordOfLength(length);
    const StoredWord kept = arena.keep(word);
    EXPECT_EQ(kept.view(), word) << "length " << length;
    const bool referred = kept.view().data() == word.data();
    EXPECT_EQ(referred, length < StoredWord::kLongWord) << "length " << length;
  }
}

TEST(WordArena, TheHintedBytesSpanTheWordOrALongWordsRecordStart) {
  WordArena arena;
  for (size_t length : kLengths) {
    const std::string word = wordOfLength(length);
    for (const StoredWord stored : {arena.store(word), arena.keep(word), arena.keep(word).withMark(true)}) {
      const std::string_view view = stored.view();
      if (length == 0 || length >= StoredWord::kLongWord) {
        EXPECT_EQ(stored.lastAddress(), stored.address()) << "length " << length;
      } else {
        EXPECT_EQ(stored.address(), view.data()) << "length " << length;
        EXPECT_EQ(stored.lastAddress(), view.data() + length - 1) << "length " << length;
      }
    }
  }
}

TEST(WordArena, TheMarkTravelsWithTheReferenceAndLeavesTheWordAlone) {
  WordArena arena;
  for (size_t length : {size_t{0}, size_t{5}, size_t{32767}}) {
    const std::string word = wordOfLength(length);
    const StoredWord plain = arena.store(word);
    const StoredWord marked = plain.withMark(true);
    EXPECT_FALSE(plain.hasMark());
    EXPECT_TRUE(marked.hasMark());
    EXPECT_FALSE(plain.withMark(false).hasMark());
    EXPECT_EQ(marked.view(), word) << "length " << length;
    EXPECT_EQ(marked.address(), plain.address());
  }
}

}  // namespace
}  // namespace monowords::wordset
