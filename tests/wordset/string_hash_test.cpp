#include "wordset/string_hash.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/cpu_features.h"
#include "support/named_routine.h"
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

using NamedBatch = ::monowords::testing::NamedRoutine<HashEach>;

// Every batch this processor can run.
std::vector<NamedBatch> availableBatches() {
  std::vector<NamedBatch> batches = {{"plain", hashEachPlain}};
#if defined(__x86_64__)
  if (runtime::detectCpuFeatures().avx2) batches.push_back({"avx2", hashEachAvx2});
#endif
  return batches;
}

// Words of every length up to 80, any bytes, packed into one buffer with the
// room a batch may read after the last; empty words too, one of them at the
// very end of the buffer.
struct PackedWords {
  std::string bytes;
  std::vector<std::string_view> words;
};

PackedWords randomWords(uint64_t seed, size_t count) {
  std::mt19937_64 random(seed);
  std::vector<size_t> lengths(count);
  size_t total = 0;
  for (size_t& length : lengths) {
    length = random() % 5 == 0 ? 0 : random() % 81;
    total += length;
  }
  PackedWords packed;
  packed.bytes.resize(total + kBatchReadBytes);
  for (char& byte : packed.bytes) byte = static_cast<char>(random());
  size_t at = 0;
  for (size_t length : lengths) {
    packed.words.emplace_back(packed.bytes.data() + at, length);
    at += length;
  }
  packed.words.emplace_back(packed.bytes.data() + packed.bytes.size(), 0);
  return packed;
}

TEST(HashEach, EveryBatchGivesWhatHashGivesEachWord) {
  for (const NamedBatch& b : availableBatches()) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
      // Batches of every count around the four words done at once.
      const PackedWords packed = randomWords(seed, seed % 13);
      std::vector<HashCode> codes(packed.words.size());
      b.routine(packed.words.data(), packed.words.size(), codes.data());
      for (size_t i = 0; i < packed.words.size(); ++i) {
        ASSERT_EQ(codes[i], referenceHash(packed.words[i])) << b.name << " length " << packed.words[i].size();
      }
    }
  }
}

TEST(HashEach, ReadsOnlyTheWordsOwnBytes) {
  // The same words in buffers whose bytes after each word differ.
  for (const NamedBatch& b : availableBatches()) {
    for (size_t length = 0; length < 40; ++length) {
      std::string zeros(length + kBatchReadBytes, '\0');
      std::string ones(length + kBatchReadBytes, '\xff');
      for (size_t i = 0; i < length; ++i) zeros[i] = ones[i] = static_cast<char>('a' + i % 26);
      const std::string_view words[4] = {std::string_view(zeros.data(), length), std::string_view(ones.data(), length),
                                         std::string_view(zeros.data(), length), std::string_view(ones.data(), length)};
      HashCode codes[4];
      b.routine(words, 4, codes);
      for (const HashCode code : codes) EXPECT_EQ(code, hash(words[0])) << b.name << " length " << length;
    }
  }
}

TEST(HashEach, RunsTheBatchInAFrameOfHashAndLeavesIt) {
  static const runtime::Frame* before = nullptr;
  static std::string procname;
  static bool underTheCaller = false;
  before = runtime::frameHead;
  auto recordFrame = [](const std::string_view* words, size_t count, HashCode* codes) {
    procname = runtime::frameHead->site->procname;
    underTheCaller = runtime::frameHead->previous == before;
    hashEachPlain(words, count, codes);
  };
  const std::string_view words[1] = {"a"};
  HashCode code = 0;
  hashEach(recordFrame, words, 1, &code);
  EXPECT_EQ(code, 0x6CA2E9442);
  EXPECT_EQ(procname, "hash");
  EXPECT_TRUE(underTheCaller);
  EXPECT_EQ(runtime::frameHead, before);
}

}  // namespace
}  // namespace monowords::wordset
