// The word phase as the program runs it: texts handed to the collector, which
// batches their tokens through its memos, lowercases and hashes them ahead
// of their insertion and stores each new word with its mark, against the
// plain route (split, plain lowercasing, the plain model of the set). The
// set's words in slot order and its marked words must be the model's.
//
// The collector's fast paths need many tokens (a batch is 64, the memos
// rest after 32 batches with hardly a repeat), more than a fuzzer's inputs
// usually hold, so an input is a small template that is expanded:
//   byte 0  the number of texts (1 to 4), cut from the template at byte 1
//   byte 2  how the template is expanded (see expandedText)
//   byte 3  how many times (up to 256 copies)
//   rest    the template
//
// By default the texts of one input hold about 2 KiB at most (a longer
// template is cut there): up to a thousand tokens, enough for the batches,
// the memo's lookups and the set's first growths, at two thousand inputs a
// second and more. The routes that only large texts take (the memo's growth
// and rest, the set's later growths and its arrays on huge pages) are
// fuzzed with --large-texts on the command line (libFuzzer leaves flags
// that begin with "--" to the target): every template is then taken whole
// and copied as many times as byte 3 says.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "monotone.h"
#include "support/lowercase_reference.h"
#include "support/reference_route.h"
#include "wordphase/word_collector.h"
#include "wordset/word_set.h"

namespace {

using monowords::fuzzing::fuzzCheck;
using monowords::testing::bytesNeverDecrease;
using monowords::testing::isWhitespaceByte;
using monowords::testing::referenceWordSet;
namespace ws = monowords::wordset;

constexpr size_t kSmallTextBytes = 2 * 1024;
// How many bytes the texts of one input may hold together.
size_t textBudget = kSmallTextBytes;

// Expansion kinds, by the low two bits of byte 2.
enum Expansion : uint8_t {
  kAsIs,          // the template once
  kRepeated,      // copies of the template: the same tokens again
  kRecased,       // copies whose ASCII letters change case by the copy's number:
                  // other tokens, the same words
  kNumbered,      // copies whose tokens end in the copy's number: other words
};

// Flips the case of the ASCII letters of the token by the bits of number,
// one bit per letter, cyclically.
void appendRecased(std::string& text, std::string_view token, uint32_t number) {
  size_t letter = 0;
  for (char byte : token) {
    const bool isLetter = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
    if (isLetter && ((number >> (letter++ % 8)) & 1) != 0) byte = static_cast<char>(byte ^ 0x20);
    text.push_back(byte);
  }
}

// The template copied count times; between copies, the separator that ends
// the template or a line feed.
std::string expandedText(std::string_view pattern, Expansion expansion, uint32_t count) {
  if (expansion == kAsIs) return std::string(pattern);
  std::string text;
  for (uint32_t copy = 0; copy < count; ++copy) {
    size_t start = 0;
    for (size_t i = 0; i <= pattern.size(); ++i) {
      if (i < pattern.size() && !isWhitespaceByte(pattern[i])) continue;
      const std::string_view token = pattern.substr(start, i - start);
      if (expansion == kRecased) {
        appendRecased(text, token, copy);
      } else {
        text += token;
        if (expansion == kNumbered) text += std::to_string(copy);
      }
      text.push_back(i < pattern.size() ? pattern[i] : '\n');
      start = i + 1;
    }
  }
  return text;
}

// The words of the set in slot order, and those stored with the mark.
struct SlotOrder {
  std::vector<std::string> words;
  std::vector<std::string> marked;
};

SlotOrder collected(const std::vector<std::string>& texts) {
  ws::HashSet set = ws::initHashSet(64);
  int64_t textBytes = 0;
  for (const std::string& text : texts) textBytes += static_cast<int64_t>(text.size());
  monowords::wordphase::WordCollector collector(set, textBytes, &monowords::markMonotonePadded);
  for (const std::string& text : texts) collector.addText(text);
  SlotOrder order;
  ws::forEachWord(set, [&](std::string_view word) { order.words.emplace_back(word); });
  ws::forEachMarkedWord(set, [&](std::string_view word) { order.marked.emplace_back(word); });
  return order;
}

SlotOrder modelled(const std::vector<std::string>& texts) {
  SlotOrder order;
  for (auto& [slot, word] : referenceWordSet(texts).slots()) {
    if (bytesNeverDecrease(word)) order.marked.push_back(word);
    order.words.push_back(std::move(word));
  }
  return order;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    if (std::string_view((*argv)[i]) == "--large-texts") textBudget = SIZE_MAX;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t textCount = 1 + data[0] % 4;
  const char cut = static_cast<char>(data[1]);
  const auto expansion = static_cast<Expansion>(data[2] % 4);
  const std::string_view pattern(reinterpret_cast<const char*>(data + 4), std::min(size - 4, textBudget));
  // A copy takes about the template's bytes (a numbered one a few more a token).
  const size_t copyBytes = pattern.size() + 8;
  const uint32_t copies =
      static_cast<uint32_t>(std::clamp<size_t>(textBudget / textCount / copyBytes, 1, 1 + data[3]));

  std::vector<std::string> texts;
  size_t start = 0;
  for (size_t t = 0; t < textCount; ++t) {
    const size_t end = t + 1 == textCount ? pattern.size() : std::min(pattern.find(cut, start), pattern.size());
    texts.push_back(expandedText(pattern.substr(start, end - start), expansion, copies));
    start = end < pattern.size() ? end + 1 : end;
  }

  const SlotOrder actual = collected(texts);
  const SlotOrder expected = modelled(texts);
  fuzzCheck(actual.words == expected.words, "the set's words in slot order differ from the model's");
  fuzzCheck(actual.marked == expected.marked, "the marked words differ from the model's monotone words");
  return 0;
}
