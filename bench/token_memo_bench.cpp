// The token memo: the memo hashes of every path this processor runs over a
// window of tokens, and lookups of tokens that are all known, in a memo that
// fits the caches and in one that does not, with the slots fetched ahead as
// the word phase fetches them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "wordphase/kernels/kernels.h"
#include "wordphase/token_memo.h"

namespace {

using monowords::bench::PackedWords;
using monowords::bench::packWords;
using monowords::bench::registerForEachPath;
using monowords::wordphase::TokenMemo;
using monowords::wordphase::WordPhaseKernels;

// Distinct tokens of 2 to 12 letters (and some of 20 to 40), laid out as the
// split leaves them, and count tokens drawn from them at random.
struct Tokens {
  PackedWords distinct;
  std::vector<std::string_view> drawn;
};

Tokens tokensOf(size_t distinct, size_t count) {
  std::mt19937_64 random(distinct);
  std::vector<std::string> words(distinct);
  for (std::string& word : words) {
    const size_t length = random() % 16 == 0 ? 20 + random() % 21 : 2 + random() % 11;
    for (size_t i = 0; i < length; ++i) word.push_back(static_cast<char>('a' + random() % 26));
  }
  Tokens tokens{packWords(words), {}};
  for (size_t i = 0; i < count; ++i) tokens.drawn.push_back(tokens.distinct.words[random() % distinct]);
  return tokens;
}

constexpr size_t kWindowTokens = 4096;

void runMemoHashes(benchmark::State& state, const WordPhaseKernels* path) {
  const Tokens tokens = tokensOf(50000, kWindowTokens);
  std::vector<uint32_t> hashes(kWindowTokens);
  for (auto _ : state) {
    path->memoHashes(tokens.drawn.data(), tokens.drawn.size(), hashes.data());
    benchmark::DoNotOptimize(hashes.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(kWindowTokens) * state.iterations());
}

// Lookups of known tokens, a window at a time: hashes first, then each
// lookup with the slot of the token kAhead places on fetched.
void runKnownLookups(benchmark::State& state, const WordPhaseKernels* path) {
  constexpr size_t kAhead = 32;
  const size_t distinct = static_cast<size_t>(state.range(0));
  const Tokens tokens = tokensOf(distinct, kWindowTokens);
  size_t slots = 1024;
  while (slots < 4 * distinct) slots *= 2;
  TokenMemo memo(slots, slots);
  std::vector<uint32_t> hashes(distinct);
  path->memoHashes(tokens.distinct.words.data(), distinct, hashes.data());
  for (size_t i = 0; i < distinct; ++i) memo.findOrRemember(tokens.distinct.words[i], hashes[i]);
  std::vector<uint32_t> windowHashes(kWindowTokens + kAhead, 0);
  path->memoHashes(tokens.drawn.data(), kWindowTokens, windowHashes.data());
  for (auto _ : state) {
    size_t known = 0;
    for (size_t i = 0; i < kWindowTokens; ++i) {
      memo.prefetch(windowHashes[i + kAhead]);
      known += memo.findOrRemember(tokens.drawn[i], windowHashes[i]);
    }
    benchmark::DoNotOptimize(known);
  }
  state.SetItemsProcessed(static_cast<int64_t>(kWindowTokens) * state.iterations());
}

const bool kRegistered = [] {
  registerForEachPath("BM_MemoHashes", [](benchmark::internal::Benchmark*) {}, runMemoHashes);
  registerForEachPath(
      "BM_KnownLookups", [](benchmark::internal::Benchmark* b) { b->ArgName("distinct")->Arg(10000)->Arg(2000000); },
      runKnownLookups);
  return true;
}();

}  // namespace
