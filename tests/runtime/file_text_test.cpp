/*
 * Holds a growable byte text against plain strings built alongside it, through small sizes that
 * share pages and large ones on pages of their own. Bytes get in by append, by writing through
 * data(), or by asking tail for room and then committing what was filled. The size sweeps sit on
 * both sides of the limits where storage changes, since growing, shrinking, releasing spare room
 * and moving must all leave the bytes as they were.
 */
#include "runtime/file_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "runtime/failure.h"
#include "runtime/page_memory.h"
#include "runtime/shared_text_room.h"

namespace monowords::runtime {
namespace {

TEST(FileText, KeepsEveryAppendedByteAcrossGrowth) {
  FileText text;
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    // Lengths run 0, 7, 14 and so on up to 2093, so the first append is empty and the total
    // reaches 313950 bytes.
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
  // Asking for room leaves the size at 3; only commit(2) makes it 5, and the other 3998 bytes stay
  // outside the text. The committed zero byte counts as content, hence the explicit length in the
  // comparison.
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
  // The refused calls, and the room asked for but not committed, must leave the size untouched.
  EXPECT_EQ(text.size(), 4);
}

std::string patterned(size_t size, int seed) {
  std::string bytes(size, '\0');
  // As 131 is odd, 256 neighbouring bytes are all different, so lost or slightly shifted bytes
  // show up. Seed 3 gives 3, 134, 9.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + static_cast<size_t>(seed)) & 0xFF);
  return bytes;
}

TEST(FileText, SmallTextsShareTheirPages) {
  // A thousand one-byte texts, as from a thousand one-byte files: on pages
  // of their own they would take a thousand pages.
  std::vector<FileText> texts;
  std::set<uintptr_t> pages;
  for (int i = 0; i < 1000; ++i) {
    texts.emplace_back(1);
    texts.back().data()[0] = static_cast<char>(i);
    // Dividing the address by the page size gives the page's number, and the set keeps each once.
    // A thousand bytes in a row cross at most one page boundary, hence the limit of two.
    pages.insert(reinterpret_cast<uintptr_t>(texts.back().data()) / pageSize());
  }
  EXPECT_LE(pages.size(), 2u);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(texts[i].view(), std::string(1, static_cast<char>(i)));
}

TEST(FileText, TextsGrownSideBySideKeepTheirBytesFromSharedToOwnPages) {
  // Two texts growing in turns, so that neither stays the last in its
  // block, from a few bytes to past the shared limit and into huge pages.
  FileText first;
  FileText second;
  std::string expectedFirst;
  std::string expectedSecond;
  for (int i = 0; expectedFirst.size() < (size_t{5} << 20); ++i) {
    // The remainder is taken before the 1 is added: rounds 0, 1 and 61 give 1, 998 and 818 bytes,
    // and no piece is empty.
    const std::string piece = patterned(static_cast<size_t>(1 + i * 997 % 60000), i);
    first.append(piece);
    expectedFirst += piece;
    if (i % 3 == 0) {
      second.append(piece.substr(0, 100));
      expectedSecond += piece.substr(0, 100);
    }
    // Compared after every piece, so a failure names the growth step that lost bytes.
    ASSERT_EQ(first.view(), expectedFirst) << "after " << i + 1 << " pieces";
  }
  EXPECT_EQ(second.view(), expectedSecond);
}

TEST(FileText, ReleasingSpareRoomKeepsTheBytesAndLetsTheNextTextFollow) {
  const size_t kSizes[] = {0, 1, 3999, 4001, kSharedTextLimit, kSharedTextLimit + 1, 300000,
                          (size_t{2} << 20) + 4001, (size_t{7} << 20) + 4001};
  for (size_t size : kSizes) {
    FileText text;
    const std::string content = patterned(size, 3);
    // Chunk by chunk, as a stream without a size is read.
    for (size_t at = 0; at <= size; at += 4000) {
      // The last round may commit nothing: size 0 takes one round of 0 bytes, 4001 takes 4000 then
      // 1, and 300000 ends with an empty 76th round, like a read that meets the end of a stream.
      const size_t count = std::min<size_t>(4000, size - at);
      std::memcpy(text.tail(4000), content.data() + at, count);
      text.commit(static_cast<int64_t>(count));
    }
    text.releaseSpareRoom();
    EXPECT_EQ(text.view(), content) << size << " bytes";
    FileText next(1);
    if (size > 0 && size <= kSharedTextLimit) {
      // For a shared size, the next text starts right at this one's end only if the spare room was
      // given back. The append below then finds that byte taken and must still keep both the old
      // content and the new byte.
      EXPECT_EQ(next.data(), text.data() + size) << size << " bytes: the spare room was kept";
    }
    text.append("+");
    EXPECT_EQ(text.view(), content + "+") << size << " bytes";
  }
}

TEST(FileText, AShrunkLargeTextKeepsItsBytes) {
  const std::string content = patterned(3 << 20, 5);
  FileText text(static_cast<int64_t>(content.size()));
  std::memcpy(text.data(), content.data(), content.size());
  // Sizes only go down, as each shrink starts from the previous result, from 3 MiB to just above
  // the shared limit, onto it, and far below.
  for (size_t size : {size_t{2} << 20, kSharedTextLimit + 1, kSharedTextLimit, size_t{10}}) {
    text.shrink(static_cast<int64_t>(size));
    text.releaseSpareRoom();
    EXPECT_EQ(text.view(), content.substr(0, size)) << size << " bytes";
  }
}

TEST(FileText, MovingHandsTheBytesOverAndLeavesAnEmptyText) {
  for (int64_t size : {int64_t{5}, int64_t{1} << 20}) {
    FileText text(size);
    text.data()[0] = 'x';
    const char* bytes = text.data();
    FileText moved(std::move(text));
    // The same address shows that the bytes were handed over, not copied, so a pointer taken
    // before the move still reaches them.
    EXPECT_EQ(moved.data(), bytes);
    EXPECT_EQ(moved.size(), size);
    EXPECT_EQ(text.size(), 0);
    EXPECT_EQ(text.view(), "");
    FileText assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.data(), bytes);
    EXPECT_EQ(moved.size(), 0);
  }
}

}  // namespace
}  // namespace monowords::runtime
