// The simple lowercase mapping of one code point. The program reads it from
// the direct table (toLowerDirect): blocks of deltas indexed by the code
// point, one lookup and no search. The two tables it is generated from,
// toLowerRanges and toLowerSinglets, are searched by toLower, the form that
// the tests hold the direct table against. There are no language rules, no
// word-final sigma and no mapping to several code points.
#pragma once

#include <cstdint>
#include <span>

#include "text/lower_tables_data.h"

namespace monowords::text {

inline constexpr int64_t kRangeStride = 3;
inline constexpr int64_t kSingletStride = 2;
inline constexpr int64_t kRangeRecords = std::size(toLowerRanges) / kRangeStride;
inline constexpr int64_t kSingletRecords = std::size(toLowerSinglets) / kSingletStride;

// The element index of the first element of the last record whose key (its
// first element) is at most c, or -1 when c lies below every key or there are
// no records.
int64_t binarySearch(int32_t c, std::span<const int64_t> table, int64_t records, int64_t stride);

// The code point form of toLower (the string form, in lowercase.h, maps a
// whole text): the lowercase counterpart of c, or c itself when it has none;
// the ranges are searched first, then the singlets.
int32_t toLower(int32_t c);
// A byte is not a code point: a char of 0x80 or above would arrive negative.
// Decode the text with the string form instead.
int32_t toLower(char) = delete;

// The same mapping by the direct lookup table: no search, no frame, for the
// per-code-point path of the string conversion.
constexpr int32_t toLowerDirect(int32_t c) {
  if (static_cast<uint32_t>(c) >= static_cast<uint32_t>(kLowerDirectLimit)) return c;
  int32_t block = lowerBlockIndex[c >> kLowerBlockShift];
  return c + lowerBlockDeltas[block * kLowerBlockSize + (c & (kLowerBlockSize - 1))];
}

}  // namespace monowords::text
