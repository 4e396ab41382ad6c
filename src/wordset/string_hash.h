// The string hash that places words in the word set. It is unseeded and
// exact: the output order of the program depends on every bit of it.
#pragma once

#include <cstdint>
#include <string_view>

namespace monowords::wordset {

// Signed 64-bit hash code, two's complement.
using HashCode = int64_t;

// The mix step (h !& v). Wrapping modulo 2^64 is the point here, so it works
// on unsigned values; right shifts are logical. It cannot fail and, being the
// per-byte inner step of the hash, keeps no frame.
constexpr HashCode hashMix(HashCode h, uint64_t v) {
  uint64_t r = static_cast<uint64_t>(h) + v;
  r += r << 10;
  r ^= r >> 6;
  return static_cast<HashCode>(r);
}

// The finish step (!$ h), applied once at the end of a hash.
constexpr HashCode hashFinish(HashCode h) {
  uint64_t r = static_cast<uint64_t>(h);
  r += r << 3;
  r ^= r >> 11;
  r += r << 15;
  return static_cast<HashCode>(r);
}

// The hash of one byte is its unsigned value, 0 to 255.
constexpr HashCode hash(unsigned char byte) { return byte; }

// Mixes the bytes in 8-byte little-endian groups, then the remaining bytes
// one by one, then finishes. The empty string hashes to 0.
HashCode hash(std::string_view s);

}  // namespace monowords::wordset
