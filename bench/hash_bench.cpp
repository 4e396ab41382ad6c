// The string hash as the word phase runs it, a window's words in one batch,
// with the batch of every path this processor runs, on words of typical
// lengths: short words are mixed a byte at a time, longer ones mostly 8
// bytes at a time, and with AVX2 words shorter than 32 bytes four at once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "runtime/frames.h"
#include "wordphase/kernels/kernels.h"
#include "wordset/string_hash.h"

namespace {

using monowords::bench::PackedWords;
using monowords::bench::packWords;
using monowords::bench::registerForEachPath;
using monowords::wordphase::WordPhaseKernels;
using monowords::wordset::HashCode;

// 4096 random lowercase words whose lengths lie in [shortest, longest].
std::vector<std::string> wordsOfLength(size_t shortest, size_t longest) {
  std::mt19937_64 random(shortest * 1000 + longest);
  std::vector<std::string> words(4096);
  for (std::string& word : words) {
    const size_t length = shortest + random() % (longest - shortest + 1);
    for (size_t i = 0; i < length; ++i) word.push_back(static_cast<char>('a' + random() % 26));
  }
  return words;
}

void runBatch(benchmark::State& state, const WordPhaseKernels* path) {
  const PackedWords packed =
      packWords(wordsOfLength(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1))));
  std::vector<HashCode> codes(packed.words.size());
  monowords::runtime::ReusedFrame frame(monowords::wordset::kHashSite);
  for (auto _ : state) {
    monowords::wordset::hashEach(frame, path->hashEach, packed.words.data(), packed.words.size(), codes.data());
    benchmark::DoNotOptimize(codes.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(packed.wordBytes) * state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(packed.words.size()) * state.iterations());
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
