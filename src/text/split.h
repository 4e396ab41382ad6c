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

  explicit WindowedSplit(SeparatorScan scan)
      : scan_(scan), separators_(kWindowBytes + kScanSlack), tokens_(kMaxTokens) {}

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
        auto cut = [&](int64_t end) {
          // Tells the compiler what the scan guarantees, so that substr's
          // clamping of its bounds costs nothing here.
          if (start < 0) __builtin_unreachable();
          if (start > end) __builtin_unreachable();
          if (end > length) __builtin_unreachable();
          tokens_[count] = substr(text, start, end - 1, substrFrame);
          count += leaveOutEmpty_ && end == start ? 0 : 1;
          start = end + 1;
        };
        for (size_t i = 0; i < found; ++i) cut(window + separators_[i]);
        if (last) cut(length);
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
  runtime::PagedArray<uint32_t> separators_;
  runtime::PagedArray<std::string_view> tokens_;
  bool leaveOutEmpty_ = false;
};

}  // namespace monowords::text
