#include "wordphase/token_memo.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace monowords::wordphase {
namespace {

using ShortMemo = TokenMemo<2>;
using LongMemo = TokenMemo<4>;

// The key of a token read from the middle of a longer text and from the
// very end of one must be the same: only the token's own bytes count.
template <typename Memo>
void expectKeysIgnoreTheBytesAround(const std::string& token) {
  const std::string inText = "xx" + token + std::string(40, '\xff');
  const std::string atEnd = "xx" + token;
  const auto fromMiddle =
      Memo::makeKey(std::string_view(inText).substr(2, token.size()), inText.data() + inText.size());
  const auto fromEnd =
      Memo::makeKey(std::string_view(atEnd).substr(2, token.size()), atEnd.data() + atEnd.size());
  EXPECT_EQ(fromMiddle, fromEnd) << token.size() << " bytes";
}

TEST(TokenMemo, KeysHoldExactlyTheTokensBytesAndLength) {
  for (size_t length = 0; length <= ShortMemo::kMaxTokenBytes; ++length)
    expectKeysIgnoreTheBytesAround<ShortMemo>(std::string(length, 'a'));
  for (size_t length = 0; length <= LongMemo::kMaxTokenBytes; ++length)
    expectKeysIgnoreTheBytesAround<LongMemo>(std::string(length, '\x80'));
}

TEST(TokenMemo, TokensThatDifferInLengthOrAnyByteHaveDifferentKeys) {
  const char* end = nullptr;
  std::vector<std::string> tokens = {"", std::string(1, '\0'), std::string(2, '\0'), "a", "a\0"};
  for (size_t length = 1; length <= ShortMemo::kMaxTokenBytes; ++length) {
    std::string base(length, 'q');
    tokens.push_back(base);
    base.back() = 'r';
    tokens.push_back(base);
    base.front() = 'r';
    tokens.push_back(base);
  }
  for (size_t i = 0; i < tokens.size(); ++i) {
    for (size_t j = 0; j < tokens.size(); ++j) {
      if (i == j || tokens[i] == tokens[j]) continue;
      end = tokens[i].data() + tokens[i].size();
      auto a = ShortMemo::makeKey(tokens[i], end);
      end = tokens[j].data() + tokens[j].size();
      auto b = ShortMemo::makeKey(tokens[j], end);
      EXPECT_NE(a, b) << i << " " << j;
    }
  }
}

TEST(TokenMemo, RemembersTokensAndNothingElse) {
  ShortMemo memo(4);
  const std::string text = "alpha beta gamma";
  const char* end = text.data() + text.size();
  auto alpha = ShortMemo::makeKey(std::string_view(text).substr(0, 5), end);
  auto beta = ShortMemo::makeKey(std::string_view(text).substr(6, 4), end);
  auto empty = ShortMemo::makeKey(std::string_view(), end);
  EXPECT_FALSE(memo.contains(alpha));
  EXPECT_FALSE(memo.contains(empty)) << "a fresh memo knows no token, the empty one included";
  EXPECT_NE(empty, ShortMemo::Key{}) << "no key looks like a fresh entry";
  memo.remember(alpha);
  memo.remember(empty);
  EXPECT_TRUE(memo.contains(alpha));
  EXPECT_TRUE(memo.contains(empty));
  EXPECT_FALSE(memo.contains(beta));
}

TEST(TokenMemo, ForgetsOnlyByPushingOutAndNeverClaimsAnUnseenToken) {
  // A tiny memo under many tokens: whatever it claims to contain must have
  // been remembered, and the newest token is always there.
  LongMemo memo(2);
  std::vector<std::string> seen;
  for (int i = 0; i < 500; ++i) {
    std::string token = "token" + std::to_string(i * 7919 % 1000);
    auto key = LongMemo::makeKey(token, token.data() + token.size());
    bool wasSeen = false;
    for (const auto& s : seen) wasSeen |= s == token;
    if (memo.contains(key)) {
      EXPECT_TRUE(wasSeen) << token;
    }
    memo.remember(key);
    seen.push_back(token);
    EXPECT_TRUE(memo.contains(key));
  }
}

}  // namespace
}  // namespace monowords::wordphase
