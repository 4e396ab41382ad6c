// Splitting a text into tokens at the six ASCII whitespace bytes. The split is
// strict: every separator ends a token, so k separators always give k + 1
// tokens, empty ones included. Tokens are handed to the caller as views into
// the text; no list of all tokens is built.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/paged_array.h"
#include "text/separator_scan.h"
#include "text/substr.h"

namespace monowords::text {

// Cuts the pieces of text that end at windowStart + ends[i], i < count, as
// substr cuts them: each begins just past the end before it, the first at
// start. Writes them to pieces, in order, leaving out the empty ones when
// asked, and returns how many it wrote. Every piece lies within text; pieces
// has room for count + kCutSlack entries. The cuts depend on the processor;
// the word phase picks one (wordphase/kernels/).
using PieceCut = size_t (*)(std::string_view text, int64_t start, int64_t windowStart, const uint32_t* ends,
                            size_t count, bool leaveOutEmpty, std::string_view* pieces);

// Entries that a cut may write past the last piece it returns: pieces are
// written in groups of eight.
inline constexpr size_t kCutSlack = 8;

// The cut one piece at a time, for every processor.
inline size_t cutPiecesOneByOne(std::string_view text, int64_t start, int64_t windowStart, const uint32_t* ends,
                                size_t count, bool leaveOutEmpty, std::string_view* pieces) {
  size_t written = 0;
  for (size_t i = 0; i < count; ++i) {
    const int64_t end = windowStart + ends[i];
    pieces[written] = std::string_view(text.data() + start, static_cast<size_t>(end - start));
    written += leaveOutEmpty && end == start ? 0 : 1;
    start = end + 1;
  }
  return written;
}

// The split, for a caller that handles many tokens at once: the separators
// of a window of the text are found first, then the tokens they end are cut
// by substr, in one frame held for the window's row of pieces, and handed
// over together. The split runs as part of its caller and keeps no frame of
// its own. The windows' arrays are kept from text to text.
class WindowedSplit {
 public:
  static constexpr size_t kWindowBytes = 16384;
  // At most one token per byte of a window, and the text's final token.
  static constexpr size_t kMaxTokens = kWindowBytes + 1;

  explicit WindowedSplit(SeparatorScan scan, PieceCut cut = cutPiecesOneByOne)
      : scan_(scan), cut_(cut), separators_(kWindowBytes + kScanSlack), tokens_(kMaxTokens + kCutSlack) {}

  // Calls onTokens(std::span<const std::string_view>) for the tokens that
  // end in each window of text, in text order, the text's final token with
  // the last window's; a window without a separator hands over none.
  template <typename OnTokens>
  void split(std::string_view text, OnTokens&& onTokens) {
    const int64_t length = static_cast<int64_t>(text.size());
    int64_t start = 0;  // where the current token began
    int64_t window = 0;
    do {
      const int64_t windowLength = std::min<int64_t>(kWindowBytes, length - window);
      const size_t found = scan_(text.data() + window, static_cast<size_t>(windowLength), separators_.data());
      const bool last = window + windowLength == length;
      size_t count = 0;
      {
        runtime::HeldFrame substrFrame(kSubstrSite);
        count = substrEach(substrFrame, [&] {
          return cut_(text, start, window, separators_.data(), found, leaveOutEmpty_, tokens_.data());
        });
        if (found > 0) start = window + separators_[found - 1] + 1;
        if (last) {
          tokens_[count] = substr(text, start, length - 1, substrFrame);
          count += leaveOutEmpty_ && start == length ? 0 : 1;
        }
      }
      onTokens(std::span<const std::string_view>(tokens_.data(), count));
      window += windowLength;
    } while (window < length);
  }

  // From now on, empty tokens are cut but not handed over: for a caller to
  // whom one more empty token would change nothing.
  void leaveOutEmptyTokens() noexcept { leaveOutEmpty_ = true; }

 private:
  SeparatorScan scan_;
  PieceCut cut_;
  runtime::PagedArray<uint32_t> separators_;
  runtime::PagedArray<std::string_view> tokens_;
  bool leaveOutEmpty_ = false;
};

}  // namespace monowords::text
