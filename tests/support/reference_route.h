// The program's output computed the plain way, for comparison with the real
// program: the split rule written out again, the plain decode-and-search
// lowercasing and the plain model of the word set, then every word whose
// bytes never decrease, in the model's slot order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/lowercase_reference.h"
#include "wordset/reference_set.h"

namespace monowords::testing {

// The six whitespace bytes, listed here rather than taken from the splitter.
inline bool isWhitespaceByte(char byte) {
  return std::string_view(" \t\n\v\f\r").find(byte) != std::string_view::npos;
}

inline bool bytesNeverDecrease(std::string_view word) {
  for (size_t i = 1; i < word.size(); ++i) {
    if (static_cast<unsigned char>(word[i]) < static_cast<unsigned char>(word[i - 1])) return false;
  }
  return true;
}

// The model set after every token of the texts, in command-line and text
// order, was lowercased and added to a new 64-slot set.
inline wordset::testing::ReferenceSet referenceWordSet(const std::vector<std::string>& texts) {
  wordset::testing::ReferenceSet words(64);
  for (const std::string& text : texts) {
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || isWhitespaceByte(text[i])) {
        words.add(text::toLowerReference(std::string_view(text).substr(start, i - start)));
        start = i + 1;
      }
    }
  }
  return words;
}

// What the program prints for these file texts, in command-line order.
inline std::string referenceOutput(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& [slot, word] : referenceWordSet(texts).slots()) {
    if (bytesNeverDecrease(word)) {
      out += word;
      out += '\n';
    }
  }
  return out;
}

}  // namespace monowords::testing
