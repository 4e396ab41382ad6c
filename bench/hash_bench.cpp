// The string hash on words of typical lengths: short words are mixed a byte at
// a time, longer ones mostly 8 bytes at a time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "wordset/string_hash.h"

namespace {

using monowords::wordset::hash;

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

void BM_Hash(benchmark::State& state) {
  const std::vector<std::string> words =
      wordsOfLength(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1)));
  int64_t bytes = 0;
  for (const std::string& word : words) bytes += static_cast<int64_t>(word.size());
  for (auto _ : state) {
    for (const std::string& word : words) benchmark::DoNotOptimize(hash(word));
  }
  state.SetBytesProcessed(bytes * state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(words.size()) * state.iterations());
}

BENCHMARK(BM_Hash)->ArgNames({"shortest", "longest"})->Args({1, 7})->Args({8, 15})->Args({16, 64});

}  // namespace
