// The string hash that places words in the word set. It is unseeded and
// exact: the output order of the program depends on every bit of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/cpu_features.h"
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

// Bytes that a batch may read from the start of each word, past the word's
// end: the words of a batch lie in buffers with at least this much room.
inline constexpr size_t kBatchReadBytes = 32;

// A batch: hash of each of count words, written to codes, with no frame of
// its own. Every non-empty word must be readable for kBatchReadBytes bytes
// from its start.
using HashEach = void (*)(const std::string_view* words, size_t count, HashCode* codes);

// Runs the batch in hash's frame, entered once for all of the words.
void hashEach(HashEach batch, const std::string_view* words, size_t count, HashCode* codes);

// The fastest batch the processor can run: four words at a time with AVX2,
// one at a time otherwise; all give exactly what hash gives.
HashEach hashEachFor(const runtime::CpuFeatures& cpu) noexcept;

// Each batch by name, so that tests can hold them against hash.
void hashEachPlain(const std::string_view* words, size_t count, HashCode* codes);
#if defined(__x86_64__)
void hashEachAvx2(const std::string_view* words, size_t count, HashCode* codes);
#endif

}  // namespace monowords::wordset
