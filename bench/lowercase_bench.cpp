// Lowercasing typical tokens by the fast route (ASCII words at a time, the
// direct lookup table, a reused output buffer) against the plain route
// (decode, two binary searches, encode, a new string per token).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/lowercase_reference.h"
#include "text/lowercase.h"

namespace {

using monowords::text::isLowerAscii;
using monowords::text::LowerBuffer;
using monowords::text::toLower;
using monowords::text::toLowerInto;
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

// The fast route into one reused buffer, as the word phase uses it.
void fastRoute(benchmark::State& state, const std::vector<std::string>* tokens) {
  LowerBuffer buffer;
  for (auto _ : state) {
    for (const std::string& token : *tokens) benchmark::DoNotOptimize(toLowerInto(token, buffer));
  }
  countBytes(state, *tokens);
}

// The fast route that skips tokens already lowercase ASCII.
void fastRouteSkippingLowerAscii(benchmark::State& state, const std::vector<std::string>* tokens) {
  LowerBuffer buffer;
  for (auto _ : state) {
    for (const std::string& token : *tokens) {
      std::string_view word = isLowerAscii(token) ? std::string_view(token) : toLowerInto(token, buffer);
      benchmark::DoNotOptimize(word);
    }
  }
  countBytes(state, *tokens);
}

// The fast conversion returning a new string per token.
void fastRouteNewString(benchmark::State& state, const std::vector<std::string>* tokens) {
  for (auto _ : state) {
    for (const std::string& token : *tokens) benchmark::DoNotOptimize(toLower(token));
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
LOWERCASE_CASES(fastRoute);
LOWERCASE_CASES(fastRouteSkippingLowerAscii);
LOWERCASE_CASES(fastRouteNewString);

}  // namespace
