// The shard step: the distinct lowercased words of pieces of files, each
// with the raw token of its first occurrence, through the program's own
// split and lowercasing.
//
// A file is cut only at separators, the separator itself dropped, so the
// pieces' tokens, in order, are exactly the file's tokens. The cut that
// ends a piece at byte offset `to` is the first separator at or after
// to - 1; the piece that starts at `from` > 0 begins just after the cut
// that ends the piece before it. A piece whose start cut would lie at or
// after its end cut holds no text at all, not even the empty token: the
// next piece holds its bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "first_words.h"
#include "runtime/frames.h"
#include "runtime/page_memory.h"
#include "text/split.h"
#include "wordphase/token_memo.h"

namespace monowords::dask {

// The bytes offset from to offset to of a file, cut as above; to is -1 for
// the rest of the file.
struct Piece {
  std::string path;
  int64_t from = 0;
  int64_t to = -1;
};

// Every token of the texts added, lowercased, into the words kept. The
// texts stay until it is done with, so that its memo of the raw tokens seen
// can point into them. Lowercasing runs in a frame built here, so the texts
// are added in the frames as they are when it is made.
class ShardTokens {
 public:
  // expectedBytes, about the size of all texts together, bounds the memo.
  ShardTokens(FirstWords& words, int64_t expectedBytes);

  // Adds the tokens of the piece; raises IOError "cannot open: PATH" when
  // the file cannot be opened, or the error of a failed read.
  void addPiece(const Piece& piece);

  // Adds the tokens of everything the stream holds from where it stands.
  void addStream(FILE* stream);

 private:
  void addText(runtime::PageRegion text, size_t begin, size_t length);
  void addTokens(std::span<const std::string_view> tokens);

  FirstWords& words_;
  text::WindowedSplit split_;
  wordphase::TokenMemo memo_;
  wordphase::MemoHashes memoHashesOf_;
  runtime::KeptFrame lowerFrame_;  // toLower's, for every token lowercased
  std::vector<runtime::PageRegion> texts_;
  // A window's memo hashes, the tokens the memo did not know with their
  // lowercased forms, which lie in lowered_ where lowercasing changes them.
  std::vector<uint32_t> memoHashes_;
  std::vector<WordRecord> batch_;
  std::vector<char> lowered_;
  bool emptyWordAdded_ = false;
};

}  // namespace monowords::dask
