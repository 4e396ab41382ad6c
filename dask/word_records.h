// The records that the shard step and the merges pass along: for each
// distinct lowercased word, in the order of its first occurrence, the word
// and the raw token in which it first occurred. A record is the word's
// length times two, plus one when the raw token differs from the word, as a
// base-128 number (seven bits a byte, lowest first, the high bit set on all
// but the last), the word's bytes, and, only when they differ, the raw
// token's length in the same form and its bytes. Records follow one another
// with nothing between them.
//
// Between the steps records travel with their positions, as base-128
// numbers before each record: the shard step gives each its rank in the
// shard's order, and a merge the shard's index and that rank. Several such
// lists travel together as frames: each list's length as eight bytes, least
// significant first, then the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace monowords::dask {

struct WordRecord {
  std::string_view word;  // lowercased
  std::string_view raw;   // the token as it first occurred
  uint64_t position = 0;  // where it occurred, where the step knows it
};

void appendNumber(std::string& out, uint64_t value);
// Reads the number at offset of bytes and moves offset past it; raises a
// failure when the bytes end inside it.
uint64_t readNumber(std::string_view bytes, size_t& offset);

// Appends the record of word and raw to records.
void appendRecord(std::string& records, std::string_view word, std::string_view raw);

// The word of the record that starts at record, which lies whole in memory.
std::string_view recordWord(const char* record);

// Reads the record at offset of records and moves offset past it; raises a
// failure when the records end inside it.
WordRecord readRecord(std::string_view records, size_t& offset);

void appendFrame(std::string& out, std::string_view list);
// The lists of the frames of input, in order; raises a failure when a frame
// is cut short.
std::vector<std::string_view> readFrames(std::string_view input);

}  // namespace monowords::dask
