#include "shard_words.h"

#include <algorithm>
#include <bit>
#include <cerrno>

#include "runtime/read_ahead.h"
#include "runtime/io_error.h"
#include "runtime/read_file.h"
#include "text/lowercase.h"
#include "text/separator_scan.h"
#include "wordphase/kernels/kernels.h"

namespace monowords::dask {
namespace {

// Pieces are read this many bytes at a time; a piece is kept whole while its
// shard is worked on, since the memo of raw tokens points into it.
constexpr int64_t kChunkBytes = int64_t{8} << 20;
// What the word phase's batch routines (the memo's hash and key, the sorting
// read) may read past a token's start, and FirstWords past a word's end.
constexpr size_t kPaddingBytes = std::max(runtime::kReadAheadBytes, kWordReadBytes);
static_assert(kPaddingBytes >= kWordReadBytes + 8);

// The memo grows with the input, one slot for every 128 bytes, as far as
// this; it starts at the smallest.
constexpr size_t kFirstMemoSlots = size_t{1} << 12;
constexpr size_t kMostMemoSlots = size_t{1} << 22;
size_t maxMemoSlots(int64_t bytes) {
  const auto slots = static_cast<size_t>(std::max<int64_t>(bytes, 0)) / 128;
  return std::clamp(std::bit_floor(slots), kFirstMemoSlots, kMostMemoSlots);
}

// How many tokens ahead the memo's slots are fetched.
constexpr size_t kMemoAhead = 32;

bool isSeparatorByte(char byte) { return text::isSeparator(static_cast<unsigned char>(byte)); }

// Closes the file on every way out, a passing failure included.
class FileCloser {
 public:
  explicit FileCloser(FILE* stream) noexcept : stream_(stream) {}
  ~FileCloser() { runtime::close(stream_); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  FILE* stream_;
};

// The text of a stream standing at byte offset start: from just past the
// first separator when skipToSeparator is set (else from start) up to the
// first separator at or after offset endSearch, or to the end when
// endSearch is -1. None at all (length -1) when the skip finds its
// separator at or after endSearch, or finds none. The bytes are followed by
// kPaddingBytes more; expectedBytes is about their number.
struct RangeText {
  runtime::PageRegion pages;
  size_t begin = 0;
  int64_t length = -1;
};

RangeText readRange(FILE* stream, int64_t start, bool skipToSeparator, int64_t endSearch, int64_t expectedBytes) {
  RangeText text;
  runtime::PageRegion& buffer = text.pages;
  buffer = runtime::PageRegion(static_cast<size_t>(std::max<int64_t>(expectedBytes, 0)) + kChunkBytes + kPaddingBytes);
  size_t filled = 0;
  bool begun = !skipToSeparator;
  for (;;) {
    const size_t wanted = filled + kChunkBytes + kPaddingBytes;
    if (buffer.size() < wanted) buffer.resize(std::max(wanted, 2 * buffer.size()));
    const char* bytes = buffer.get();
    const size_t scanFrom = filled;
    const int64_t count = runtime::readBuffer(stream, buffer.get() + filled, kChunkBytes);
    const bool atEnd = count < kChunkBytes;
    filled += static_cast<size_t>(count);
    size_t i = scanFrom;
    if (!begun) {
      while (i < filled && !isSeparatorByte(bytes[i])) ++i;
      if (i == filled) {
        if (atEnd) return text;
        filled = 0;  // nothing before the separator belongs to the piece
        start += count;
        continue;
      }
      if (endSearch >= 0 && start + static_cast<int64_t>(i) >= endSearch) return text;
      begun = true;
      text.begin = i + 1;
      i = text.begin;
    }
    if (endSearch >= 0) {
      i = std::max<size_t>(i, static_cast<size_t>(std::max<int64_t>(0, endSearch - start)));
      while (i < filled && !isSeparatorByte(bytes[i])) ++i;
      if (i < filled) {
        filled = i;
        break;
      }
    }
    if (atEnd) break;
  }
  text.length = static_cast<int64_t>(filled - text.begin);
  return text;
}

}  // namespace

ShardTokens::ShardTokens(FirstWords& words, int64_t expectedBytes)
    : words_(words),
      split_(wordphase::kernelsOfThisProcessor().scanSeparators, wordphase::kernelsOfThisProcessor().cutPieces),
      memo_(kFirstMemoSlots, maxMemoSlots(expectedBytes)),
      memoHashesOf_(wordphase::kernelsOfThisProcessor().memoHashes),
      lowerFrame_(text::kToLowerSite) {}

void ShardTokens::addPiece(const Piece& piece) {
  FILE* stream = nullptr;
  if (!runtime::open(stream, piece.path, 0, 0)) runtime::raiseIOError("cannot open: " + piece.path);
  FileCloser closer(stream);
  const int64_t start = piece.from > 0 ? piece.from - 1 : 0;
  if (start > 0 && fseeko(stream, start, SEEK_SET) != 0) runtime::raiseIOError(runtime::errnoMessage(errno));
  const int64_t endSearch = piece.to >= 0 ? std::max<int64_t>(piece.to - 1, 0) : -1;
  const int64_t expected = piece.to >= 0 ? piece.to - start : kChunkBytes;
  RangeText text = readRange(stream, start, piece.from > 0, endSearch, expected);
  if (text.length >= 0) addText(std::move(text.pages), text.begin, static_cast<size_t>(text.length));
}

void ShardTokens::addStream(FILE* stream) {
  RangeText text = readRange(stream, 0, false, -1, kChunkBytes);
  addText(std::move(text.pages), text.begin, static_cast<size_t>(text.length));
}

void ShardTokens::addText(runtime::PageRegion text, size_t begin, size_t length) {
  texts_.push_back(std::move(text));
  split_.split({texts_.back().get() + begin, length}, [this](std::span<const std::string_view> tokens) { addTokens(tokens); });
}

void ShardTokens::addTokens(std::span<const std::string_view> tokens) {
  // Tokens seen before change nothing: their words are kept already.
  memoHashes_.resize(tokens.size());
  memoHashesOf_(tokens.data(), tokens.size(), memoHashes_.data());
  batch_.clear();
  size_t room = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (i + kMemoAhead < tokens.size()) memo_.prefetch(memoHashes_[i + kMemoAhead]);
    if (memo_.findOrRemember(tokens[i], memoHashes_[i])) continue;
    batch_.push_back({tokens[i], tokens[i]});
    room += std::max(kPaddingBytes, text::lowerRoomFor(tokens[i].size()));
  }
  if (lowered_.size() < room) lowered_.resize(room);
  char* out = lowered_.data();
  for (WordRecord& token : batch_) {
    switch (text::lowerAsciiPaddedAt(token.raw, out, lowerFrame_)) {
      case text::PaddedCase::unchanged:
        break;
      case text::PaddedCase::loweredToOut:
        token.word = {out, token.raw.size()};
        break;
      case text::PaddedCase::other:
        token.word = {out, text::toLowerAt(token.raw, out, lowerFrame_)};
        break;
    }
    out += std::max(kPaddingBytes, token.word.size() + kWordReadBytes);
    if (token.raw.empty() && !emptyWordAdded_) {
      // One more empty token changes nothing once the empty word is kept.
      emptyWordAdded_ = true;
      split_.leaveOutEmptyTokens();
    }
  }
  words_.addAll(batch_);
}

}  // namespace monowords::dask
