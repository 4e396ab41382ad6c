// Lowercasing typical tokens by the routines the word phase runs: the one
// read that sorts a short token (lowercase ASCII, ASCII with capitals, or
// other) and lowercases the ASCII ones with capitals, and the conversion
// into room of the worst case's size; against the plain route (decode, two
// binary searches, encode, a new string per token).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "runtime/frames.h"
#include "support/lowercase_reference.h"
#include "text/lowercase.h"

namespace {

using monowords::bench::PackedWords;
using monowords::bench::packWords;
using monowords::runtime::KeptFrame;
using monowords::text::kToLowerSite;
using monowords::text::lowerAsciiPaddedAt;
using monowords::text::lowerRoomFor;
using monowords::text::toLowerAt;
using monowords::text::toLowerReference;

const std::vector<std::string> kShortAscii = {"the", "of", "and", "word", "set", "is", "monotone", "a"};
const std::vector<std::string> kMixedAscii = {"Hello", "WORLD", "McDonald", "Almost",
                                              "ABSOLUTELY", "iPhone", "Bee", "NASA"};
const std::vector<std::string> kCyrillic = {"Привет", "Москва", "слово", "ДОМ",
                                            "Программа", "и", "Россия", "текст"};
const std::vector<std::string> kGreek = {"Αθήνα", "ΣΟΦΙΑ", "λόγος", "Ελλάδα",
                                         "και", "ΑΛΦΑΒΗΤΟ", "Ωμέγα", "ψυχή"};
const std::vector<std::string> kIllFormed = {"\xC3", "abc\x80\x80", "\xFE\xFF", "\xE9\x80",
                                             "\xC0\x80x", "\xF8\x88\x80\x80\x80", "A\xC3\x41", "\xED\xA0\x80"};

// The longest of the tokens.
size_t longestOf(const std::vector<std::string>& tokens) {
  size_t longest = 0;
  for (const std::string& token : tokens) longest = std::max(longest, token.size());
  return longest;
}

void countBytes(benchmark::State& state, const std::vector<std::string>& tokens) {
  int64_t bytes = 0;
  for (const std::string& token : tokens) bytes += static_cast<int64_t>(token.size());
  state.SetBytesProcessed(bytes * state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(tokens.size()) * state.iterations());
}

// The plain route: decode, two binary searches, encode, a new string per token.
void plainRoute(benchmark::State& state, const std::vector<std::string>* tokens) {
  for (auto _ : state) {
    for (const std::string& token : *tokens) benchmark::DoNotOptimize(toLowerReference(token));
  }
  countBytes(state, *tokens);
}

// The read that sorts each token, lowercasing the short ASCII ones with
// capitals on the way.
void sortingRead(benchmark::State& state, const std::vector<std::string>* tokens) {
  const PackedWords text = packWords(*tokens);
  KeptFrame frame(kToLowerSite);
  std::string out(monowords::text::kPaddedReadBytes, '\0');
  for (auto _ : state) {
    for (const std::string_view token : text.words) benchmark::DoNotOptimize(lowerAsciiPaddedAt(token, out.data(), frame));
  }
  countBytes(state, *tokens);
}

// The conversion of each token into room of the worst case's size.
void conversion(benchmark::State& state, const std::vector<std::string>* tokens) {
  const PackedWords text = packWords(*tokens);
  KeptFrame frame(kToLowerSite);
  std::string out(lowerRoomFor(longestOf(*tokens)), '\0');
  for (auto _ : state) {
    for (const std::string_view token : text.words) {
      benchmark::DoNotOptimize(toLowerAt(token, out.data(), frame));
      benchmark::ClobberMemory();
    }
  }
  countBytes(state, *tokens);
}

#define LOWERCASE_CASES(route)                          \
  BENCHMARK_CAPTURE(route, shortAscii, &kShortAscii);   \
  BENCHMARK_CAPTURE(route, mixedAscii, &kMixedAscii);   \
  BENCHMARK_CAPTURE(route, cyrillic, &kCyrillic);       \
  BENCHMARK_CAPTURE(route, greek, &kGreek);             \
  BENCHMARK_CAPTURE(route, illFormed, &kIllFormed)

LOWERCASE_CASES(plainRoute);
LOWERCASE_CASES(sortingRead);
LOWERCASE_CASES(conversion);

}  // namespace
