// Splitting a text at whitespace as the word phase does, a window at a time,
// with the separator scan and the cut of every path this processor runs: on
// prose-like text and on a text of long lines without a separator.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "bench_support.h"
#include "text/split.h"
#include "wordphase/kernels/kernels.h"

namespace {

using monowords::bench::registerForEachPath;
using monowords::text::WindowedSplit;
using monowords::wordphase::WordPhaseKernels;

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

void runSplit(benchmark::State& state, const WordPhaseKernels* path, const std::string* text) {
  WindowedSplit split(path->scanSeparators, path->cutPieces);
  for (auto _ : state) {
    uint64_t tokens = 0;
    uint64_t bytes = 0;
    split.split(*text, [&](std::span<const std::string_view> group) {
      tokens += group.size();
      for (const std::string_view token : group) bytes += token.size();
    });
    benchmark::DoNotOptimize(tokens);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(text->size()) * state.iterations());
}

const bool kRegistered = [] {
  const auto inMilliseconds = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
  registerForEachPath("BM_SplitProse", inMilliseconds, runSplit, &proseText());
  registerForEachPath("BM_SplitLongLines", inMilliseconds, runSplit, &longLineText());
  return true;
}();

}  // namespace
