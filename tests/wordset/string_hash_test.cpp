#include "wordset/string_hash.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/frames.h"
#include "wordset/reference_hash.h"

namespace monowords::wordset {
namespace {

using namespace std::string_literals;
using testing::referenceHash;

struct WorkedValue {
  std::string input;
  uint64_t hex;
  int64_t decimal;
  int64_t slotAt64;  // the home slot at capacity 64, before any zero replacement
};

// The published values, in both notations, and the slot each selects.
const WorkedValue kWorkedValues[] = {
    {"", 0x0000000000000000, 0, 0},
    {"a", 0x00000006CA2E9442, 29161854018, 2},
    {"b", 0x0000000700DB819B, 30079156635, 27},
    {"abc", 0x006CF406B6071F5B, 30667607145652059, 27},
    {"abcdefgh", 0x696118DA22857578, 7593377771884475768, 56},
    {"abcdefghij", 0xCCE9F31A9FF9A24A, -3681143924720033206, 10},
    {"hello world", 0xB69DFF18ED7EB699, -5287789904934291815, 25},
    {"\xFF\x80", 0x000047A5234E280A, 78774587500554, 10},
};

TEST(StringHash, GivesThePublishedValues) {
  for (const WorkedValue& c : kWorkedValues) {
    SCOPED_TRACE(c.input);
    HashCode code = hash(c.input);
    EXPECT_EQ(static_cast<uint64_t>(code), c.hex);
    EXPECT_EQ(code, c.decimal);
    EXPECT_EQ(code & 63, c.slotAt64);
  }
}

TEST(StringHash, MixAndFinishStepsOfTheOneByteWordA) {
  EXPECT_EQ(hashMix(0, 97), 0x18270);
  EXPECT_EQ(hashFinish(0x18270), 0x6CA2E9442);
}

TEST(StringHash, StepsShiftInZerosAndWrapOnNegativeCodes) {
  const uint64_t highBit = uint64_t{1} << 63;
  const int64_t negative = static_cast<int64_t>(highBit | 0x1234);
  EXPECT_EQ(static_cast<uint64_t>(hashMix(negative, 0)), testing::referenceMix(highBit | 0x1234, 0));
  EXPECT_EQ(static_cast<uint64_t>(hashMix(-1, 1)), 0u) << "(2^64 - 1) + 1 wraps to 0";
  EXPECT_EQ(static_cast<uint64_t>(hashFinish(negative)), testing::referenceFinish(highBit | 0x1234));
}

TEST(StringHash, SingleByteHashIsItsUnsignedValue) {
  EXPECT_EQ(hash(static_cast<unsigned char>(0)), 0);
  EXPECT_EQ(hash(static_cast<unsigned char>('a')), 97);
  EXPECT_EQ(hash(static_cast<unsigned char>(0xFF)), 255);
}

TEST(StringHash, GroupsEightBytesLittleEndianThenMixesTheRestOneByOne) {
  // 7 bytes: seven byte steps; 8: one word step; 9: one word step, one byte step.
  const std::string seven = "abcdefg", eight = "abcdefgh", nine = "abcdefghi";
  uint64_t h = 0;
  for (unsigned char byte : seven) h = testing::referenceMix(h, byte);
  EXPECT_EQ(hash(seven), static_cast<int64_t>(testing::referenceFinish(h)));

  const uint64_t group = 0x6867666564636261;  // "abcdefgh", first byte lowest
  EXPECT_EQ(hash(eight), static_cast<int64_t>(testing::referenceFinish(testing::referenceMix(0, group))));
  EXPECT_EQ(hash(nine), static_cast<int64_t>(testing::referenceFinish(
                            testing::referenceMix(testing::referenceMix(0, group), 'i'))));
}

TEST(StringHash, AgreesWithTheRulesAtEveryLengthAndByteValue) {
  std::string s;
  for (int length = 0; length <= 40; ++length) {
    EXPECT_EQ(hash(s), referenceHash(s)) << "length " << length;
    s += static_cast<char>(0x80 + length * 3);  // every byte above 0x7F
  }
  for (int byte = 0; byte < 256; ++byte) {
    std::string word = "abcdefgh" + std::string(1, static_cast<char>(byte));
    EXPECT_EQ(hash(word), referenceHash(word)) << "byte " << byte;
  }
}

TEST(StringHash, NulBytesInsideOrAtTheEndCountAndNothingBeyondIsRead) {
  EXPECT_NE(hash("a\0"s), hash("a"));
  EXPECT_NE(hash("a\0b"s), hash("ab"));
  EXPECT_NE(hash("abcdefgh\0"s), hash("abcdefgh"));
  // Mixing 0 into 0 gives 0, so leading NUL bytes leave no trace in the code;
  // the set tells such words apart by their bytes.
  EXPECT_EQ(hash("\0a"s), hash("a"));
  EXPECT_EQ(hash("\0"s), 0);
  // A view into a longer buffer hashes only its own bytes.
  const std::string longer = "abcdefghij";
  EXPECT_EQ(hash(std::string_view(longer).substr(0, 8)), hash("abcdefgh"));
}

// A batch that notes the frame it runs in, while it runs, and hashes each word.
const runtime::Frame* gCaller = nullptr;
std::string gBatchProcname;
bool gBatchUnderTheCaller = false;
int64_t gBatchLine = 0;
void hashEachNotingFrame(const std::string_view* words, size_t count, HashCode* codes) {
  gBatchProcname = runtime::frameHead->site->procname;
  gBatchUnderTheCaller = runtime::frameHead->previous == gCaller;
  gBatchLine = runtime::frameHead->line;
  for (size_t i = 0; i < count; ++i) codes[i] = hashInCallersFrame(words[i]);
}

TEST(HashEach, RunsTheBatchInAFrameOfHashAndLeavesIt) {
  gCaller = runtime::frameHead;
  const std::string_view words[2] = {"a", "hello world"};
  HashCode codes[2] = {};
  hashEach(hashEachNotingFrame, words, 2, codes);
  EXPECT_EQ(codes[0], 0x6CA2E9442);
  EXPECT_EQ(codes[1], referenceHash("hello world"));
  EXPECT_EQ(gBatchProcname, "hash");
  EXPECT_TRUE(gBatchUnderTheCaller);
  EXPECT_GT(gBatchLine, 0);
  EXPECT_EQ(runtime::frameHead, gCaller);
}

}  // namespace
}  // namespace monowords::wordset
