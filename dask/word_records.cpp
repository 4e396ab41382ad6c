/*
 * Packs words and their raw tokens into flat byte strings and reads them back as views into the
 * same bytes, which must outlive them. Frames wrap lists, and records are built of numbers and
 * text; the readers move offset past what they take, so reads must follow the order of writing.
 * Input that ends too early raises ValueError, except in recordWord, which checks no bounds.
 */
#include "word_records.h"

#include "runtime/failure.h"

namespace monowords::dask {
namespace {

}  // namespace

// Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes 0xAC
// 0x02.
void appendNumber(std::string& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>(0x80 | (value & 0x7F)));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

namespace {

// The number at p, which the caller knows to lie whole in memory.
uint64_t numberAt(const char*& p) {
  uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*p++);
    value |= uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return value;
  }
}

[[noreturn]] void raiseCutRecord() { runtime::sysFatal("ValueError", "records cut short"); }

}  // namespace

uint64_t readNumber(std::string_view records, size_t& offset) {
  uint64_t value = 0;
  // A 64-bit number takes ten bytes at most; a longer run raises the same error as a cut one.
  for (int shift = 0; shift < 64; shift += 7) {
    if (offset >= records.size()) raiseCutRecord();
    const auto byte = static_cast<unsigned char>(records[offset++]);
    value |= uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return value;
  }
  raiseCutRecord();
}

namespace {

std::string_view readBytes(std::string_view records, size_t& offset, uint64_t length) {
  // Subtracting, rather than adding length to offset, keeps a huge length from wrapping around;
  // offset must not exceed the size.
  if (length > records.size() - offset) raiseCutRecord();
  const std::string_view bytes = records.substr(offset, length);
  offset += length;
  return bytes;
}

}  // namespace

void appendRecord(std::string& records, std::string_view word, std::string_view raw) {
  const bool rawDiffers = raw != word;
  // The lowest bit tells whether a raw token follows: "the" has head 7 with the raw token "The",
  // and 6 when both are the same.
  appendNumber(records, uint64_t{word.size()} * 2 + (rawDiffers ? 1 : 0));
  records.append(word);
  if (rawDiffers) {
    appendNumber(records, raw.size());
    records.append(raw);
  }
}

std::string_view recordWord(const char* record) {
  const uint64_t head = numberAt(record);
  return {record, static_cast<size_t>(head / 2)};
}

WordRecord readRecord(std::string_view records, size_t& offset) {
  const uint64_t head = readNumber(records, offset);
  WordRecord record;
  record.word = readBytes(records, offset, head / 2);
  record.raw = record.word;
  if (head % 2 == 1) {
    const uint64_t rawLength = readNumber(records, offset);
    record.raw = readBytes(records, offset, rawLength);
  }
  return record;
}

void appendFrame(std::string& out, std::string_view list) {
  uint64_t length = list.size();
  for (int i = 0; i < 8; ++i, length >>= 8) out.push_back(static_cast<char>(length & 0xFF));
  out.append(list);
}

// An empty list still yields an entry, so a frame's index matches the order of writing.
std::vector<std::string_view> readFrames(std::string_view input) {
  std::vector<std::string_view> lists;
  for (size_t offset = 0; offset < input.size();) {
    if (input.size() - offset < 8) raiseCutRecord();
    uint64_t length = 0;
    for (int i = 7; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(input[offset + i]);
    offset += 8;
    lists.push_back(readBytes(input, offset, length));
  }
  return lists;
}

}  // namespace monowords::dask
