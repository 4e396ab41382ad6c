// Splitting a text at whitespace: the 16-bytes-at-a-time scan against a scan
// that tests one byte at a time, on prose-like text and on a text of long
// lines without a separator.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "runtime/cpu_features.h"
#include "text/separator_scan.h"
#include "text/split.h"

namespace {

using monowords::text::isSeparator;
using monowords::text::WindowedSplit;

// 16 MiB of words of 1 to 12 letters, mostly separated by blanks, with a
// line feed now and then and some doubled separators: empty tokens too.
const std::string& proseText() {
  static const std::string text = [] {
    std::mt19937_64 random(12345);
    std::string out;
    out.reserve(size_t{16} << 20);
    while (out.size() < (size_t{16} << 20)) {
      const size_t letters = 1 + random() % 12;
      for (size_t i = 0; i < letters; ++i) out.push_back(static_cast<char>('a' + random() % 26));
      const uint64_t pick = random() % 16;
      out += pick == 0 ? "\n" : pick == 1 ? "  " : " ";
    }
    return out;
  }();
  return text;
}

// 16 MiB of letters in lines of 64 KiB: hardly any separators.
const std::string& longLineText() {
  static const std::string text = [] {
    std::string out;
    for (size_t line = 0; line < 256; ++line) out += std::string((size_t{64} << 10) - 1, 'x') + "\n";
    return out;
  }();
  return text;
}

// The same tokens, found by testing every byte in turn.
template <typename OnToken>
void splitByteByByte(std::string_view text, OnToken&& onToken) {
  size_t start = 0;
  for (size_t position = 0; position < text.size(); ++position) {
    if (isSeparator(static_cast<unsigned char>(text[position]))) {
      onToken(text.substr(start, position - start));
      start = position + 1;
    }
  }
  onToken(text.substr(start));
}

template <bool kByteByByte>
void runSplit(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    uint64_t tokens = 0;
    uint64_t bytes = 0;
    auto onToken = [&](std::string_view token) {
      ++tokens;
      bytes += token.size();
    };
    if constexpr (kByteByByte) {
      splitByteByByte(text, onToken);
    } else {
      static WindowedSplit split(monowords::text::separatorScanFor(monowords::runtime::detectCpuFeatures()));
      split.split(text, [&](std::span<const std::string_view> group) {
        for (const std::string_view token : group) onToken(token);
      });
    }
    benchmark::DoNotOptimize(tokens);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

void BM_SplitProse(benchmark::State& state) { runSplit<false>(state, proseText()); }
void BM_SplitProseByteByByte(benchmark::State& state) { runSplit<true>(state, proseText()); }
void BM_SplitLongLines(benchmark::State& state) { runSplit<false>(state, longLineText()); }
void BM_SplitLongLinesByteByByte(benchmark::State& state) { runSplit<true>(state, longLineText()); }

BENCHMARK(BM_SplitProse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitProseByteByByte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLongLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLongLinesByteByByte)->Unit(benchmark::kMillisecond);

}  // namespace
