// A small memo of raw tokens whose lowercased form is already in the word
// set. Words are never removed from the set, so a token seen before can skip
// lowercasing, hashing and probing altogether: adding it again would change
// nothing. Only tokens of up to 15 bytes are kept.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace monowords {

class TokenMemo {
 public:
  static constexpr size_t kMaxTokenBytes = 15;

  TokenMemo() : buckets_(std::make_unique<Bucket[]>(kBuckets)) {}

  // A token's bytes, zero-padded to 16, with its length in the last byte.
  struct Key {
    uint64_t low = 0;
    uint64_t high = 0;
  };

  // Reads the token into key; false when the token is too long to keep. end
  // is the end of the text that holds the token: a token at least 16 bytes
  // before it is read with two whole loads.
  static bool makeKey(std::string_view token, const char* end, Key& key) {
    const size_t length = token.size();
    if (length > kMaxTokenBytes) return false;
    if (length == 0) {
      // An empty token may have no place in the text at all.
      key = Key{};
      return true;
    }
    if (end - token.data() >= 16) {
      std::memcpy(&key.low, token.data(), 8);
      std::memcpy(&key.high, token.data() + 8, 8);
    } else {
      unsigned char bytes[16] = {};
      std::memcpy(bytes, token.data(), length);
      std::memcpy(&key.low, bytes, 8);
      std::memcpy(&key.high, bytes + 8, 8);
    }
    key.low &= kLowMask[length];
    key.high = (key.high & kHighMask[length]) | (uint64_t{length} << 56);
    return true;
  }

  // True when this token was remembered and has not been pushed out since.
  // Written without branches: whether a token hits is unpredictable.
  bool contains(const Key& key) const {
    const Bucket& bucket = buckets_[indexOf(key)];
    return (((bucket[0].low ^ key.low) | (bucket[0].high ^ key.high)) == 0) |
           (((bucket[1].low ^ key.low) | (bucket[1].high ^ key.high)) == 0);
  }

  // Keeps the token as the newest of its bucket; the older one there goes.
  void remember(const Key& key) {
    Bucket& bucket = buckets_[indexOf(key)];
    bucket[1] = bucket[0];
    bucket[0] = key;
  }

 private:
  // 8192 buckets of two 16-byte entries: 256 KiB, which stays in the
  // second-level cache.
  static constexpr int kIndexBits = 13;
  static constexpr size_t kBuckets = size_t{1} << kIndexBits;

  // Every real key has a length of at most 15 in its last byte, so this one
  // matches no token; fresh entries hold it.
  static constexpr Key kNoToken = {~uint64_t{0}, ~uint64_t{0}};

  struct Bucket : std::array<Key, 2> {
    Bucket() : std::array<Key, 2>{kNoToken, kNoToken} {}
  };

  // Keeps the first n bytes of the low and the high word.
  static constexpr std::array<uint64_t, 16> kLowMask = [] {
    std::array<uint64_t, 16> mask{};
    for (size_t n = 0; n < 16; ++n) mask[n] = n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;
    return mask;
  }();
  static constexpr std::array<uint64_t, 16> kHighMask = [] {
    std::array<uint64_t, 16> mask{};
    for (size_t n = 0; n < 16; ++n) mask[n] = n <= 8 ? 0 : (uint64_t{1} << (8 * (n - 8))) - 1;
    return mask;
  }();

  static size_t indexOf(const Key& key) {
    uint64_t mixed = (key.low ^ (key.high * 0x9E3779B97F4A7C15)) * 0xD6E8FEB86659FD93;
    return static_cast<size_t>(mixed >> (64 - kIndexBits));
  }

  std::unique_ptr<Bucket[]> buckets_;
};

}  // namespace monowords
