/*
 * Checks how a text is cut into tokens at the six whitespace bytes, and how substr clamps its
 * bounds. The tests feed texts to a WindowedSplit, which hands its tokens over as groups of views,
 * one group per window of the text. forEachToken flattens those groups for the kernels of the
 * running processor, while windowedTokensOf takes a given kernel path and counts the groups as
 * well. Longer texts are judged against referenceTokens, a byte by byte split. Two tests also
 * watch the runtime's frame head, which must be the caller's own whenever a callback runs.
 */
#include "text/split.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/runnable_kernels.h"
#include "text/separator_scan.h"
#include "text/substr.h"
#include "wordphase/kernels/kernels.h"

namespace monowords::text {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// Calls onToken for every token of text in text order, as the split hands
// them over in groups.
template <typename OnToken>
void forEachToken(std::string_view text, OnToken&& onToken) {
  const wordphase::WordPhaseKernels& kernels = wordphase::kernelsOfThisProcessor();
  // Built anew on each call, so a callback may start a nested split without disturbing the one
  // that is still running.
  WindowedSplit split(kernels.scanSeparators, kernels.cutPieces);
  split.split(text, [&](std::span<const std::string_view> group) {
    for (const std::string_view token : group) onToken(token);
  });
}

std::vector<std::string> tokensOf(std::string_view text) {
  std::vector<std::string> tokens;
  // Copies the bytes, so the result does not depend on how long the text behind the views lives.
  forEachToken(text, [&](std::string_view token) { tokens.emplace_back(token); });
  return tokens;
}

struct SplitCase {
  std::string_view text;
  std::vector<std::string> tokens;
};

TEST(Split, EverySeparatorEndsAToken) {
  // A separator ends one token and begins the next, so "a\r\nb" has an empty token between its two
  // separators. The sv and s suffixes keep the NUL in "a\0b", which a plain C string would end at.
  // Some literals are broken in two because a hex escape would otherwise swallow a following
  // letter such as b or c.
  const SplitCase cases[] = {
      {""sv, {""}},
      {" "sv, {"", ""}},
      {"a"sv, {"a"}},
      {"a b"sv, {"a", "b"}},
      {"a  b"sv, {"a", "", "b"}},
      {" a"sv, {"", "a"}},
      {"a\n"sv, {"a", ""}},
      {"a\r\nb"sv, {"a", "", "b"}},
      {"a\tb\vc\fd\re\nf g"sv, {"a", "b", "c", "d", "e", "f", "g"}},
      {"a\0b"sv, {"a\0b"s}},
      {"a\xc2\xa0" "b"sv, {"a\xc2\xa0" "b"}},
      {"a\x1c" "b\x85" "c\x7f"sv, {"a\x1c" "b\x85" "c\x7f"}},
      {"\t\t\t"sv, {"", "", "", ""}},
      {"Hello, World!\n"sv, {"Hello,", "World!", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tokensOf(c.text), c.tokens) << '"' << c.text << '"';
  }
}

TEST(Split, OnlyTheSixWhitespaceBytesSeparate) {
  for (int byte = 0; byte < 256; ++byte) {
    // There is no terminating NUL here; the view below is given its length of 3, so byte 0 is
    // tested like the others.
    const char text[3] = {'a', static_cast<char>(byte), 'b'};
    bool separates = byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' ||
                     byte == '\f' || byte == '\r';
    EXPECT_EQ(tokensOf(std::string_view(text, 3)).size(), separates ? 2u : 1u) << byte;
  }
}

TEST(Split, TokensAreViewsIntoTheTextThatJoinBackToIt) {
  const std::string text = "  one\ttwo\r\n\nthree \xe2\x80\x83 four\f";
  // The length of joined doubles as the offset of the next byte to account for. With the text's
  // two leading spaces, the first token is empty at 0, the second is empty at 1, and "one" must
  // begin at 2.
  std::string joined;
  size_t count = 0;
  forEachToken(text, [&](std::string_view token) {
    // Every token after the first follows the separator that ended the one before.
    if (count > 0) joined += text[joined.size()];
    if (!token.empty()) {
      EXPECT_EQ(token.data(), text.data() + joined.size());
    }
    joined += token;
    ++count;
  });
  EXPECT_EQ(joined, text);
  EXPECT_EQ(count, 10u);  // nine separators give ten tokens
}

TEST(Split, KSeparatorsGiveKPlusOneEmptyTokens) {
  const std::string text(100000, '\n');
  size_t count = 0;
  forEachToken(text, [&](std::string_view token) {
    EXPECT_TRUE(token.empty());
    ++count;
  });
  EXPECT_EQ(count, text.size() + 1);
}

// The split, byte by byte, as the rule states it.
std::vector<std::string> referenceTokens(std::string_view text) {
  // Begins with one empty token, so an empty text gives one token and a trailing separator leaves
  // an empty one at the end.
  std::vector<std::string> tokens(1);
  for (char byte : text) {
    if (isSeparator(static_cast<unsigned char>(byte))) {
      tokens.emplace_back();
    } else {
      tokens.back() += byte;
    }
  }
  return tokens;
}

TEST(Split, LongTextsSplitLikeTheByteByByteRule) {
  // Lengths around the 16-byte blocks, with separators at every position,
  // runs of them, and bytes that are close to separators but are not.
  const char alphabet[] = {' ', '\t', '\n', '\v', '\f', '\r', 'a', 'Z', '\0', '\x08',
                           '\x0e', '\x1f', '!', '\x80', '\xa0', '\xff'};
  // A fixed seed makes a failure repeat with the same texts. The unsigned arithmetic wraps at
  // 2^32, and the index comes from the upper half because the low bits of such a generator repeat
  // after short cycles.
  uint32_t seed = 12345;
  for (int length = 0; length < 200; ++length) {
    for (int round = 0; round < 20; ++round) {
      std::string text;
      for (int i = 0; i < length; ++i) {
        seed = seed * 1103515245 + 12345;
        text += alphabet[(seed >> 16) % sizeof alphabet];
      }
      ASSERT_EQ(tokensOf(text), referenceTokens(text)) << "length " << length;
    }
  }
}

// Both forms of the block mask, the one this processor builds and the byte
// by byte one that others use: every byte value at every position, among
// bytes that separate and among bytes that do not.
TEST(SeparatorMask16, MarksExactlyTheSixWhitespaceBytesInEveryForm) {
  const auto separates = [](int byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
  };
  for (char background : {'a', ' '}) {
    for (int byte = 0; byte < 256; ++byte) {
      for (int position = 0; position < 16; ++position) {
        char block[16];
        // Bit i stands for block[i]. A space at position 3 among letters expects 0x0008; a letter
        // at position 3 among spaces expects 0xFFF7.
        uint32_t expected = 0;
        for (int i = 0; i < 16; ++i) {
          block[i] = i == position ? static_cast<char>(byte) : background;
          if (separates(static_cast<unsigned char>(block[i]))) expected |= uint32_t{1} << i;
        }
        ASSERT_EQ(separatorMask16(block), expected) << "byte " << byte << " at " << position;
        ASSERT_EQ(separatorMask16Bytewise(block), expected) << "byte " << byte << " at " << position;
      }
    }
  }
}

// The split keeps no frame of its own, and substr's frame is gone again by
// the time a token reaches the caller, nested splits included.
TEST(Split, TokensReachTheCallerInItsOwnFrame) {
  MW_FRAME("caller");
  const runtime::Frame* caller = runtime::frameHead;
  int tokens = 0;
  forEachToken("a bb\n\nccc dddd eeeee ffffff ggggggg hhhhhhhh"sv, [&](std::string_view token) {
    EXPECT_EQ(runtime::frameHead, caller) << token;
    // Lives only until this callback returns. Were it still there at the next token, the check
    // against caller above would fail.
    MW_FRAME("onToken");
    const runtime::Frame* inner = runtime::frameHead;
    forEachToken(token, [&](std::string_view) { EXPECT_EQ(runtime::frameHead, inner); });
    ++tokens;
  });
  // Eight separators give nine tokens; the empty one between the two newlines counts.
  EXPECT_EQ(tokens, 9);
  EXPECT_EQ(runtime::frameHead, caller);
}

// The tokens of the windowed split, the same way, and the number of groups
// they came in.
struct WindowedTokens {
  std::vector<std::string> tokens;
  size_t groups = 0;
};

WindowedTokens windowedTokensOf(std::string_view text, const wordphase::WordPhaseKernels& path) {
  WindowedSplit split(path.scanSeparators, path.cutPieces);
  WindowedTokens result;
  split.split(text, [&](std::span<const std::string_view> group) {
    for (const std::string_view token : group) {
      // Only tokens with bytes are held to the bounds of the text; where an empty view points is
      // not checked.
      if (!token.empty()) {
        EXPECT_GE(token.data(), text.data());
        EXPECT_LE(token.data() + token.size(), text.data() + text.size());
      }
      result.tokens.emplace_back(token);
    }
    ++result.groups;
  });
  return result;
}

constexpr size_t kWindow = WindowedSplit::kWindowBytes;

TEST(WindowedSplit, GivesTheTokensOfTheRuleAcrossWindows) {
  std::vector<std::string> texts = {"", " ", "a", "a b", std::string(kWindow, ' '), std::string(kWindow + 1, '\n'),
                                    std::string(kWindow - 1, 'x') + " ", std::string(kWindow, 'x') + " y",
                                    // a token of three windows and more, and one that ends a text
                                    "a " + std::string(3 * kWindow + 7, 'L') + " b " + std::string(kWindow + 2, 'M')};
  uint32_t seed = 99;
  for (size_t length : {kWindow - 1, kWindow, kWindow + 1, 3 * kWindow + 5}) {
    std::string text;
    for (size_t i = 0; i < length; ++i) {
      seed = seed * 1103515245 + 12345;
      // The literal has nine bytes before its terminating NUL, three of them separators, so tokens
      // stay short and many end near a window's edge.
      text += "ab \t\nCD\xc3\x89"[(seed >> 16) % 9];
    }
    texts.push_back(text);
  }
  for (const wordphase::WordPhaseKernels* path : testing::runnableKernelPaths()) {
    for (const std::string& text : texts) {
      const WindowedTokens windowed = windowedTokensOf(text, *path);
      ASSERT_EQ(windowed.tokens, referenceTokens(text)) << path->name << " length " << text.size();
      // Rounds up: kWindow bytes make one window and kWindow + 1 make two. An empty text still
      // gets one group, for its single empty token. A group may itself be empty: the text with the
      // long L and M tokens has four tokens but more than four windows.
      const size_t windows = text.empty() ? 1 : (text.size() + kWindow - 1) / kWindow;
      EXPECT_EQ(windowed.groups, windows) << path->name << " one group per window, length " << text.size();
    }
  }
}

// The setting is changed between two splits by the same object, so this also shows that a second
// split starts again at the beginning of its text.
TEST(WindowedSplit, LeavesOutEmptyTokensOnceAsked) {
  const std::string text = "  a\n\nb " + std::string(kWindow, ' ') + "c  ";
  for (const wordphase::WordPhaseKernels* path : testing::runnableKernelPaths()) {
    WindowedSplit split(path->scanSeparators, path->cutPieces);
    std::vector<std::string> tokens;
    auto collect = [&](std::span<const std::string_view> group) { tokens.insert(tokens.end(), group.begin(), group.end()); };
    split.split(text, collect);
    EXPECT_EQ(tokens, referenceTokens(text)) << path->name;
    // collect appends, so the tokens of the first split must go before the second.
    tokens.clear();
    split.leaveOutEmptyTokens();
    split.split(text, collect);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"})) << path->name;
  }
}

// substr's frame is gone again by the time a group reaches the caller.
TEST(WindowedSplit, GroupsReachTheCallerInItsOwnFrame) {
  MW_FRAME("caller");
  const runtime::Frame* caller = runtime::frameHead;
  WindowedSplit split(wordphase::kernelsOfThisProcessor().scanSeparators);
  size_t tokens = 0;
  // The temporary string lives until the whole call ends, which covers the callbacks; no view may
  // be kept after that.
  split.split(std::string(3 * kWindow, ' '), [&](std::span<const std::string_view> group) {
    EXPECT_EQ(runtime::frameHead, caller);
    tokens += group.size();
  });
  EXPECT_EQ(tokens, 3 * kWindow + 1);
  EXPECT_EQ(runtime::frameHead, caller);
}

// Both first and last are inclusive indexes, so 4..4 in "hello" is the one byte "o".
struct SubstrCase {
  std::string_view s;
  int64_t first;
  int64_t last;
  std::string_view expected;
};

// Bounds outside the text are pulled back to it: -3..1 gives "he" and 2..99 gives "llo". A range
// that lies wholly outside, or whose last comes before its first, is empty.
TEST(Substr, BoundsAreForgiving) {
  const SubstrCase cases[] = {
      {"hello"sv, 0, -1, ""sv},     {"hello"sv, 2, 99, "llo"sv},  {"hello"sv, -3, 1, "he"sv},
      {"hello"sv, 0, 4, "hello"sv}, {"hello"sv, 4, 4, "o"sv},     {"hello"sv, 3, 2, ""sv},
      {"hello"sv, 5, 9, ""sv},      {"hello"sv, -9, -2, ""sv},    {""sv, 0, 0, ""sv},
      {"hello"sv, -1, 99, "hello"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(substr(c.s, c.first, c.last), c.expected) << c.first << ".." << c.last;
  }
}

// A negative index means the beginning, not a distance from the end: -2 gives all of "hello", not
// "lo".
TEST(Substr, OneIndexFormTakesTheRest) {
  EXPECT_EQ(substr("hello"sv, 0), "hello"sv);
  EXPECT_EQ(substr("hello"sv, 3), "lo"sv);
  EXPECT_EQ(substr("hello"sv, 5), ""sv);
  EXPECT_EQ(substr("hello"sv, 99), ""sv);
  EXPECT_EQ(substr("hello"sv, -2), "hello"sv);
}

}  // namespace
}  // namespace monowords::text
