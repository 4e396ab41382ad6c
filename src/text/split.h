// Splitting a text into tokens at the six ASCII whitespace bytes. The split is
// strict: every separator ends a token, so k separators always give k + 1
// tokens, empty ones included. Tokens are handed to the caller one at a time
// as views into the text; no list of tokens is built.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/substr.h"

namespace monowords::text {

// Blank, tab, line feed, vertical tab, form feed, carriage return; no byte of
// 0x80 or above separates.
constexpr bool isSeparator(unsigned char byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// Calls onToken(std::string_view) for every token of text, in text order. It
// runs as part of its caller and keeps no frame of its own.
template <typename OnToken>
void splitAtWhitespace(std::string_view text, OnToken&& onToken) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  int64_t length = static_cast<int64_t>(text.size());
  // "at most", not "below": a text that ends in a separator, and the empty
  // text, end with an empty token.
  for (int64_t position = 0; position <= length; ++position) {
    int64_t start = position;
    while (position < length && !isSeparator(bytes[position])) ++position;
    onToken(substr(text, start, position - 1));
  }
}

}  // namespace monowords::text
