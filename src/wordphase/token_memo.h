// A memo of raw tokens whose lowercased form is already in the word
// set. Words are never removed from the set, so a token seen before can skip
// lowercasing, hashing and probing altogether: adding it again would change
// nothing. A memo keeps tokens of up to 8 * Words - 1 bytes.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/page_memory.h"
#include "runtime/prefetch.h"

namespace monowords::wordphase {

template <size_t Words>
class TokenMemo {
  static_assert(Words % 2 == 0, "keys are compared 16 bytes at a time");

 public:
  static constexpr size_t kKeyBytes = 8 * Words;
  static constexpr size_t kMaxTokenBytes = kKeyBytes - 1;

  // A token's bytes, zero-padded to the key's width, with its length plus
  // one in the last byte: no key is all zeros, the mark of a fresh entry.
  using Key = std::array<uint64_t, Words>;

  // 2^indexBits buckets of two entries, on pages of their own: fresh pages
  // read as zeros, so the memo costs memory only where it is used.
  explicit TokenMemo(int indexBits)
      : shift_(64 - indexBits), buckets_(sizeof(Bucket) << indexBits) {}

  // Reads a token of up to kMaxTokenBytes bytes into key. end is the end of
  // the text that holds the token: a token far enough before it is read
  // with whole loads.
  static Key makeKey(std::string_view token, const char* end) {
    const size_t length = token.size();
    Key key{};
    if (length == 0) {
      // An empty token may have no place in the text at all.
    } else if (end - token.data() >= static_cast<ptrdiff_t>(kKeyBytes)) {
      std::memcpy(key.data(), token.data(), kKeyBytes);
      for (size_t w = 0; w < Words; ++w) key[w] &= kKeepMasks[length][w];
    } else {
      std::memcpy(key.data(), token.data(), length);
    }
    key[Words - 1] |= uint64_t{length + 1} << 56;
    return key;
  }

  // The bucket a key belongs in. Working it out once lets a caller prefetch
  // the bucket and look in it later without mixing the key again.
  uint32_t bucketOf(const Key& key) const {
    uint64_t mixed = 0;
    for (size_t w = 0; w < Words; ++w) mixed = (mixed ^ key[w]) * 0x9E3779B97F4A7C15;
    return static_cast<uint32_t>(mixed >> shift_);
  }

  // Asks the processor to fetch a bucket early; only a hint.
  void prefetch(uint32_t bucket) const {
    runtime::prefetchLine(&buckets()[bucket]);
  }

  // True when this token was remembered and has not been pushed out since;
  // bucket is bucketOf(key). Written without branches: whether a token hits
  // is unpredictable.
  bool contains(uint32_t bucket, const Key& key) const {
    const Bucket& entries = buckets()[bucket];
#if defined(__SSE2__)
    // One bit per byte that equals the key's; all 16 set when a half matches.
    uint32_t newer = 0xFFFF;
    uint32_t older = 0xFFFF;
    for (size_t w = 0; w < Words; w += 2) {
      const __m128i half = load16(&key[w]);
      newer &= static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(load16(&entries.newer[w]), half)));
      older &= static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(load16(&entries.older[w]), half)));
    }
    return ((newer + 1) | (older + 1)) >> 16;
#else
    // The bits in which each entry differs from the key; none when it matches.
    uint64_t newer = 0;
    uint64_t older = 0;
    for (size_t w = 0; w < Words; ++w) {
      newer |= entries.newer[w] ^ key[w];
      older |= entries.older[w] ^ key[w];
    }
    return (newer == 0) | (older == 0);
#endif
  }
  bool contains(const Key& key) const { return contains(bucketOf(key), key); }

  // Keeps the token as the newest of its bucket; the older one there goes.
  void remember(const Key& key) {
    Bucket& entries = buckets()[bucketOf(key)];
    entries.older = entries.newer;
    entries.newer = key;
  }

 private:
  struct Bucket {
    Key newer;
    Key older;
  };

  // For every token length, the bits of each key word that hold the
  // token's bytes.
  static constexpr std::array<Key, kKeyBytes> kKeepMasks = [] {
    std::array<Key, kKeyBytes> masks{};
    for (size_t length = 0; length < kKeyBytes; ++length) {
      for (size_t w = 0; w < Words; ++w) {
        const size_t first = 8 * w;
        masks[length][w] = length <= first       ? 0
                           : length >= first + 8 ? ~uint64_t{0}
                                                 : (uint64_t{1} << (8 * (length - first))) - 1;
      }
    }
    return masks;
  }();

#if defined(__SSE2__)
  static __m128i load16(const uint64_t* words) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
  }
#endif

  Bucket* buckets() const { return reinterpret_cast<Bucket*>(buckets_.get()); }

  int shift_;  // takes a mixed key's top bits as its bucket
  runtime::PageRegion buckets_;
};

}  // namespace monowords::wordphase
