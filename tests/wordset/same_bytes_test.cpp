#include "wordset/same_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace monowords::wordset {
namespace {

TEST(SameBytes, EveryByteAndTheLengthCount) {
  // Words of every length around the ways they are compared (byte by byte,
  // two overlapping groups, four, the library), each against copies that differ
  // in one byte, and against a copy one byte longer or shorter. The words
  // lie inside longer strings whose other bytes differ, so no byte outside
  // them may count.
  for (size_t length = 0; length <= 40; ++length) {
    const std::string outer = "<" + std::string(length, 'w') + ">";
    const std::string_view word(outer.data() + 1, length);
    const std::string same = "(" + std::string(length, 'w') + ")";
    EXPECT_TRUE(sameBytes(word, std::string_view(same.data() + 1, length))) << length;
    for (size_t at = 0; at < length; ++at) {
      std::string other(word);
      other[at] = '\x80';
      EXPECT_FALSE(sameBytes(word, other)) << length << " bytes, differing at " << at;
    }
    EXPECT_FALSE(sameBytes(word, std::string(length + 1, 'w'))) << length;
    if (length > 0) {
      EXPECT_FALSE(sameBytes(word, std::string(length - 1, 'w'))) << length;
    }
  }
}

}  // namespace
}  // namespace monowords::wordset
