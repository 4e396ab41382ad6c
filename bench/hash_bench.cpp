// The string hash as the word phase runs it, a window's words in one batch,
// with the batch of every path this processor runs, on words of typical
// lengths: short words are mixed a byte at a time, longer ones mostly 8
// bytes at a time, and words shorter than 32 bytes four at once with AVX2,
// eight at once with AVX-512.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "wordphase/kernels/kernels.h"
#include "wordset/string_hash.h"

namespace {

using monowords::bench::PackedWords;
using monowords::bench::packWords;
using monowords::bench::registerForEachPath;
using monowords::wordphase::WordPhaseKernels;
using monowords::wordset::HashCode;

// A batch of words, about as many as a window of prose holds.
constexpr size_t kBatchWords = 4096;
// Batches of other words in turn: the lengths of one batch, timed again and
// again, would be learnt by the branch predictor, which makes a hash that
// branches on the length look faster than it is on a text.
constexpr size_t kBatches = 64;

// Random lowercase words whose lengths lie in [shortest, longest].
std::vector<std::string> wordsOfLength(size_t shortest, size_t longest) {
  std::mt19937_64 random(shortest * 1000 + longest);
  std::vector<std::string> words(kBatches * kBatchWords);
  for (std::string& word : words) {
    const size_t length = shortest + random() % (longest - shortest + 1);
    for (size_t i = 0; i < length; ++i) word.push_back(static_cast<char>('a' + random() % 26));
  }
  return words;
}

void runBatch(benchmark::State& state, const WordPhaseKernels* path) {
  const PackedWords packed =
      packWords(wordsOfLength(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1))));
  std::vector<HashCode> codes(kBatchWords);
  size_t batch = 0;
  for (auto _ : state) {
    const std::string_view* words = packed.words.data() + batch * kBatchWords;
    monowords::wordset::hashEach(path->hashEach, words, kBatchWords, codes.data());
    benchmark::DoNotOptimize(codes.data());
    benchmark::ClobberMemory();
    batch = (batch + 1) % kBatches;
  }
  state.SetBytesProcessed(static_cast<int64_t>(packed.wordBytes / kBatches) * state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(kBatchWords) * state.iterations());
}

const bool kRegistered = [] {
  registerForEachPath(
      "BM_HashEach",
      [](benchmark::internal::Benchmark* b) {
        b->ArgNames({"shortest", "longest"})->Args({1, 7})->Args({8, 15})->Args({16, 31})->Args({16, 64});
      },
      runBatch);
  return true;
}();

}  // namespace
