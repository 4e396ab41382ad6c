// monowords-dask-shard: the native steps of monowords-dask, run by its Dask
// workers (and by the driver for texts that only it can read).
//
//   monowords-dask-shard shard   pieces on standard input, each PATH, FROM
//                                and TO (-1: to the end) ended by NUL bytes;
//                                their words' records on standard output
//   monowords-dask-shard stream  standard input read whole as one text; its
//                                words' records on standard output
//   monowords-dask-shard merge   records on standard input; the records of
//                                each word's first occurrence among them
//   monowords-dask-shard text    the same, written as the final text: each
//                                word's raw token, one a line, without a
//                                line feed after the last
//
// A failure is reported as monowords reports one, with status 1.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "first_words.h"
#include "process_start.h"
#include "runtime/failure.h"
#include "runtime/io_error.h"
#include "runtime/read_file.h"
#include "shard_words.h"
#include "word_records.h"

namespace {

using monowords::dask::FirstWords;

std::string readStandardInput() {
  constexpr int64_t kChunk = int64_t{1} << 20;
  std::string bytes;
  for (;;) {
    const size_t filled = bytes.size();
    bytes.resize(filled + kChunk);
    const int64_t count = monowords::runtime::readBuffer(stdin, bytes.data() + filled, kChunk);
    bytes.resize(filled + static_cast<size_t>(count));
    if (count < kChunk) return bytes;
  }
}

void writeStandardOutput(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
    monowords::runtime::raiseIOError("cannot write the output: " + monowords::runtime::errnoMessage(errno));
  }
}

int64_t parseOffset(const std::string& field) {
  char* end = nullptr;
  const long long value = std::strtoll(field.c_str(), &end, 10);
  if (field.empty() || *end != '\0' || value < -1) monowords::runtime::sysFatal("ValueError", "bad offset: ", field);
  return value;
}

std::vector<monowords::dask::Piece> parsePieces(const std::string& input) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t end; (end = input.find('\0', start)) != std::string::npos; start = end + 1) {
    fields.emplace_back(input, start, end - start);
  }
  if (start != input.size() || fields.size() % 3 != 0) monowords::runtime::sysFatal("ValueError", "bad piece list");
  std::vector<monowords::dask::Piece> pieces;
  for (size_t i = 0; i < fields.size(); i += 3) {
    pieces.push_back({fields[i], parseOffset(fields[i + 1]), parseOffset(fields[i + 2])});
  }
  return pieces;
}

// About the size of the pieces together; a piece that runs to the end of
// its file, of unknown size, counts as one of the usual shard size.
int64_t expectedBytes(const std::vector<monowords::dask::Piece>& pieces) {
  constexpr int64_t kUsualShardBytes = int64_t{64} << 20;
  int64_t bytes = 0;
  for (const monowords::dask::Piece& piece : pieces) bytes += piece.to >= 0 ? piece.to - piece.from : kUsualShardBytes;
  return pieces.empty() ? kUsualShardBytes : bytes;
}

void mergeRecords(FirstWords& words, std::string_view records) {
  // In batches, so that the set fetches what they will read ahead of time.
  constexpr size_t kBatch = 4096;
  std::vector<monowords::dask::WordRecord> batch;
  batch.reserve(kBatch);
  for (size_t offset = 0; offset < records.size();) {
    batch.push_back(monowords::dask::readRecord(records, offset));
    if (batch.size() == kBatch || offset == records.size()) {
      words.addAll(batch);
      batch.clear();
    }
  }
}

// The raw tokens, one a line: read as a text, it yields the words in the
// same order, the empty word as the empty line in its place.
std::string finalText(const FirstWords& words) {
  std::string text;
  const std::string& records = words.records();
  bool first = true;
  for (size_t offset = 0; offset < records.size();) {
    if (!first) text.push_back('\n');
    first = false;
    text.append(monowords::dask::readRecord(records, offset).raw);
  }
  return text;
}

void run(std::string_view command) {
  FirstWords words;
  if (command == "shard" || command == "stream") {
    // Read before the tokens are added, whose frames are built with them.
    const std::vector<monowords::dask::Piece> pieces =
        command == "shard" ? parsePieces(readStandardInput()) : std::vector<monowords::dask::Piece>{};
    monowords::dask::ShardTokens tokens(words, expectedBytes(pieces));
    for (const monowords::dask::Piece& piece : pieces) tokens.addPiece(piece);
    if (command == "stream") tokens.addStream(stdin);
    writeStandardOutput(words.records());
  } else if (command == "merge" || command == "text") {
    std::string records = readStandardInput();
    const size_t length = records.size();
    records.resize(length + monowords::dask::kWordReadBytes);
    words.reserve(length);
    mergeRecords(words, std::string_view(records).substr(0, length));
    writeStandardOutput(command == "merge" ? words.records() : finalText(words));
  } else {
    monowords::runtime::sysFatal("ValueError", "usage: monowords-dask-shard shard|stream|merge|text");
  }
}

}  // namespace

int main(int argc, char** argv) {
  static constexpr monowords::runtime::FrameSite kTopLevel{"monowords-dask-shard", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [argc, argv](monowords::runtime::FrameScope&) {
    run(argc == 2 ? std::string_view(argv[1]) : std::string_view());
  });
}
