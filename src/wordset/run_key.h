// Hashes keyed with a secret drawn from the operating system once per run.
// They only choose where the set's lookup aids file a word, never a slot, so
// the output does not depend on the secret; and since no input can know it,
// none can make these hashes collide on purpose, as anyone can with the
// fixed string hash.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/byte_load.h"
#include "wordset/string_hash.h"

namespace monowords::wordset {

class RunKey {
 public:
  // The run's secret, drawn on first use.
  RunKey();

  // Mixes a hash code under the key.
  uint64_t ofCode(HashCode code) const noexcept {
    return foldedProduct(foldedProduct(static_cast<uint64_t>(code) ^ secret_[0], secret_[1]) ^ secret_[2], secret_[3]);
  }

  // Mixes every byte of a word under the key. From 8 to 16 bytes, the
  // length of most words of crafted floods and structured tokens, it takes
  // the first and the last 8 bytes, which overlap below 16, and the length,
  // in one product; inlined, as a flood keys each word about three times.
  uint64_t ofBytes(std::string_view bytes) const noexcept {
    const size_t length = bytes.size();
    if (length < 8 || length > 16) return ofOtherLength(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint64_t first = runtime::loadLittleEndian64(data);
    const uint64_t last = runtime::loadLittleEndian64(data + length - 8);
    return foldedProduct(foldedProduct(first ^ secret_[1], last ^ secret_[2] ^ length) ^ secret_[3], secret_[0]);
  }

 private:
  // The 128-bit product of a and b, its two halves folded into one.
  static uint64_t foldedProduct(uint64_t a, uint64_t b) noexcept {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
  }

  // ofBytes for the words of other lengths, in 8-byte groups.
  uint64_t ofOtherLength(std::string_view bytes) const noexcept;

  uint64_t secret_[4];
};

}  // namespace monowords::wordset
