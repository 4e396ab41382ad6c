/*
 * Checks the lowercase mapping tables and the two lookups over them, toLower and toLowerDirect.
 * The first tests pin the tables' sizes, chosen records, value span and ordering, which the binary
 * search relies on. The search is then tried on a small table of its own, and the mapping on named
 * code points and over all of Unicode. Last, toLowerDirect is held to toLower, so the earlier
 * checks of toLower carry over to it.
 */
#include "text/lower_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace monowords::text {
namespace {

constexpr int32_t kLastUnicode = 0x10FFFF;

TEST(LowerTables, HaveTheStatedSizeAndVersion) {
  EXPECT_EQ(std::string_view(kUnicodeVersion), "12.1.0");
  // 45 range records of three values make 135, and 610 singlet records of two values make 1220.
  EXPECT_EQ(std::size(toLowerRanges), 135u);
  EXPECT_EQ(std::size(toLowerSinglets), 1220u);
  EXPECT_EQ(kRangeRecords, 45);
  EXPECT_EQ(kSingletRecords, 610);
  int64_t inRanges = 0;
  for (int64_t p = 0; p < std::ssize(toLowerRanges); p += kRangeStride) {
    // Both ends of a range belong to it, hence the added one. The 738 code points counted here and
    // the 610 singlets give the 1348 mapped code points that the whole-space test expects.
    inRanges += toLowerRanges[p + 1] - toLowerRanges[p] + 1;
  }
  EXPECT_EQ(inRanges, 738);
}

TEST(LowerTables, HoldTheTellingRecords) {
  struct RangeRow {
    int64_t index;  // record number, negative from the end
    int64_t first, last, stored;
  };
  // The third value is the delta plus 500: 0x41 lowercases to 0x61, a delta of 32, stored as 532.
  // Index -1 picks record 44, which starts at element 132.
  const RangeRow kRanges[] = {{0, 0x41, 0x5A, 532}, {-1, 0x1E900, 0x1E921, 534}};
  for (const RangeRow& row : kRanges) {
    int64_t p = (row.index < 0 ? kRangeRecords + row.index : row.index) * kRangeStride;
    EXPECT_EQ(toLowerRanges[p], row.first);
    EXPECT_EQ(toLowerRanges[p + 1], row.last);
    EXPECT_EQ(toLowerRanges[p + 2], row.stored);
  }
  EXPECT_EQ(toLowerSinglets[0], 0x100);
  EXPECT_EQ(toLowerSinglets[1], 501);
  EXPECT_EQ(toLowerSinglets[std::size(toLowerSinglets) - 2], 0xA7C6);
  EXPECT_EQ(toLowerSinglets[std::size(toLowerSinglets) - 1], -34884);

  // Sets of whole records let the rows below be looked up without fixing their positions.
  std::set<std::vector<int64_t>> ranges, singlets;
  for (int64_t p = 0; p < std::ssize(toLowerRanges); p += kRangeStride) {
    ranges.insert({toLowerRanges[p], toLowerRanges[p + 1], toLowerRanges[p + 2]});
  }
  for (int64_t p = 0; p < std::ssize(toLowerSinglets); p += kSingletStride) {
    singlets.insert({toLowerSinglets[p], toLowerSinglets[p + 1]});
  }
  const std::vector<int64_t> kTellingRanges[] = {
      {0x3FD, 0x3FF, 370}, {0x13A0, 0x13EF, 39364}, {0x1C90, 0x1CBA, -2508},
      {0x1CBD, 0x1CBF, -2508}, {0x2C7E, 0x2C7F, -10315}};
  for (const auto& row : kTellingRanges) EXPECT_TRUE(ranges.count(row)) << row[0];
  const std::vector<int64_t> kTellingSinglets[] = {
      {0x130, 301}, {0x23A, 11295}, {0xA7AB, -41819}};
  for (const auto& row : kTellingSinglets) EXPECT_TRUE(singlets.count(row)) << row[0];
}

// The stored values of both tables; deltas run from -42319 to +38864.
TEST(LowerTables, StoredValuesSpanTheStatedDeltas) {
  // The limits start inverted so that the first stored value replaces both. Taking 500 from the
  // expected extremes gives the deltas, as in 39364 - 500 = 38864.
  int64_t lowest = INT64_MAX, highest = INT64_MIN;
  for (int64_t p = 2; p < std::ssize(toLowerRanges); p += kRangeStride) {
    lowest = std::min(lowest, toLowerRanges[p]);
    highest = std::max(highest, toLowerRanges[p]);
  }
  for (int64_t p = 1; p < std::ssize(toLowerSinglets); p += kSingletStride) {
    lowest = std::min(lowest, toLowerSinglets[p]);
    highest = std::max(highest, toLowerSinglets[p]);
  }
  EXPECT_EQ(lowest, -41819);
  EXPECT_EQ(highest, 39364);
}

TEST(LowerTables, RecordsAreSortedDisjointAndMaximal) {
  for (int64_t p = 0; p < std::ssize(toLowerRanges); p += kRangeStride) {
    EXPECT_GE(toLowerRanges[p + 1] - toLowerRanges[p], 1) << "a range covers two or more";
    if (p > 0) {
      // The element compared with is the last code point of the previous range.
      EXPECT_GT(toLowerRanges[p], toLowerRanges[p - kRangeStride + 1]) << "no overlap";
    }
  }
  for (int64_t p = 0; p < std::ssize(toLowerSinglets); p += kSingletStride) {
    int64_t c = toLowerSinglets[p];
    if (p > 0) {
      int64_t previous = toLowerSinglets[p - kSingletStride];
      EXPECT_GT(c, previous);
      // Neighbouring code points with equal deltas would belong in one range, so two such singlets
      // mean that a range was split. The element at p - 1 is the previous record's stored value.
      if (c == previous + 1) {
        EXPECT_NE(toLowerSinglets[p + 1], toLowerSinglets[p - 1]) << "adjacent equal deltas at " << c;
      }
    }
    // The search looks only at where ranges start, so a hit may still end below c; the comparison
    // with the range's last code point decides membership.
    int64_t r = binarySearch(static_cast<int32_t>(c), toLowerRanges, kRangeRecords, kRangeStride);
    EXPECT_FALSE(r != -1 && c <= toLowerRanges[r + 1]) << "in both tables: " << c;
  }
}

TEST(BinarySearch, FindsTheLastRecordAtOrBelowTheKey) {
  const int64_t table[] = {10, 1, 20, 2, 30, 3};
  struct Case {
    int32_t c;
    int64_t records;
    int64_t expected;
  };
  // The result is an element offset, not a record number: key 20 finds the second record and gives
  // 2. A key below the first record, or a count of zero, gives -1. Key 35 with two records gives
  // 2, because the third record is outside the searched part.
  const Case kCases[] = {{9, 3, -1},  {10, 3, 0}, {19, 3, 0}, {20, 3, 2},  {29, 3, 2},
                         {30, 3, 4},  {99, 3, 4}, {-5, 3, -1}, {10, 1, 0}, {5, 1, -1},
                         {50, 1, 0},  {10, 0, -1}, {35, 2, 2}};
  for (const Case& c : kCases) {
    EXPECT_EQ(binarySearch(c.c, table, c.records, 2), c.expected) << c.c << " in " << c.records;
  }
}

TEST(ToLowerCodePoint, MapsTheNamedCases) {
  struct Case {
    int32_t c;
    int32_t lower;
  };
  // Besides ordinary pairs, the list holds neighbours just outside a range, such as 0x5B, and the
  // gap at 0x1CBB between two ranges of equal delta. 0x2160 and 0x24B6 must stay as they are,
  // although Unicode has small forms of both.
  const Case kCases[] = {
      {0x0000, 0x0000},   {0x0041, 0x0061},   {0x005A, 0x007A},   {0x005B, 0x005B},
      {0x00D7, 0x00D7},   {0x0061, 0x0061},   {0x00FF, 0x00FF},   {0x0101, 0x0101},
      {0x03C3, 0x03C3},   {0x0100, 0x0101},   {0x0178, 0x00FF},   {0x0130, 0x0069},
      {0x01C4, 0x01C6},   {0x01C5, 0x01C6},   {0x03A3, 0x03C3},   {0x03F4, 0x03B8},
      {0x1E9E, 0x00DF},   {0x2126, 0x03C9},   {0x212A, 0x006B},   {0x212B, 0x00E5},
      {0x1C90, 0x10D0},   {0x1CBF, 0x10FF},   {0x1CBB, 0x1CBB},   {0x13A0, 0xAB70},
      {0x13F0, 0x13F8},   {0xA7C6, 0x1D8E},   {0xA7C7, 0xA7C7},   {0xA7F5, 0xA7F5},
      {0x2C2F, 0x2C2F},   {0xA7C0, 0xA7C0},   {0x10570, 0x10570}, {0x1C89, 0x1C89},
      {0x10D50, 0x10D50}, {0x2160, 0x2160},   {0x24B6, 0x24B6},   {0x10400, 0x10428},
      {0x1E900, 0x1E922}, {0x1E921, 0x1E943}, {0x1E922, 0x1E922}, {0x10FFFF, 0x10FFFF},
      {0x7FFFFFFF, 0x7FFFFFFF},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(toLower(c.c), c.lower) << std::hex << c.c;
    EXPECT_EQ(toLowerDirect(c.c), c.lower) << std::hex << c.c;
  }
}

// Length in UTF-8 bytes; four is enough for the Unicode code points passed here.
int encodedLength(int32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

TEST(ToLowerCodePoint, HoldsItsPropertiesOverTheWholeCodeSpace) {
  // 0x023A and 0x023E grow from two bytes to three; the others shrink, 0x212A from three bytes to
  // one.
  const std::set<int32_t> kLengthChanging = {
      0x023A, 0x023E, 0x0130, 0x212A, 0x1E9E, 0x2126, 0x212B, 0x2C62, 0x2C64,
      0x2C6D, 0x2C6E, 0x2C6F, 0x2C70, 0x2C7E, 0x2C7F, 0xA78D, 0xA7AA, 0xA7AB,
      0xA7AC, 0xA7AD, 0xA7AE, 0xA7B0, 0xA7B1, 0xA7B2, 0xA7C5};
  std::set<int32_t> lengthChanging;
  int64_t mapped = 0;
  for (int32_t c = 0; c <= kLastUnicode; ++c) {
    int32_t lower = toLower(c);
    if (lower == c) continue;
    ++mapped;
    // The bounds are 'a' and the image of the last range's end, 0x1E921 + 34 = 0x1E943.
    EXPECT_TRUE(lower >= 0x61 && lower <= 0x1E943) << std::hex << c;
    EXPECT_EQ(toLower(lower), lower) << "not idempotent at " << std::hex << c;
    if (encodedLength(lower) != encodedLength(c)) lengthChanging.insert(c);
  }
  EXPECT_EQ(mapped, 1348);
  EXPECT_EQ(lengthChanging, kLengthChanging);
}

TEST(ToLowerDirect, AgreesWithTheTableSearchEverywhere) {
  for (int32_t c = 0; c <= kLastUnicode; ++c) {
    ASSERT_EQ(toLowerDirect(c), toLower(c)) << std::hex << c;
  }
  // Beyond Unicode, up to the largest decodable value, in steps that are
  // prime to every block size, plus the limit of the direct table.
  for (int64_t c = kLastUnicode; c <= 0x7FFFFFFF; c += 65537) {
    auto code = static_cast<int32_t>(c);
    ASSERT_EQ(toLowerDirect(code), toLower(code)) << std::hex << c;
  }
  // Both sides of the direct table's limit are tried, since the stepped loop may miss them.
  for (int32_t c : {kLowerDirectLimit - 1, kLowerDirectLimit, 0x7FFFFFFE, 0x7FFFFFFF}) {
    EXPECT_EQ(toLowerDirect(c), toLower(c)) << std::hex << c;
  }
}

}  // namespace
}  // namespace monowords::text
