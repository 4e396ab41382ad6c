#include "runtime/file_text.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/failure.h"

namespace monowords::runtime {
namespace {

TEST(FileText, KeepsEveryAppendedByteAcrossGrowth) {
  FileText text;
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    std::string piece(static_cast<size_t>(i * 7 % 4001), static_cast<char>(i));
    text.append(piece);
    expected += piece;
  }
  EXPECT_EQ(text.view(), expected);
  EXPECT_EQ(text.size(), static_cast<int64_t>(expected.size()));
}

TEST(FileText, TailIsFilledThenCommittedInPart) {
  FileText text(3);
  text.data()[0] = 'a';
  text.data()[1] = 'b';
  text.data()[2] = 'c';
  char* room = text.tail(4000);
  room[0] = 'd';
  room[1] = '\0';
  text.commit(2);
  EXPECT_EQ(text.view(), std::string_view("abcd\0", 5));
  text.shrink(1);
  EXPECT_EQ(text.view(), "a");
}

TEST(FileText, RefusesToShrinkBeyondItsSizeOrCommitBeyondItsRoom) {
  FileText text(4);
  EXPECT_THROW(text.shrink(5), Failure);
  EXPECT_THROW(text.shrink(-1), Failure);
  text.tail(10);
  EXPECT_THROW(text.commit(100), Failure);
  EXPECT_EQ(text.size(), 4);
}

}  // namespace
}  // namespace monowords::runtime
