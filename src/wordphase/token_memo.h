// A memo of raw tokens whose lowercased form is already in the word set (or
// on its way there, ahead of every later token). Words are never removed
// from the set, so a token seen before can skip lowercasing, hashing and
// probing altogether: adding it again would change nothing.
//
// An open-addressing table of 32-byte slots, each holding a token's first 16
// bytes, its length and memo hash, and its last 8 bytes for a token of 17 to
// 24 bytes or, for a longer one, where its bytes lie: in a copy kept with
// the memo, up to 128 bytes and while there is room, or else in its text. So
// only tokens longer than 24 bytes are compared with bytes out of the slot,
// and those of a copy are likelier to be in the cache than bytes far back in
// the text. A lookup reads at most
// kProbeLimit slots: the memo is a cache, so a token that finds no room near
// its home slot makes the memo grow or takes the place of another token,
// and no input, however crafted, makes a lookup cost more than that.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/page_memory.h"
#include "runtime/prefetch.h"
#include "runtime/read_ahead.h"

namespace monowords::wordphase {

class TokenMemo {
 public:
  // The bytes of a token a slot keeps; a lookup reads them whatever the
  // token's length.
  static constexpr size_t kKeyBytes = 16;
  static_assert(kKeyBytes <= runtime::kReadAheadBytes);
  // Longer tokens are never remembered nor found: their length would not
  // fit a slot's 32 bits, and spills into the hash beside it, so that such a
  // token can seem to have the length of a shorter one.
  static constexpr size_t kMaxTokenBytes = size_t{1} << 30;
  static constexpr size_t kProbeLimit = 16;

  // A token's first kKeyBytes bytes, zero past its end, as two
  // little-endian halves: the key a slot keeps.
  struct KeyHalves {
    uint64_t low;
    uint64_t high;
  };
  static KeyHalves keyOf(std::string_view token) noexcept {
    // Without a branch on the length, which varies from token to token; an
    // empty token, which may lie at the very end of a text, is read from
    // zeros instead.
    static constexpr char kNoBytes[kKeyBytes] = {};
    KeyHalves key;
    std::memcpy(&key, token.empty() ? kNoBytes : token.data(), sizeof key);
    const KeyHalves& keep = kKeep[token.size() < kKeyBytes ? token.size() : kKeyBytes];
    key.low &= keep.low;
    key.high &= keep.high;
    return key;
  }

  // The last kKeyBytes bytes of a token longer than kKeyBytes, which tell
  // apart long tokens that begin alike: the memo hashes mix them in.
  static KeyHalves tailOf(std::string_view token) noexcept {
    KeyHalves tail;
    std::memcpy(&tail.low, token.data() + token.size() - 16, 8);
    std::memcpy(&tail.high, token.data() + token.size() - 8, 8);
    return tail;
  }

  // Starts with firstSlots slots and doubles, when it is half full or a
  // token finds no room near its home slot, up to maxSlots (while growth is
  // allowed); both are powers of two.
  TokenMemo(size_t firstSlots, size_t maxSlots);

  void prefetch(uint32_t hash) const noexcept { runtime::prefetchLine(&slots()[hash & mask_]); }

  // True when the token was remembered before. Otherwise it is remembered
  // now (unless there is no room near its home slot and the memo can grow
  // instead), and the caller must see to it
  // that its word reaches the set before any later token is looked up in
  // the set. hash is its memo hash (see MemoHashes); the token must be
  // readable as runtime::kReadAheadBytes asks, and its bytes must stay
  // where they are as long as the memo lives. A token longer than
  // kMaxTokenBytes is never known.
  bool findOrRemember(std::string_view token, uint32_t hash) {
    const KeyHalves key = keyOf(token);
    const uint64_t meta = uint64_t{hash} << 32 | (token.size() + 1);
    Slot* const table = slots();
    size_t i = hash & mask_;
    for (size_t probe = 0; probe < kProbeLimit; ++probe, i = (i + 1) & mask_) {
      Slot& slot = table[i];
      if (slot.meta == meta) {
        if (((slot.key.low ^ key.low) | (slot.key.high ^ key.high)) == 0 && sameAfterKey(slot, token)) {
          return true;
        }
      } else if (slot.meta == 0) {
        if (token.size() <= kMaxTokenBytes) remember(slot, slotFor(key, meta, token));
        return false;
      }
    }
    // A crowded neighbourhood: the memo grows if it may, which spreads the
    // crowd out, and the token is remembered the next time it comes.
    // Otherwise it takes the place of the token in its home slot, so that
    // a memo that cannot grow keeps up with the text.
    if (mayGrow()) {
      grow();
    } else if (token.size() <= kMaxTokenBytes) {
      table[hash & mask_] = slotFor(key, meta, token);
    }
    return false;
  }

  size_t size() const noexcept { return count_; }

  // Whether the memo may grow, until told otherwise; at first it may.
  void allowGrowth(bool allowed) noexcept { growthAllowed_ = allowed; }

  // Forgets every token and shrinks to the slots it started with, giving
  // back the memory of the others, for a memo not used for a while.
  void forget();

  // Faults in the pages of the table at once, for a memo whose lookups are
  // about to read it all over (see runtime::populatePages).
  void populate() noexcept { runtime::populatePages(region_.get(), region_.size()); }

 private:
  // For every length up to kKeyBytes, the bits of a key that hold the
  // token's bytes.
  static constexpr auto kKeep = [] {
    std::array<KeyHalves, kKeyBytes + 1> keep{};
    for (size_t length = 0; length <= kKeyBytes; ++length) {
      keep[length].low = length >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * length)) - 1;
      keep[length].high = length >= 16 ? ~uint64_t{0} : length <= 8 ? 0 : (uint64_t{1} << (8 * (length - 8))) - 1;
    }
    return keep;
  }();

  // Tokens up to this length keep their last eight bytes in the slot, which
  // with the key hold all of their bytes; longer ones, where they lie.
  static constexpr size_t kInSlotBytes = kKeyBytes + 8;

  struct alignas(32) Slot {
    KeyHalves key;  // the first bytes, zero-padded
    uint64_t meta;  // hash << 32 | (length + 1); 0 marks an empty slot
    union {
      uint64_t lastBytes;  // up to kInSlotBytes: the last eight bytes
      const char* bytes;   // longer: the whole token, copied or in its text
    };
  };
  static_assert(sizeof(Slot) == 32, "two slots to a cache line");

  static uint64_t lastBytesOf(std::string_view token) noexcept {
    uint64_t last;
    std::memcpy(&last, token.data() + token.size() - 8, sizeof last);
    return last;
  }

  Slot slotFor(const KeyHalves& key, uint64_t meta, std::string_view token) {
    Slot slot{key, meta, {}};
    if (token.size() > kInSlotBytes) {
      slot.bytes = bytesToCompare(token);
    } else if (token.size() > kKeyBytes) {
      slot.lastBytes = lastBytesOf(token);
    }
    return slot;
  }

  // Long tokens up to this length are compared with copies of their own,
  // which lie together in kCopyBytes, instead of with their bytes far back in
  // the text, which are seldom in the cache: a text of long words repeats
  // far fewer distinct ones than it has long tokens.
  static constexpr size_t kMostCopiedBytes = 128;
  static constexpr size_t kCopyBytes = size_t{4} << 20;
  // Where the memo compares a long token's bytes with those of a later one:
  // a copy while there is room, the token itself otherwise.
  const char* bytesToCompare(std::string_view token);

  // Equal bytes past the key, for a slot and a token of equal length and key.
  static bool sameAfterKey(const Slot& slot, std::string_view token) noexcept {
    if (token.size() <= kKeyBytes) return true;
    if (token.size() <= kInSlotBytes) return slot.lastBytes == lastBytesOf(token);
    return token.size() <= kMaxTokenBytes && sameAfterKey(slot.bytes, token.data(), token.size());
  }

  // Equal bytes from kKeyBytes on, for tokens of equal length longer than
  // that, compared 16 bytes at a time (the last 16 overlap the ones before).
  static bool sameAfterKey(const char* a, const char* b, size_t length) noexcept {
    auto same16 = [](const char* x, const char* y) {
      uint64_t xs[2];
      uint64_t ys[2];
      std::memcpy(xs, x, sizeof xs);
      std::memcpy(ys, y, sizeof ys);
      return ((xs[0] ^ ys[0]) | (xs[1] ^ ys[1])) == 0;
    };
    for (size_t i = kKeyBytes; i + 16 < length; i += 16) {
      if (!same16(a + i, b + i)) return false;
    }
    return same16(a + length - 16, b + length - 16);
  }

  void remember(Slot& slot, const Slot& token) {
    slot = token;
    if (++count_ * 2 > mask_ + 1 && mayGrow()) grow();
  }

  bool mayGrow() const noexcept { return growthAllowed_ && mask_ + 1 < maxSlots_; }

  Slot* slots() const noexcept { return reinterpret_cast<Slot*>(region_.get()); }
  void grow();

  runtime::PageRegion region_;
  runtime::PageRegion copies_;  // mapped with the first copy
  size_t copiedBytes_ = 0;
  size_t mask_;
  size_t firstSlots_;
  size_t maxSlots_;
  size_t count_ = 0;
  bool growthAllowed_ = true;
};

// Writes the memo hash of each of count tokens to hashes. Every token is
// readable as runtime::kReadAheadBytes asks. The hashes differ by processor
// (wordphase/kernels/): one memo must keep to one of them.
using MemoHashes = void (*)(const std::string_view* tokens, size_t count, uint32_t* hashes);

}  // namespace monowords::wordphase
