// A small direct-mapped memo of raw tokens whose lowercased form is already
// in the word set. Words are never removed from the set, so a token seen
// before can skip lowercasing, hashing and probing altogether: adding it
// again would change nothing. Only tokens of up to 16 bytes are kept.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace monowords {

class TokenMemo {
 public:
  static constexpr size_t kMaxTokenBytes = 16;

  TokenMemo() : entries_(std::make_unique<Entry[]>(kEntries)) {}

  // The token's bytes as a key; false when the token is too long to keep.
  struct Key {
    uint64_t low = 0;
    uint64_t high = 0;
    uint64_t length = 0;
  };

  // Reads the token into key. end is the end of the text that holds the
  // token: a token far enough from it is read with two whole loads.
  static bool makeKey(std::string_view token, const char* end, Key& key) {
    const size_t length = token.size();
    if (length > kMaxTokenBytes) return false;
    key.length = length;
    // An empty token may have no place in the text at all.
    if (length == 0) {
      key.low = key.high = 0;
    } else if (end - token.data() >= static_cast<ptrdiff_t>(kMaxTokenBytes)) {
      std::memcpy(&key.low, token.data(), 8);
      std::memcpy(&key.high, token.data() + 8, 8);
      // Keep only the token's own bytes.
      if (length < 8) {
        key.low &= ~uint64_t{0} >> (64 - 8 * length);
        key.high = 0;
      } else if (length < 16) {
        key.high &= length == 8 ? 0 : ~uint64_t{0} >> (128 - 8 * length);
      }
    } else {
      unsigned char bytes[kMaxTokenBytes] = {};
      std::memcpy(bytes, token.data(), length);
      std::memcpy(&key.low, bytes, 8);
      std::memcpy(&key.high, bytes + 8, 8);
    }
    return true;
  }

  // True when this token was remembered and is still in its entry.
  bool contains(const Key& key) const {
    const Entry& entry = entries_[indexOf(key)];
    return entry.low == key.low && entry.high == key.high && entry.length == key.length;
  }

  void remember(const Key& key) {
    Entry& entry = entries_[indexOf(key)];
    entry.low = key.low;
    entry.high = key.high;
    entry.length = key.length;
  }

 private:
  // 16384 entries of 24 bytes: small enough to stay in the second-level cache.
  static constexpr int kIndexBits = 14;
  static constexpr size_t kEntries = size_t{1} << kIndexBits;
  // No real token has this length, so fresh entries match nothing.
  static constexpr uint64_t kNoToken = ~uint64_t{0};

  struct Entry {
    uint64_t low = 0;
    uint64_t high = 0;
    uint64_t length = kNoToken;
  };

  static size_t indexOf(const Key& key) {
    uint64_t mixed = (key.low ^ (key.high * 0x9E3779B97F4A7C15) ^ key.length) * 0xD6E8FEB86659FD93;
    return static_cast<size_t>(mixed >> (64 - kIndexBits));
  }

  std::unique_ptr<Entry[]> entries_;
};

}  // namespace monowords
