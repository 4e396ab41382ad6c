// The records that the shard step and the merges pass along: for each
// distinct lowercased word, in the order of its first occurrence, the word
// and the raw token in which it first occurred. A record is the word's
// length times two, plus one when the raw token differs from the word, as a
// base-128 number (seven bits a byte, lowest first, the high bit set on all
// but the last), the word's bytes, and, only when they differ, the raw
// token's length in the same form and its bytes. Records follow one another
// with nothing between them, so the records of consecutive results, joined,
// are the records of their inputs in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace monowords::dask {

struct WordRecord {
  std::string_view word;  // lowercased
  std::string_view raw;   // the token as it first occurred
};

// Appends the record of word and raw to records.
void appendRecord(std::string& records, std::string_view word, std::string_view raw);

// The word of the record that starts at record, which lies whole in memory.
std::string_view recordWord(const char* record);

// Reads the record at offset of records and moves offset past it; raises a
// failure when the records end inside it.
WordRecord readRecord(std::string_view records, size_t& offset);

}  // namespace monowords::dask
