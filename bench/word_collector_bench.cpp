// The word phase whole, as the program runs it: a text split a window at a
// time, its tokens through the memo, lowercased, hashed and added to a new
// word set, with the routines of every path this processor runs. On prose
// that repeats a vocabulary of 50 thousand words in mixed case, and on a
// list of 2 million distinct words, where the memo rests.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "monotone.h"
#include "wordphase/kernels/kernels.h"
#include "wordphase/word_collector.h"
#include "wordset/word_set.h"

namespace {

using monowords::bench::registerForEachPath;
using monowords::wordphase::WordCollector;
using monowords::wordphase::WordPhaseKernels;

// Distinct words for distinct numbers: bijective base 26 over a-z.
std::string wordFor(uint64_t number) {
  std::string word;
  for (uint64_t n = number + 1; n > 0; n = (n - 1) / 26) word.push_back(static_cast<char>('a' + (n - 1) % 26));
  return word;
}

// 32 MiB of words drawn with a Zipf-like law (the frequent ones first) from
// 50 thousand, one in eight capitalised, mostly separated by blanks.
const std::string& proseText() {
  static const std::string text = [] {
    std::mt19937_64 random(4242);
    std::vector<std::string> vocabulary;
    for (uint64_t i = 0; i < 50000; ++i) vocabulary.push_back(wordFor(i * 7919 % 400000 + 1000));
    std::string out;
    out.reserve(size_t{32} << 20);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    while (out.size() < (size_t{32} << 20)) {
      const auto rank = static_cast<size_t>(std::pow(static_cast<double>(vocabulary.size()), uniform(random))) - 1;
      std::string word = vocabulary[rank];
      if (random() % 8 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
      out += word;
      out += random() % 12 == 0 ? '\n' : ' ';
    }
    return out;
  }();
  return text;
}

// 2 million distinct words, one per line.
const std::string& wordListText() {
  static const std::string text = [] {
    std::string out;
    for (uint64_t i = 0; i < 2000000; ++i) out += wordFor(i * 2654435761 % 100000000 + 500000) + "\n";
    return out;
  }();
  return text;
}

void runCollector(benchmark::State& state, const WordPhaseKernels* path, const std::string& (*textOf)()) {
  const std::string& text = textOf();
  for (auto _ : state) {
    monowords::wordset::HashSet words = monowords::wordset::initHashSet(64);
    WordCollector collector(words, static_cast<int64_t>(text.size()), &monowords::markMonotonePadded, *path);
    collector.addText(text, WordCollector::TextStays::whileTheSetLives);
    benchmark::DoNotOptimize(words.counter);
  }
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

const bool kRegistered = [] {
  const auto inMilliseconds = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
  registerForEachPath("BM_CollectProse", inMilliseconds, runCollector, &proseText);
  registerForEachPath("BM_CollectWordList", inMilliseconds, runCollector, &wordListText);
  return true;
}();

}  // namespace
