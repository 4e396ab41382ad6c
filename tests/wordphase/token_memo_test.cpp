#include "wordphase/token_memo.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/runnable_kernels.h"
#include "wordphase/kernels/kernels.h"

namespace monowords::wordphase {
namespace {

// A memo hash by the name of the first path that uses it.
struct NamedHashes {
  const char* name;
  MemoHashes routine;
};

// Every memo hash this processor can run, each once.
std::vector<NamedHashes> availableHashes() {
  std::vector<NamedHashes> hashes;
  for (const WordPhaseKernels* path : testing::runnableKernelPaths()) {
    const bool seen = std::any_of(hashes.begin(), hashes.end(),
                                  [&](const NamedHashes& h) { return h.routine == path->memoHashes; });
    if (!seen) hashes.push_back({path->name, path->memoHashes});
  }
  return hashes;
}

uint32_t memoHashOf(MemoHashes hashes, std::string_view token) {
  uint32_t hash = 0;
  hashes(&token, 1, &hash);
  return hash;
}

// Tokens kept in buffers of their own, each followed by the room a lookup
// may read, so that they stay where they are for the memo's lifetime.
class Tokens {
 public:
  std::string_view add(const std::string& token, char after = '\xff') {
    buffers_.push_back(token + std::string(TokenMemo::kKeyBytes, after));
    return std::string_view(buffers_.back().data(), token.size());
  }

 private:
  std::vector<std::string> buffers_;
};

TEST(TokenMemo, KeysAndHashesHoldOnlyTheTokensOwnBytes) {
  // The same token followed by other bytes in its text must key and hash alike.
  for (size_t length = 0; length <= 40; ++length) {
    const std::string token(length, static_cast<char>('a' + length % 26));
    const std::string before = token + std::string(TokenMemo::kKeyBytes, '\0');
    const std::string after = token + std::string(TokenMemo::kKeyBytes, 'z');
    const std::string_view a(before.data(), length);
    const std::string_view b(after.data(), length);
    const TokenMemo::KeyHalves keyA = TokenMemo::keyOf(a);
    const TokenMemo::KeyHalves keyB = TokenMemo::keyOf(b);
    EXPECT_EQ(keyA.low, keyB.low) << length;
    EXPECT_EQ(keyA.high, keyB.high) << length;
    for (const NamedHashes& h : availableHashes()) {
      EXPECT_EQ(memoHashOf(h.routine, a), memoHashOf(h.routine, b)) << h.name << " " << length;
    }
  }
}

// Tokens that differ in their length or in any one byte, NUL bytes and
// bytes past the first sixteen included; some long ones agree in their first
// and last sixteen bytes, and so in their key and hash, and differ between.
std::vector<std::string> distinctTokens() {
  using namespace std::string_literals;
  std::vector<std::string> tokens = {""s, "\0"s, "\0\0"s, "a"s, "a\0"s, "A"s};
  for (size_t length = 1; length <= 40; ++length) {
    std::string base(length, 'q');
    tokens.push_back(base);
    for (size_t at : {size_t{0}, length / 2, length - 1}) {
      std::string changed = base;
      changed[at] = 'r';
      tokens.push_back(changed);
    }
  }
  for (char middle = 'a'; middle < 'f'; ++middle) {
    std::string token(36, 'x');
    token.replace(16, 4, 4, middle);
    token.replace(20, 16, 16, 'y');
    tokens.push_back(token);
  }
  std::sort(tokens.begin(), tokens.end());
  tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
  return tokens;
}

TEST(TokenMemo, KnowsEachTokenItWasGivenAndNoOtherToken) {
  for (const NamedHashes& h : availableHashes()) {
    TokenMemo memo(1024, 1024);
    Tokens kept;
    const std::vector<std::string> tokens = distinctTokens();
    std::vector<std::string_view> views;
    for (const std::string& token : tokens) views.push_back(kept.add(token));
    for (const std::string_view token : views) {
      EXPECT_FALSE(memo.findOrRemember(token, memoHashOf(h.routine, token))) << h.name << " first sight";
    }
    EXPECT_EQ(memo.size(), tokens.size());
    for (const std::string& token : tokens) {
      // Found again from another copy: the memo compares bytes, not places.
      const std::string_view copy = kept.add(token, '\0');
      EXPECT_TRUE(memo.findOrRemember(copy, memoHashOf(h.routine, copy))) << h.name << " " << token.size();
    }
  }
}

TEST(TokenMemo, TokensOfOneHashAndKeyAreToldApartByTheirOtherBytes) {
  // The same hash for all, as a collision of the memo hash would give them:
  // only the bytes past the first sixteen tell these tokens apart, whether
  // the slot keeps them (up to 24 bytes) or refers to them in the text.
  for (size_t length = TokenMemo::kKeyBytes + 1; length <= 40; ++length) {
    TokenMemo memo(64, 64);
    Tokens kept;
    const std::string base(length, 'k');
    std::vector<std::string> tokens = {base};
    // Few enough to share one home slot's neighbourhood.
    for (size_t at : {TokenMemo::kKeyBytes, (TokenMemo::kKeyBytes + length) / 2, length - 1}) {
      std::string changed = base;
      changed[at] = 'm';
      tokens.push_back(changed);
    }
    std::sort(tokens.begin(), tokens.end());
    tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
    constexpr uint32_t kSameHash = 0x5EED;
    for (const std::string& token : tokens) {
      EXPECT_FALSE(memo.findOrRemember(kept.add(token), kSameHash)) << length << " " << token;
    }
    for (const std::string& token : tokens) {
      EXPECT_TRUE(memo.findOrRemember(kept.add(token, '\0'), kSameHash)) << length << " " << token;
    }
  }
}

TEST(TokenMemo, ATinyMemoForgetsButNeverClaimsATokenItWasNotGiven) {
  for (const NamedHashes& h : availableHashes()) {
    TokenMemo memo(4, 4);
    Tokens kept;
    std::vector<std::string> seen;
    for (int i = 0; i < 500; ++i) {
      const std::string token = "token" + std::to_string(i * 7919 % 1000);
      const std::string_view view = kept.add(token);
      const bool wasSeen = std::find(seen.begin(), seen.end(), token) != seen.end();
      if (memo.findOrRemember(view, memoHashOf(h.routine, view))) {
        EXPECT_TRUE(wasSeen) << h.name << " " << token;
      }
      seen.push_back(token);
    }
    EXPECT_LE(memo.size(), 4u);
  }
}

TEST(TokenMemo, GrowsUpToItsLimitAndStillKnowsItsTokens) {
  for (const NamedHashes& h : availableHashes()) {
    TokenMemo memo(16, 4096);
    Tokens kept;
    std::vector<std::string_view> views;
    for (int i = 0; i < 1000; ++i) views.push_back(kept.add("w" + std::to_string(i)));
    for (const std::string_view token : views) memo.findOrRemember(token, memoHashOf(h.routine, token));
    // Growth places every token again near its home; with room to spare,
    // none is lost on the way.
    EXPECT_EQ(memo.size(), views.size()) << h.name;
    size_t known = 0;
    for (const std::string_view token : views) known += memo.findOrRemember(token, memoHashOf(h.routine, token));
    EXPECT_EQ(known, views.size()) << h.name;
  }
}

TEST(TokenMemo, AfterForgettingItKnowsNothingAndLearnsAgain) {
  for (const NamedHashes& h : availableHashes()) {
    TokenMemo memo(16, 4096);
    Tokens kept;
    std::vector<std::string_view> views;
    for (int i = 0; i < 200; ++i) views.push_back(kept.add("f" + std::to_string(i)));
    for (const std::string_view token : views) memo.findOrRemember(token, memoHashOf(h.routine, token));
    memo.forget();
    EXPECT_EQ(memo.size(), 0u) << h.name;
    // Each token is new once more, then known, and the memo grows for them again.
    for (const std::string_view token : views) {
      EXPECT_FALSE(memo.findOrRemember(token, memoHashOf(h.routine, token))) << h.name << " " << token;
    }
    size_t known = 0;
    for (const std::string_view token : views) known += memo.findOrRemember(token, memoHashOf(h.routine, token));
    EXPECT_EQ(known, views.size()) << h.name;
  }
}

TEST(TokenMemo, WithoutGrowthANewTokenTakesTheHomeSlotOfAnOldOne) {
  for (const NamedHashes& h : availableHashes()) {
    TokenMemo memo(16, 4096);
    memo.allowGrowth(false);
    Tokens kept;
    for (int i = 0; i < 1000; ++i) {
      const std::string_view token = kept.add("t" + std::to_string(i));
      const uint32_t hash = memoHashOf(h.routine, token);
      EXPECT_FALSE(memo.findOrRemember(token, hash)) << h.name << " " << token;
      EXPECT_TRUE(memo.findOrRemember(token, hash)) << h.name << " the newest token is always known: " << token;
    }
    EXPECT_LE(memo.size(), 16u) << h.name;
  }
}

TEST(TokenMemo, LongTokensAreToldApartByTheirMiddleBytesPastTheRoomForCopies) {
  // More long tokens than the memo keeps copies of (5 MB of them), so that
  // some are compared with copies and the rest with their own bytes. Each
  // has a twin with the same length, first and last bytes, and so the same
  // hash, which differs only in the middle and must never be taken for it;
  // before forgetting and after, when the copies begin again.
  for (const NamedHashes& h : availableHashes()) {
    TokenMemo memo(size_t{1} << 17, size_t{1} << 17);
    Tokens kept;
    constexpr int kTokens = 40000;
    constexpr size_t kLength = 120;
    auto tokenOf = [](int i, char middle) {
      std::string token = std::to_string(i);
      token.resize(kLength, 'w');
      token[kLength / 2] = middle;
      return token;
    };
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < kTokens; ++i) {
        const std::string_view token = kept.add(tokenOf(i, 'a'));
        ASSERT_FALSE(memo.findOrRemember(token, memoHashOf(h.routine, token))) << h.name << " " << i;
      }
      EXPECT_EQ(memo.size(), size_t{kTokens}) << h.name;
      for (int i = 0; i < kTokens; ++i) {
        const std::string_view again = kept.add(tokenOf(i, 'a'), '\0');
        ASSERT_TRUE(memo.findOrRemember(again, memoHashOf(h.routine, again))) << h.name << " " << i;
        const std::string_view twin = kept.add(tokenOf(i, 'b'));
        const uint32_t twinHash = memoHashOf(h.routine, twin);
        ASSERT_EQ(twinHash, memoHashOf(h.routine, again)) << h.name << " the twins must share a hash";
        ASSERT_FALSE(memo.findOrRemember(twin, twinHash)) << h.name << " " << i;
      }
      memo.forget();
    }
  }
}

TEST(TokenMemo, ATokenTooLongForASlotIsNeverKnownNorRead) {
  // A slot keeps the length beside the hash, in 32 bits: a token 2^32 bytes
  // longer than a remembered one, with the same key bytes and an odd hash,
  // would match that slot's length and hash. The memo must not take it for
  // the short one, nor compare the bytes it does not have: the view reaches
  // far past the buffer, whose first bytes are all the memo may read.
  Tokens kept;
  const std::string_view shortToken = kept.add("abcd", '\0');
  const uint32_t oddHash = 0x12345679;
  TokenMemo memo(16, 16);
  EXPECT_FALSE(memo.findOrRemember(shortToken, oddHash));
  ASSERT_TRUE(memo.findOrRemember(shortToken, oddHash));
  const std::string_view tooLong(shortToken.data(), shortToken.size() + (size_t{1} << 32));
  EXPECT_FALSE(memo.findOrRemember(tooLong, oddHash));
  EXPECT_FALSE(memo.findOrRemember(tooLong, oddHash)) << "and it is not remembered either";
  EXPECT_EQ(memo.size(), 1u);
}

}  // namespace
}  // namespace monowords::wordphase
