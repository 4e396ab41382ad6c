#include "text/lowercase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/frames.h"
#include "support/lowercase_reference.h"
#include "text/lower_tables.h"

namespace monowords::text {
namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::string hex(std::string_view s) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : s) {
    if (!text.empty()) text += ' ';
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// Every route of the string conversion, so each case checks them all.
void expectLowercased(const std::string& input, const std::string& expected) {
  EXPECT_EQ(hex(toLower(input)), hex(expected)) << "toLower of " << hex(input);
  EXPECT_EQ(hex(toLowerReference(input)), hex(expected)) << "toLowerReference of " << hex(input);
  LowerBuffer buffer;
  EXPECT_EQ(hex(toLowerInto(input, buffer)), hex(expected)) << "toLowerInto of " << hex(input);
  std::string room(lowerRoomFor(input.size()), '\0');
  EXPECT_EQ(hex(std::string_view(room.data(), toLowerAt(input, room.data()))), hex(expected))
      << "toLowerAt of " << hex(input);
}

struct Case {
  std::string input;
  std::string output;
};

TEST(ToLower, ConvertsTheDocumentedBytes) {
  const Case kCases[] = {
      {"", ""},
      {"ABC", "abc"},
      {bytes({0xC3, 0x89}), bytes({0xC3, 0xA9})},
      {bytes({0xE2, 0x84, 0xAA}), "k"},
      {bytes({0xC4, 0xB0}), "i"},
      {bytes({0xE1, 0xBA, 0x9E}), bytes({0xC3, 0x9F})},
      {bytes({0xCE, 0xA3, 0xCE, 0x91, 0xCE, 0xA3}), bytes({0xCF, 0x83, 0xCE, 0xB1, 0xCF, 0x83})},
      {bytes({0xF0, 0x90, 0x90, 0x80}), bytes({0xF0, 0x90, 0x90, 0xA8})},
      {bytes({0xE2, 0x85, 0xAB}), bytes({0xE2, 0x85, 0xAB})},
      {bytes({0xE2, 0x92, 0xB6}), bytes({0xE2, 0x92, 0xB6})},
      {bytes({0x61, 0x00, 0x42}), bytes({0x61, 0x00, 0x62})},
      {bytes({0x80}), bytes({0xC2, 0x80})},
      {bytes({0xFE}), bytes({0xC3, 0xBE})},
      {bytes({0xFF}), bytes({0xC3, 0xBF})},
      {bytes({0xE9}), bytes({0xEF, 0xBF, 0xBD})},
      {bytes({0xC3}), bytes({0xEF, 0xBF, 0xBD})},
      {bytes({0xE9, 0x80}), bytes({0xEF, 0xBF, 0xBD, 0xC2, 0x80})},
      {bytes({0xE2, 0x84}), bytes({0xEF, 0xBF, 0xBD, 0xC2, 0x84})},
      {bytes({0xC3, 0x41}), bytes({0xC3, 0xA1})},
      {bytes({0xC3, 0xC3, 0x89}), bytes({0xC3, 0xA3, 0xC2, 0x89})},
      {bytes({0xC0, 0x80}), bytes({0x00})},
      {bytes({0xE0, 0x80, 0x80}), bytes({0x00})},
      {bytes({0xC1, 0x81}), "a"},
      {bytes({0xED, 0xA0, 0x80}), bytes({0xED, 0xA0, 0x80})},
      {bytes({0xF4, 0x90, 0x80, 0x80}), bytes({0xF4, 0x90, 0x80, 0x80})},
      {bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), bytes({0xF8, 0x88, 0x80, 0x80, 0x80})},
      {bytes({0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}), bytes({0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF})},
  };
  for (const Case& c : kCases) expectLowercased(c.input, c.output);
}

TEST(ToLower, ReencodesEveryValueInItsShortestForm) {
  const Case kCases[] = {
      // The largest and smallest value of every length stay as they are.
      {bytes({0x7F}), bytes({0x7F})},
      {bytes({0xC2, 0x80}), bytes({0xC2, 0x80})},
      {bytes({0xDF, 0xBF}), bytes({0xDF, 0xBF})},
      {bytes({0xE0, 0xA0, 0x80}), bytes({0xE0, 0xA0, 0x80})},
      {bytes({0xEF, 0xBF, 0xBF}), bytes({0xEF, 0xBF, 0xBF})},
      {bytes({0xF0, 0x90, 0x80, 0x80}), bytes({0xF0, 0x90, 0x80, 0x80})},
      {bytes({0xF7, 0xBF, 0xBF, 0xBF}), bytes({0xF7, 0xBF, 0xBF, 0xBF})},
      {bytes({0xFB, 0xBF, 0xBF, 0xBF, 0xBF}), bytes({0xFB, 0xBF, 0xBF, 0xBF, 0xBF})},
      {bytes({0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}), bytes({0xFC, 0x84, 0x80, 0x80, 0x80, 0x80})},
      // Overlong forms shrink to the shortest one.
      {bytes({0xE0, 0x9F, 0xBF}), bytes({0xDF, 0xBF})},
      {bytes({0xF0, 0x80, 0x80, 0x80}), bytes({0x00})},
      {bytes({0xF8, 0x80, 0x80, 0x80, 0x80}), bytes({0x00})},
      {bytes({0xFC, 0x80, 0x80, 0x80, 0x80, 0x80}), bytes({0x00})},
      {bytes({0xF8, 0x87, 0xBF, 0xBF, 0xBF}), bytes({0xF7, 0xBF, 0xBF, 0xBF})},
      {bytes({0xFC, 0x83, 0xBF, 0xBF, 0xBF, 0xBF}), bytes({0xFB, 0xBF, 0xBF, 0xBF, 0xBF})},
      {bytes({0xFC, 0x80, 0x80, 0x80, 0x81, 0x81}), "a"},
      {bytes({0xF0, 0x80, 0x84, 0xB0}), "i"},  // an overlong U+0130
  };
  for (const Case& c : kCases) expectLowercased(c.input, c.output);
}

TEST(ToLower, DecodesIllFormedSequencesLeniently) {
  const Case kCases[] = {
      // A cut sequence of every length gives U+FFFD; its other bytes are strays.
      {bytes({0xF0, 0x90, 0x80}), bytes({0xEF, 0xBF, 0xBD, 0xC2, 0x90, 0xC2, 0x80})},
      {bytes({0xF8, 0x88, 0x80, 0x80}),
       bytes({0xEF, 0xBF, 0xBD, 0xC2, 0x88, 0xC2, 0x80, 0xC2, 0x80})},
      {bytes({0xFD, 0xBF, 0xBF, 0xBF, 0xBF}),
       bytes({0xEF, 0xBF, 0xBD, 0xC2, 0xBF, 0xC2, 0xBF, 0xC2, 0xBF, 0xC2, 0xBF})},
      {bytes({0xFC}), bytes({0xEF, 0xBF, 0xBD})},
      {bytes({0x41, 0xC3}), bytes({0x61, 0xEF, 0xBF, 0xBD})},
      // A cut lead byte before a whole sequence: the sequence is decoded afresh.
      {bytes({0xE9, 0xC3, 0x89}), bytes({0xE9, 0x83, 0x89})},
      {bytes({0xF0, 0xC3, 0x89}), bytes({0xEF, 0xBF, 0xBD, 0xC3, 0xA9})},
      // Following bytes are consumed whatever they are, NUL included.
      {bytes({0xC3, 0x00}), bytes({0xC3, 0xA0})},  // U+00C0, lowercased to U+00E0
      {bytes({0xC3, 0x20}), bytes({0xC3, 0xA0})},  // a blank too, when it is inside the string
      {bytes({0xE2, 0x44, 0x2A}), "k"},  // U+212A with ASCII in place of continuations
      {bytes({0xFE, 0xFF, 0xBF}), bytes({0xC3, 0xBE, 0xC3, 0xBF, 0xC2, 0xBF})},
  };
  for (const Case& c : kCases) expectLowercased(c.input, c.output);
}

TEST(ToLower, LowercasesAsciiInEveryPositionOfAWord) {
  // Lengths around the eight-byte steps, and the bytes next to 'A' and 'Z'.
  expectLowercased("@AZ[`az{", "@az[`az{");
  expectLowercased("ABCDEFGHIJ", "abcdefghij");
  expectLowercased("The Quick Brown Fox Jumps", "the quick brown fox jumps");
  expectLowercased("ABCDEFGH" + bytes({0xC3, 0x89}) + "XYZ", "abcdefgh" + bytes({0xC3, 0xA9}) + "xyz");
  expectLowercased("ABCDEFG" + bytes({0xC3, 0x89}), "abcdefg" + bytes({0xC3, 0xA9}));
  for (int byte = 0; byte < 0x80; ++byte) {
    char lower = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte);
    for (size_t lane = 0; lane < 16; ++lane) {
      std::string input(17, '.');
      std::string expected(17, '.');
      input[lane] = static_cast<char>(byte);
      expected[lane] = lower;
      ASSERT_EQ(toLower(input), expected) << byte << " at " << lane;
    }
  }
}

// Bytes with a bias to the ones that matter: capitals, lead bytes of every
// length, continuation bytes, 0xFE and 0xFF.
std::string randomBytes(std::mt19937_64& random, size_t maxLength) {
  static const std::vector<int> kInteresting = {0x00, 0x41, 0x5A, 0x61, 0x80, 0x84, 0xBF, 0xC0,
                                                0xC3, 0xC4, 0xCE, 0xD0, 0xDF, 0xE0, 0xE1, 0xE2,
                                                0xEF, 0xF0, 0xF4, 0xF7, 0xF8, 0xFB, 0xFC, 0xFD,
                                                0xFE, 0xFF, 0x90, 0x9E, 0xA0, 0xB0, 0xAA, 0xBA};
  std::string s(random() % (maxLength + 1), '\0');
  for (char& c : s) {
    uint64_t r = random();
    c = static_cast<char>((r & 1) ? kInteresting[(r >> 1) % kInteresting.size()] : (r >> 8) & 0xFF);
  }
  return s;
}

TEST(ToLower, FastRoutesMatchTheReferenceOnRandomBytes) {
  std::mt19937_64 random(20190507);
  LowerBuffer buffer;
  for (int round = 0; round < 100000; ++round) {
    std::string input = randomBytes(random, round % 100 == 0 ? 300 : 24);
    std::string expected = toLowerReference(input);
    ASSERT_EQ(hex(toLower(input)), hex(expected)) << hex(input);
    ASSERT_EQ(hex(toLowerInto(input, buffer)), hex(expected)) << hex(input);
  }
}

TEST(ToLower, RunsOfTwoByteSequencesMatchTheReference) {
  // Runs of two-byte sequences of every value, overlong forms of ASCII
  // included, are converted two at a time; ASCII, longer sequences and cut
  // ones break the runs at every offset.
  std::mt19937_64 random(20121221);
  const std::vector<std::string> breaks = {"A", "z", "\xe2\x84\xaa", "\xc3", "\xbf", "\xc4\xb0", "\xf0\x90\x90\x80"};
  LowerBuffer buffer;
  for (int round = 0; round < 20000; ++round) {
    std::string input;
    const size_t pieces = random() % 12;
    for (size_t k = 0; k < pieces; ++k) {
      if (random() % 4 == 0) {
        input += breaks[random() % breaks.size()];
        continue;
      }
      const auto value = static_cast<uint32_t>(random() % 0x800);
      input += static_cast<char>(0xC0 | (value >> 6));
      input += static_cast<char>(0x80 | (value & 0x3F));
    }
    const std::string expected = toLowerReference(input);
    ASSERT_EQ(hex(toLowerInto(input, buffer)), hex(expected)) << hex(input);
    std::string room(lowerRoomFor(input.size()), '\0');
    ASSERT_EQ(hex(std::string_view(room.data(), toLowerAt(input, room.data()))), hex(expected)) << hex(input);
  }
}

TEST(ToLower, EveryTwoByteSequenceMatchesTheReferenceAloneAndBesideOthers) {
  // Every lead byte 0xC0 to 0xDF with every continuation byte: the 2048
  // values, overlong forms of ASCII (whitespace among them) included. Each
  // stands alone, and first and second beside sequences that change length
  // or case, or neither, at an even and an odd offset.
  const std::vector<std::string> partners = {
      "",
      bytes({0xC0, 0xA0}),  // an overlong blank, one byte once lowercased
      bytes({0xC1, 0x81}),  // an overlong capital A
      bytes({0xC4, 0xB0}),  // U+0130, which lowercases to one byte
      bytes({0xC8, 0xBA}),  // U+023A, which lowercases to three bytes
      bytes({0xD0, 0x90}),  // a Cyrillic capital
      bytes({0xD0, 0xB0}),  // a Cyrillic small letter, unchanged
      "Q",
  };
  LowerBuffer buffer;
  for (int lead = 0xC0; lead <= 0xDF; ++lead) {
    for (int continuation = 0x80; continuation <= 0xBF; ++continuation) {
      const std::string sequence = bytes({lead, continuation});
      for (const std::string& partner : partners) {
        for (const std::string& input : {sequence + partner, partner + sequence, "a" + sequence + partner + partner,
                                         sequence + sequence + partner + sequence}) {
          const std::string expected = toLowerReference(input);
          ASSERT_EQ(hex(toLower(input)), hex(expected)) << hex(input);
          ASSERT_EQ(hex(toLowerInto(input, buffer)), hex(expected)) << hex(input);
        }
      }
      // Known to be lowercase exactly when it is in shortest form and
      // lowercasing leaves it as it is.
      EXPECT_EQ(isKnownLower(sequence), lead >= 0xC2 && toLowerReference(sequence) == sequence) << hex(sequence);
    }
  }
}

TEST(ToLowerAt, NeverNeedsMoreThanItsRoomAndLeavesTheFrame) {
  // Lead bytes cut by the end give three bytes each, the most any byte gives.
  const runtime::Frame* before = runtime::frameHead;
  for (const std::string& input : {std::string(100, '\xe9'), std::string(7, '\xc3'), std::string(1, '\xf0'),
                                   std::string(64, 'A'), std::string()}) {
    std::vector<char> room(lowerRoomFor(input.size()));
    const size_t written = toLowerAt(input, room.data());
    EXPECT_EQ(hex(std::string_view(room.data(), written)), hex(toLowerReference(input)));
    EXPECT_EQ(runtime::frameHead, before);
  }
}

// Every byte of 0x80 or above stands in a multi-byte sequence, opened by a
// lead byte and smaller in its second byte; the output is shortest form, so
// converting it again changes nothing.
TEST(ToLower, OutputIsShortestFormWithAFallingSecondByte) {
  std::mt19937_64 random(1348);
  for (int round = 0; round < 50000; ++round) {
    std::string input = randomBytes(random, 32);
    std::string output = toLower(input);
    const auto* out = reinterpret_cast<const unsigned char*>(output.data());
    for (size_t i = 0; i < output.size();) {
      if (out[i] < 0x80) {
        ++i;
        continue;
      }
      ASSERT_GE(out[i], 0xC0) << hex(input);
      size_t length = out[i] >= 0xFC ? 6 : out[i] >= 0xF8 ? 5 : out[i] >= 0xF0 ? 4 : out[i] >= 0xE0 ? 3 : 2;
      ASSERT_LE(i + length, output.size()) << hex(input);
      ASSERT_LT(out[i + 1], out[i]) << hex(input);
      for (size_t k = 1; k < length; ++k) ASSERT_EQ(out[i + k] & 0xC0, 0x80) << hex(input);
      i += length;
    }
    ASSERT_EQ(toLower(output), output) << hex(input);
  }
}

TEST(ToLowerInto, ReusesItsRoomAcrossTokens) {
  LowerBuffer buffer;
  // 600 stray bytes become 1200: the room grows several times on the way.
  std::string strays(600, static_cast<char>(0x80));
  EXPECT_EQ(toLowerInto(strays, buffer), toLowerReference(strays));
  const char* room = buffer.room.data();
  EXPECT_EQ(toLowerInto("HELLO", buffer), "hello");
  EXPECT_EQ(toLowerInto("", buffer), "");
  EXPECT_EQ(toLowerInto(bytes({0xD0, 0x9F, 0xD0, 0xA0}), buffer), bytes({0xD0, 0xBF, 0xD1, 0x80}));
  EXPECT_EQ(toLowerInto(strays, buffer), toLowerReference(strays));
  EXPECT_EQ(buffer.room.data(), room) << "shorter results reuse the room";
}

TEST(IsLowerAscii, TellsWhenLowercasingChangesNothing) {
  struct Check {
    std::string text;
    bool lowerAscii;
  };
  const Check kChecks[] = {
      {"", true},
      {"abc", true},
      {"@[`{ 0123456789 ~", true},
      {bytes({0x00, 0x7F}), true},
      {"abC", false},
      {"Abcdefghijkl", false},
      {"abcdefghijkL", false},
      {"abcdefgh" + bytes({0x80}), false},
      {bytes({0xC3, 0xA9}), false},
      {"abcdefghijklmno" + bytes({0xFF}), false},
  };
  for (const Check& c : kChecks) {
    EXPECT_EQ(isLowerAscii(c.text), c.lowerAscii) << hex(c.text);
    if (c.lowerAscii) {
      EXPECT_EQ(toLower(c.text), c.text);
    }
  }
  std::mt19937_64 random(7);
  for (int round = 0; round < 20000; ++round) {
    std::string text = randomBytes(random, 20);
    if (round % 2) {
      for (char& ch : text) ch = static_cast<char>(ch & 0x7F);
    }
    bool allAscii = std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    EXPECT_EQ(isLowerAscii(text), allAscii && toLower(text) == text) << hex(text);
  }
}

TEST(IsKnownLower, TellsWhenLowercasingChangesNothing) {
  struct Check {
    std::string text;
    bool knownLower;
  };
  const Check kChecks[] = {
      {"", true},
      {"abc xyz", true},
      {"\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", true},  // привет
      {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", false},  // Привет
      {"za\xc5\x9b" "mierdzia\xc5\x82" "abym", true},                       // zaśmierdziałabym
      {"za\xc5\x9a" "mierdzia\xc5\x82" "abym", false},                      // zaŚmierdziałabym
      {"\xcf\x87\xce\xb9\xce\xbf\xce\xbd\xce\xb9\xcf\x82", true},    // χιονις, final sigma
      {"\xce\x88\xce\xa3", false},                                   // ΈΣ
      {"d\xc3\xa9" "lasseras", true},                                     // délasseras
      {"D\xc3\xa9" "lasseras", false},
      {"stra\xc3\x9f" "e", true},                                       // straße
      {"\xc3\xa9\xc3", false},                                         // cut by the end
      {"\xa9\xc3\xa9", false},                                         // a stray continuation byte
      {"\xc1\xa1", false},                                              // an overlong 'a'
      {"\xe2\x82\xac", false},                                         // three bytes, though unchanged
      {"abcdefgh\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9" "ijklmnoP", false},
  };
  for (const Check& c : kChecks) {
    EXPECT_EQ(isKnownLower(c.text), c.knownLower) << hex(c.text);
    if (c.knownLower) {
      EXPECT_EQ(hex(toLowerReference(c.text)), hex(c.text));
    }
  }
}

TEST(IsKnownLower, AgreesWithLowercasingOnAsciiAndTwoByteSequences) {
  // Every two-byte value, overlong forms included, alone and in runs broken
  // by ASCII at every offset: for such texts the answer is exact.
  for (uint32_t value = 0; value < 0x800; ++value) {
    const std::string sequence = bytes({static_cast<int>(0xC0 | (value >> 6)), static_cast<int>(0x80 | (value & 0x3F))});
    for (const std::string& text : {sequence, "a" + sequence, sequence + sequence + "bc", "abcdefg" + sequence,
                                    "abcdefgh" + sequence + sequence + sequence}) {
      ASSERT_EQ(isKnownLower(text), toLowerReference(text) == text) << hex(text);
    }
  }
  std::vector<uint32_t> unchanged;
  for (uint32_t value = 0x80; value < 0x800; ++value) {
    if (toLower(static_cast<int32_t>(value)) == static_cast<int32_t>(value)) unchanged.push_back(value);
  }
  std::mt19937_64 random(1205);
  for (int round = 0; round < 50000; ++round) {
    std::string text;
    const size_t pieces = random() % 16;
    for (size_t k = 0; k < pieces; ++k) {
      const uint64_t pick = random() % 16;
      if (pick < 3) {
        text += static_cast<char>(random() % 0x80);
      } else {
        const uint32_t value = pick == 3 ? random() % 0x800 : unchanged[random() % unchanged.size()];
        text += bytes({static_cast<int>(0xC0 | (value >> 6)), static_cast<int>(0x80 | (value & 0x3F))});
      }
    }
    ASSERT_EQ(isKnownLower(text), toLowerReference(text) == text) << hex(text);
  }
  // Other bytes make the answer false, and never wrongly true.
  for (int round = 0; round < 50000; ++round) {
    const std::string text = randomBytes(random, 24);
    if (isKnownLower(text)) {
      ASSERT_EQ(hex(toLowerReference(text)), hex(text));
    }
  }
}

TEST(LowerAsciiPaddedAt, SortsAndLowercasesAsTheReferenceWhateverFollowsTheText) {
  std::mt19937_64 random(77);
  const runtime::Frame* before = runtime::frameHead;
  int lowered = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = randomBytes(random, 24);
    if (round % 2) {
      for (char& ch : text) ch = static_cast<char>(ch & 0x7F);
    }
    // What follows the text in its buffer is never looked at.
    for (const char after : {'\0', 'A', '\x80'}) {
      const std::string buffer = text + std::string(kPaddedReadBytes, after);
      std::string out(kPaddedReadBytes, '\x55');
      const PaddedCase found = lowerAsciiPaddedAt(std::string_view(buffer.data(), text.size()), out.data());
      EXPECT_EQ(runtime::frameHead, before);
      const bool ascii = std::all_of(text.begin(), text.end(), [](char ch) { return (ch & 0x80) == 0; });
      if (isLowerAscii(text)) {
        EXPECT_EQ(found, PaddedCase::unchanged) << hex(text);
      } else if (ascii && text.size() < kPaddedReadBytes) {
        ASSERT_EQ(found, PaddedCase::loweredToOut) << hex(text);
        EXPECT_EQ(hex(out.substr(0, text.size())), hex(toLowerReference(text)));
        ++lowered;
      } else {
        EXPECT_EQ(found, PaddedCase::other) << hex(text);
      }
    }
  }
  EXPECT_GT(lowered, 1000);
}

}  // namespace
}  // namespace monowords::text
