/*
 * Lowercases a code point by searching two sorted tables, where binarySearch yields only a
 * candidate record and toLower checks that it covers c.
 */
#include "text/lower_tables.h"

#include "runtime/checked.h"
#include "runtime/frames.h"

namespace monowords::text {

int64_t binarySearch(int32_t c, std::span<const int64_t> table, int64_t records, int64_t stride) {
  MW_FRAME("binarySearch");
  MW_AT(); const int64_t key = c;
  int64_t n = records;
  int64_t t = 0;
  // The candidate stays among the n records from t on; n = 5 leaves 2 or 3, so the loop never
  // empties it.
  while (n > 1) {
    int64_t m = n / 2;
    int64_t p = t + m * stride;
    if (table[p] > key) {
      n = m;
    } else {
      t = p;
      n -= m;
    }
  }
  MW_AT(); if (n != 0 && key >= table[t]) return t;
  return -1;
}

int32_t toLower(int32_t c) {
  MW_FRAME("toLower");
  MW_AT(); int64_t p = binarySearch(c, toLowerRanges, kRangeRecords, kRangeStride);
  if (p != -1 && toLowerRanges[p] <= c && c <= toLowerRanges[p + 1]) {
    // Stored deltas carry kDeltaBias: an entry of kDeltaBias + 32 takes 65 to 97.
    return runtime::checkedNarrow<int32_t>(c + toLowerRanges[p + 2] - kDeltaBias);
  }
  MW_AT(); p = binarySearch(c, toLowerSinglets, kSingletRecords, kSingletStride);
  if (p != -1 && toLowerSinglets[p] == c) {
    return runtime::checkedNarrow<int32_t>(c + toLowerSinglets[p + 1] - kDeltaBias);
  }
  return c;
}

}  // namespace monowords::text
