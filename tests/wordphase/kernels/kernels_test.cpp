#include "wordphase/kernels/kernels.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/cpu_features.h"
#include "runtime/read_ahead.h"
#include "support/runnable_kernels.h"
#include "text/split.h"
#include "text/substr.h"
#include "wordset/reference_hash.h"

namespace monowords::wordphase {
namespace {

using runtime::kReadAheadBytes;
using wordset::HashCode;

const std::vector<const WordPhaseKernels*> kPaths = testing::runnableKernelPaths();

const WordPhaseKernels& baseline() { return *kernelPaths().back(); }

// The separator positions, byte by byte, as the rule states the separators.
std::vector<uint32_t> referencePositions(const std::string& text) {
  std::vector<uint32_t> positions;
  for (size_t i = 0; i < text.size(); ++i) {
    if (std::string_view(" \t\n\v\f\r").find(text[i]) != std::string_view::npos) {
      positions.push_back(static_cast<uint32_t>(i));
    }
  }
  return positions;
}

// The text is copied to a buffer of its exact size, and the positions go to
// an array of exactly the room the scan may use: the sanitizers see any
// byte read or entry written outside them.
std::vector<uint32_t> scanned(text::SeparatorScan scan, const std::string& text) {
  std::vector<char> bytes(text.begin(), text.end());
  std::vector<uint32_t> positions(text.size() + text::kScanSlack);
  const size_t found = scan(bytes.data(), bytes.size(), positions.data());
  positions.resize(found);
  return positions;
}

void expectScansOfEveryPath(const std::string& text, const char* what) {
  const std::vector<uint32_t> expected = referencePositions(text);
  ASSERT_EQ(scanned(baseline().scanSeparators, text), expected) << "baseline, " << what << ", length " << text.size();
  for (const WordPhaseKernels* path : kPaths) {
    ASSERT_EQ(scanned(path->scanSeparators, text), expected) << path->name << ", " << what << ", length " << text.size();
  }
}

TEST(SeparatorScans, FindEveryByteValueThatSeparatesAtEveryPositionOfTwoBlocks) {
  for (int byte = 0; byte < 256; ++byte) {
    for (size_t position = 0; position < 130; ++position) {
      std::string text(130, 'a');
      text[position] = static_cast<char>(byte);
      expectScansOfEveryPath(text, ("byte " + std::to_string(byte) + " at " + std::to_string(position)).c_str());
    }
  }
}

TEST(SeparatorScans, FindASeparatorAtEveryPositionOfEveryLengthUpToThreeBlocks) {
  // The last byte of a text is read from a copy of the partial block; a
  // separator there and one in a whole block must both be found.
  for (size_t length = 0; length <= 3 * 64 + 1; ++length) {
    expectScansOfEveryPath(std::string(length, 'x'), "no separator");
    for (const char separator : std::string_view(" \t\n\v\f\r")) {
      for (size_t position = 0; position < length; ++position) {
        std::string text(length, '\x80');
        text[position] = separator;
        expectScansOfEveryPath(text, "one separator");
      }
      expectScansOfEveryPath(std::string(length, separator), "only separators");
    }
  }
}

TEST(SeparatorScans, AgreeOnDenseAndSparseRandomTexts) {
  // Runs of separators (more than eight and more than sixteen in a block)
  // and bytes close to separators.
  const char alphabet[] = {' ', '\t', '\n', '\v', '\f', '\r', 'a', 'Z', '\0', '\x08',
                           '\x0e', '\x1f', '!', '\x80', '\xa0', '\xff', '\x89', '\xad'};
  std::mt19937 random(2024);
  for (size_t length = 0; length < 300; ++length) {
    for (int round = 0; round < 8; ++round) {
      std::string text(length, '\0');
      const bool dense = round % 2 == 0;
      for (char& byte : text) byte = alphabet[random() % (dense ? 6 : sizeof alphabet)];
      expectScansOfEveryPath(text, dense ? "dense" : "sparse");
    }
  }
}

struct CutPieces {
  std::vector<std::string_view> pieces;
  int64_t nextStart;
};

// The pieces as substr cuts them one by one, and where the next one begins.
CutPieces referencePieces(std::string_view text, int64_t start, int64_t windowStart,
                          const std::vector<uint32_t>& ends, bool leaveOutEmpty) {
  CutPieces cut{{}, start};
  for (const uint32_t end : ends) {
    const std::string_view piece = text::substr(text, cut.nextStart, windowStart + end - 1);
    if (!(leaveOutEmpty && piece.empty())) cut.pieces.push_back(piece);
    cut.nextStart = windowStart + end + 1;
  }
  return cut;
}

// The ends and the pieces lie in arrays of exactly the room the cut may use.
std::vector<std::string_view> piecesCut(text::PieceCut cut, std::string_view text, int64_t start,
                                        int64_t windowStart, const std::vector<uint32_t>& ends, bool leaveOutEmpty) {
  std::vector<std::string_view> pieces(ends.size() + text::kCutSlack);
  const size_t written = cut(text, start, windowStart, ends.data(), ends.size(), leaveOutEmpty, pieces.data());
  pieces.resize(written);
  return pieces;
}

TEST(PieceCuts, CutEveryPieceWhereSubstrDoesLeavingOutTheEmptyOnesWhenAsked) {
  // Windows that begin at 0 or far into the text, with the first piece
  // begun in them or before them; ends of every count around the groups of
  // eight, dense (many empty pieces) and sparse.
  std::mt19937 random(77);
  const std::string text(3000, 'x');
  for (const int64_t windowStart : {int64_t{0}, int64_t{1000}}) {
    for (const int64_t startBefore : {int64_t{0}, int64_t{1}, int64_t{17}}) {
      if (startBefore > windowStart) continue;
      for (size_t count = 0; count <= 40; ++count) {
        for (const uint32_t widest : {1u, 3u, 40u}) {
          std::vector<uint32_t> ends;
          uint32_t end = 0;
          for (size_t i = 0; i < count; ++i) {
            end += i == 0 ? random() % widest : 1 + random() % widest;
            ends.push_back(end);
          }
          const int64_t start = windowStart - startBefore;
          for (const bool leaveOutEmpty : {false, true}) {
            const CutPieces expected = referencePieces(text, start, windowStart, ends, leaveOutEmpty);
            for (const WordPhaseKernels* path : kPaths) {
              const std::vector<std::string_view> pieces =
                  piecesCut(path->cutPieces, text, start, windowStart, ends, leaveOutEmpty);
              ASSERT_EQ(pieces.size(), expected.pieces.size()) << path->name << ", count " << count;
              for (size_t i = 0; i < pieces.size(); ++i) {
                // The same bytes at the same place: the pieces are views into the text.
                ASSERT_EQ(pieces[i].data(), expected.pieces[i].data()) << path->name << ", piece " << i;
                ASSERT_EQ(pieces[i].size(), expected.pieces[i].size()) << path->name << ", piece " << i;
              }
            }
          }
        }
      }
    }
  }
}

// Words laid out so that each has exactly the room the read-ahead rule
// promises and no byte more: a word shorter than kReadAheadBytes ends
// kReadAheadBytes - length bytes before the end of its own buffer, a longer
// one at the very end, an empty one points at the end of a buffer. Past a
// word, up to its room, lie filler bytes.
class WordsWithExactRoom {
 public:
  std::string_view add(std::string_view word, char filler) {
    const size_t room = std::max(word.size(), kReadAheadBytes);
    buffers_.emplace_back(room, filler);
    std::copy(word.begin(), word.end(), buffers_.back().begin());
    const char* start = word.empty() ? buffers_.back().data() + room : buffers_.back().data();
    return std::string_view(start, word.size());
  }

 private:
  std::vector<std::vector<char>> buffers_;
};

// Words of every length up to 80 and of every byte value, with zero or 0xFF
// bytes after them.
std::vector<std::string> wordsOfEveryLengthAndByte() {
  std::vector<std::string> words;
  std::mt19937_64 random(7);
  for (size_t length = 0; length <= 80; ++length) {
    std::string word(length, '\0');
    for (char& byte : word) byte = static_cast<char>(random());
    words.push_back(word);
  }
  for (int byte = 0; byte < 256; ++byte) {
    for (size_t length : {size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{31}, size_t{32}, size_t{33}}) {
      words.emplace_back(length, static_cast<char>(byte));
    }
  }
  return words;
}

std::vector<HashCode> batchHashes(wordset::HashEach hashEach, const std::vector<std::string_view>& words) {
  std::vector<HashCode> codes(words.size());
  hashEach(words.data(), words.size(), codes.data());
  return codes;
}

TEST(BatchHashes, GiveTheStringHashOfEveryWordReadingOnlyItsRoom) {
  const std::vector<std::string> words = wordsOfEveryLengthAndByte();
  for (const char filler : {'\0', '\xff'}) {
    WordsWithExactRoom kept;
    std::vector<std::string_view> views;
    std::vector<HashCode> expected;
    for (const std::string& word : words) {
      views.push_back(kept.add(word, filler));
      expected.push_back(wordset::testing::referenceHash(word));
    }
    // Batches of every count around the four or eight words hashed at once,
    // up to two whole groups of eight and a part of one more.
    for (size_t count = 0; count <= 21; ++count) {
      for (size_t first = 0; first + count <= views.size(); first += 97) {
        const std::vector<std::string_view> batch(views.begin() + first, views.begin() + first + count);
        const std::vector<HashCode> reference(expected.begin() + first, expected.begin() + first + count);
        ASSERT_EQ(batchHashes(baseline().hashEach, batch), reference) << "baseline, count " << count;
        for (const WordPhaseKernels* path : kPaths) {
          ASSERT_EQ(batchHashes(path->hashEach, batch), reference) << path->name << ", count " << count;
        }
      }
    }
    for (const WordPhaseKernels* path : kPaths) {
      EXPECT_EQ(batchHashes(path->hashEach, views), expected) << path->name << ", all at once";
    }
  }
}

uint32_t memoHashOf(MemoHashes hashes, std::string_view token) {
  uint32_t hash = 0;
  hashes(&token, 1, &hash);
  return hash;
}

TEST(MemoHashes, DependOnlyOnTheTokensBytesAndReadOnlyItsRoom) {
  // The paths' memo hashes differ from one another; each must give a token
  // the same hash wherever it lies and whatever follows it, one at a time
  // or in a batch.
  const std::vector<std::string> tokens = wordsOfEveryLengthAndByte();
  for (const WordPhaseKernels* path : kPaths) {
    WordsWithExactRoom kept;
    std::vector<std::string_view> zeroFilled;
    std::vector<std::string_view> oneFilled;
    for (const std::string& token : tokens) {
      zeroFilled.push_back(kept.add(token, '\0'));
      oneFilled.push_back(kept.add(token, '\xff'));
    }
    std::vector<uint32_t> batch(tokens.size());
    path->memoHashes(oneFilled.data(), oneFilled.size(), batch.data());
    for (size_t i = 0; i < tokens.size(); ++i) {
      const uint32_t hash = memoHashOf(path->memoHashes, zeroFilled[i]);
      ASSERT_EQ(batch[i], hash) << path->name << ", length " << tokens[i].size();
    }
  }
}

TEST(MemoHashes, TellApartTokensThatDifferInLengthOrInAnyByteTheyHash) {
  // Each token against the same bytes with one more zero byte, and against
  // itself with one bit flipped in each byte of its first and last 16: a
  // byte left out of a lane or a length mixed in wrongly shows as equal
  // hashes, which two given tokens have by chance one time in 2^32.
  std::mt19937_64 random(11);
  for (const WordPhaseKernels* path : kPaths) {
    WordsWithExactRoom kept;
    for (size_t length = 0; length <= 40; ++length) {
      std::string token(length, '\0');
      for (char& byte : token) byte = static_cast<char>(random());
      const uint32_t hash = memoHashOf(path->memoHashes, kept.add(token, '\0'));
      const std::string longer = token + '\0';
      EXPECT_NE(memoHashOf(path->memoHashes, kept.add(longer, '\0')), hash) << path->name << ", length " << length;
      for (size_t at = 0; at < length; ++at) {
        if (at >= TokenMemo::kKeyBytes && at + TokenMemo::kKeyBytes < length) continue;
        for (const int bit : {0, 7}) {
          std::string changed = token;
          changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
          EXPECT_NE(memoHashOf(path->memoHashes, kept.add(changed, '\0')), hash)
              << path->name << ", length " << length << ", byte " << at << ", bit " << bit;
        }
      }
    }
  }
}

TEST(KernelPaths, TheFastestPathAProcessorRunsIsChosenAndTheBaselineRunsEverywhere) {
  EXPECT_EQ(&kernelsFor(runtime::CpuFeatures{}), &baseline());
  EXPECT_TRUE(runtime::CpuFeatures{}.hasAll(baseline().needs));
  EXPECT_EQ(&kernelsFor(runtime::CpuFeatures{.avx512 = true, .avx2 = true, .sse42 = true}), kernelPaths().front());
  for (const WordPhaseKernels* path : kernelPaths()) {
    EXPECT_EQ(&kernelsFor(path->needs), path) << path->name << " is chosen where exactly its needs are met";
  }
  ASSERT_FALSE(kPaths.empty());
  EXPECT_EQ(&kernelsOfThisProcessor(), kPaths.front());
  EXPECT_EQ(kPaths.back(), &baseline());
}

}  // namespace
}  // namespace monowords::wordphase
