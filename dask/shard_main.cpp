// monowords-dask-shard: the native steps of monowords-dask, run by its Dask
// workers (and by the driver for texts that only it can read). Words travel
// between the steps as records with their positions (word_records.h).
//
//   monowords-dask-shard shard P   pieces on standard input, each PATH, FROM
//                                  and TO (-1: to the end) ended by NUL
//                                  bytes; on standard output P frames, the
//                                  pieces' words of each partition, with
//                                  their ranks in the pieces' order
//   monowords-dask-shard stream P  the same for standard input, read whole
//                                  as one text
//   monowords-dask-shard merge     frames from the shards, in their order,
//                                  of one partition; the raw token of each
//                                  word's first occurrence, after its
//                                  position (the shard's index and its rank
//                                  there, as one number), in that order
//   monowords-dask-shard text      frames of the merges' results; the final
//                                  text: the raw tokens, one a line, in the
//                                  order of their positions, without a line
//                                  feed after the last
//
// A failure is reported as monowords reports one, with status 1.
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "first_words.h"
#include "process_start.h"
#include "runtime/failure.h"
#include "runtime/io_error.h"
#include "runtime/read_file.h"
#include "shard_words.h"
#include "word_partition.h"
#include "word_records.h"

namespace {

namespace dask = monowords::dask;
using dask::FirstWords;
using dask::WordRecord;

// Standard input whole, followed by the bytes FirstWords may read past a word.
std::string readStandardInput(size_t& length) {
  constexpr int64_t kChunk = int64_t{1} << 20;
  std::string bytes;
  for (;;) {
    const size_t filled = bytes.size();
    bytes.resize(filled + kChunk);
    const int64_t count = monowords::runtime::readBuffer(stdin, bytes.data() + filled, kChunk);
    bytes.resize(filled + static_cast<size_t>(count));
    if (count < kChunk) break;
  }
  length = bytes.size();
  bytes.resize(length + dask::kWordReadBytes);
  return bytes;
}

void writeStandardOutput(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
    monowords::runtime::raiseIOError("cannot write the output: " + monowords::runtime::errnoMessage(errno));
  }
}

int64_t parseNumber(const std::string& field, int64_t least) {
  char* end = nullptr;
  const long long value = std::strtoll(field.c_str(), &end, 10);
  if (field.empty() || *end != '\0' || value < least) monowords::runtime::sysFatal("ValueError", "bad number: ", field);
  return value;
}

std::vector<dask::Piece> parsePieces(std::string_view input) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t end; (end = input.find('\0', start)) != std::string_view::npos; start = end + 1) {
    fields.emplace_back(input.substr(start, end - start));
  }
  if (start != input.size() || fields.size() % 3 != 0) monowords::runtime::sysFatal("ValueError", "bad piece list");
  std::vector<dask::Piece> pieces;
  for (size_t i = 0; i < fields.size(); i += 3) {
    pieces.push_back({fields[i], parseNumber(fields[i + 1], 0), parseNumber(fields[i + 2], -1)});
  }
  return pieces;
}

// About the size of the pieces together; a piece that runs to the end of
// its file, of unknown size, counts as one of the usual shard size.
int64_t expectedBytes(const std::vector<dask::Piece>& pieces) {
  constexpr int64_t kUsualShardBytes = int64_t{64} << 20;
  int64_t bytes = 0;
  for (const dask::Piece& piece : pieces) bytes += piece.to >= 0 ? piece.to - piece.from : kUsualShardBytes;
  return pieces.empty() ? kUsualShardBytes : bytes;
}

// The shard's words in partitions, each with its rank in the shard's order.
std::string partitionedRecords(const FirstWords& words, size_t partitions) {
  std::vector<std::string> lists(partitions);
  const std::string& records = words.records();
  uint64_t rank = 0;
  for (size_t offset = 0; offset < records.size(); ++rank) {
    const size_t start = offset;
    const WordRecord record = dask::readRecord(records, offset);
    std::string& list = lists[dask::partitionOf(record.word, partitions)];
    dask::appendNumber(list, rank);
    list.append(records, start, offset - start);
  }
  std::string frames;
  for (const std::string& list : lists) dask::appendFrame(frames, list);
  return frames;
}

// A shard's index and a rank in it, as one number that orders positions.
uint64_t positionOf(uint64_t shard, uint64_t rank) {
  if (shard >> 32 != 0 || rank >> 32 != 0) monowords::runtime::sysFatal("ValueError", "too many shards or words");
  return shard << 32 | rank;
}

std::string mergedRecords(std::string_view input) {
  FirstWords words;
  words.reserve(input.size());
  // In batches, so that the set fetches what they will read ahead of time.
  constexpr size_t kBatch = 4096;
  std::vector<WordRecord> batch;
  batch.reserve(kBatch);
  const std::vector<std::string_view> shards = dask::readFrames(input);
  for (uint64_t shard = 0; shard < shards.size(); ++shard) {
    const std::string_view list = shards[shard];
    for (size_t offset = 0; offset < list.size();) {
      const uint64_t rank = dask::readNumber(list, offset);
      WordRecord record = dask::readRecord(list, offset);
      record.position = positionOf(shard, rank);
      batch.push_back(record);
      if (batch.size() == kBatch) {
        words.addAll(batch);
        batch.clear();
      }
    }
  }
  words.addAll(batch);
  // Only the raw tokens go on: the final text is made of them.
  std::string merged;
  merged.reserve(words.records().size() + 10 * words.count());
  const std::string& records = words.records();
  size_t offset = 0;
  for (const uint64_t position : words.positions()) {
    const std::string_view raw = dask::readRecord(records, offset).raw;
    dask::appendNumber(merged, position);
    dask::appendNumber(merged, raw.size());
    merged.append(raw);
  }
  return merged;
}

// The raw tokens of all partitions in the order of their positions, one a
// line: read as a text, it yields the words in that order, the empty word
// as the empty line in its place.
std::string finalText(std::string_view input) {
  struct Next {
    uint64_t position;
    size_t list;
    std::string_view raw;
    size_t offset;  // where the list goes on
    bool operator>(const Next& other) const { return position > other.position; }
  };
  const std::vector<std::string_view> lists = dask::readFrames(input);
  std::priority_queue<Next, std::vector<Next>, std::greater<Next>> heads;
  auto pushNext = [&](size_t list, size_t offset) {
    const std::string_view bytes = lists[list];
    if (offset >= bytes.size()) return;
    const uint64_t position = dask::readNumber(bytes, offset);
    const uint64_t length = dask::readNumber(bytes, offset);
    if (length > bytes.size() - offset) monowords::runtime::sysFatal("ValueError", "records cut short");
    heads.push({position, list, bytes.substr(offset, length), offset + length});
  };
  for (size_t list = 0; list < lists.size(); ++list) pushNext(list, 0);
  std::string text;
  text.reserve(input.size());
  bool first = true;
  while (!heads.empty()) {
    const Next next = heads.top();
    heads.pop();
    if (!first) text.push_back('\n');
    first = false;
    text.append(next.raw);
    pushNext(next.list, next.offset);
  }
  return text;
}

void run(int argc, char** argv) {
  const std::string_view command = argc >= 2 ? argv[1] : "";
  if ((command == "shard" || command == "stream") && argc == 3) {
    const auto partitions = static_cast<size_t>(parseNumber(argv[2], 1));
    size_t length = 0;
    const std::string listing = command == "shard" ? readStandardInput(length) : std::string();
    const std::vector<dask::Piece> pieces = parsePieces(std::string_view(listing).substr(0, length));
    FirstWords words;
    dask::ShardTokens tokens(words, expectedBytes(pieces));
    for (const dask::Piece& piece : pieces) tokens.addPiece(piece);
    if (command == "stream") tokens.addStream(stdin);
    writeStandardOutput(partitionedRecords(words, partitions));
  } else if ((command == "merge" || command == "text") && argc == 2) {
    size_t length = 0;
    const std::string input = readStandardInput(length);
    const std::string_view lists = std::string_view(input).substr(0, length);
    writeStandardOutput(command == "merge" ? mergedRecords(lists) : finalText(lists));
  } else {
    monowords::runtime::sysFatal("ValueError", "usage: monowords-dask-shard shard P | stream P | merge | text");
  }
}

}  // namespace

int main(int argc, char** argv) {
  static constexpr monowords::runtime::FrameSite kTopLevel{"monowords-dask-shard", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [argc, argv](monowords::runtime::FrameScope&) {
    run(argc, argv);
  });
}
