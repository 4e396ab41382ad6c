// Splitting a text into tokens at the six ASCII whitespace bytes. The split is
// strict: every separator ends a token, so k separators always give k + 1
// tokens, empty ones included. Tokens are handed to the caller as views into
// the text; no list of all tokens is built.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/paged_array.h"
#include "text/separator_scan.h"
#include "text/substr.h"

namespace monowords::text {

// Calls onToken(std::string_view) for every token of text, in text order. It
// runs as part of its caller and keeps no frame of its own; each token is cut
// by substr, in one frame built for all of them. The text is searched for
// separators 16 bytes at a time.
template <typename OnToken>
void splitAtWhitespace(std::string_view text, OnToken&& onToken) {
  const char* bytes = text.data();
  const int64_t length = static_cast<int64_t>(text.size());
  int64_t start = 0;  // where the current token began
  int64_t block = 0;
  runtime::ReusedFrame substrFrame(kSubstrSite);
  for (; block + 16 <= length; block += 16) {
    for (uint32_t mask = separatorMask16(bytes + block); mask != 0; mask &= mask - 1) {
      const int64_t separator = block + __builtin_ctz(mask);
      // Tells the compiler what the scan guarantees, so that substr's
      // clamping of its bounds costs nothing here.
      if (start < 0 || start > separator || separator >= length) __builtin_unreachable();
      onToken(substr(substrFrame, text, start, separator - 1));
      start = separator + 1;
    }
  }
  for (int64_t position = block; position < length; ++position) {
    if (isSeparator(static_cast<unsigned char>(bytes[position]))) {
      onToken(substr(substrFrame, text, start, position - 1));
      start = position + 1;
    }
  }
  // Every text ends with one more token than it has separators: the empty
  // text, and a text that ends in a separator, end with an empty token.
  onToken(substr(substrFrame, text, start, length - 1));
}

// The same split for a caller that handles many tokens at once: the
// separators of a window of the text are found first, then the tokens they
// end are cut, in one run of substr's frame for the window, and handed over
// together. The windows' arrays are kept from text to text.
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
    runtime::ReusedFrame substrFrame(kSubstrSite);
    const int64_t length = static_cast<int64_t>(text.size());
    int64_t start = 0;  // where the current token began
    int64_t window = 0;
    do {
      const int64_t windowLength = std::min<int64_t>(kWindowBytes, length - window);
      const size_t found = scan_(text.data() + window, static_cast<size_t>(windowLength), separators_.data());
      const bool last = window + windowLength == length;
      size_t count = 0;
      {
        SubstrRun substrRun(substrFrame);
        // The scan guarantees 0 <= start <= end <= length.
        auto cut = [&](int64_t end) {
          tokens_[count] = substrRun.cutWithin(text, start, end);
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
