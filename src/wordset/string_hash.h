// The string hash that places words in the word set. It is unseeded and
// exact: the output order of the program depends on every bit of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/byte_load.h"
#include "runtime/frames.h"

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

// The same hash in the caller's frame, for the batches that hash many words
// in one run of hash's frame.
inline HashCode hashInCallersFrame(std::string_view s) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  const int64_t length = static_cast<int64_t>(s.size());
  HashCode h = 0;
  int64_t i = 0;
  for (; i <= length - 8; i += 8) h = hashMix(h, runtime::loadLittleEndian64(bytes + i));
  for (; i < length; ++i) h = hashMix(h, static_cast<uint64_t>(hash(bytes[i])));
  return hashFinish(h);
}

// Writes hash of each of count words to codes, in the caller's frame. Every
// word is readable as runtime::kReadAheadBytes asks. The batches differ by
// processor (wordphase/kernels/) and all give exactly what hash gives.
using HashEach = void (*)(const std::string_view* words, size_t count, HashCode* codes);

// Runs batch over the words in hash's frame, entered once for all of them.
void hashEach(HashEach batch, const std::string_view* words, size_t count, HashCode* codes);

}  // namespace monowords::wordset
