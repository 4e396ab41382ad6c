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

#include "runtime/cpu_features.h"
#include "runtime/read_ahead.h"
#include "wordphase/kernels/kernels.h"
#include "wordphase/token_memo.h"

namespace {

using monowords::wordphase::kernelPaths;
using monowords::wordphase::TokenMemo;
using monowords::wordphase::WordPhaseKernels;

// count tokens drawn at random from distinct ones of 2 to 12 letters (and
// some of 20 to 40), one after another in a text with the room the memo may
// read after the last.
struct Tokens {
  std::string text;
  std::vector<std::string_view> distinct;
  std::vector<std::string_view> drawn;
};

Tokens tokensOf(size_t distinct, size_t count) {
  std::mt19937_64 random(distinct);
  Tokens tokens;
  std::vector<size_t> lengths(distinct);
  size_t total = 0;
  for (size_t& length : lengths) {
    length = random() % 16 == 0 ? 20 + random() % 21 : 2 + random() % 11;
    total += length;
  }
  tokens.text.resize(total + monowords::runtime::kReadAheadBytes);
  for (char& byte : tokens.text) byte = static_cast<char>('a' + random() % 26);
  size_t at = 0;
  for (const size_t length : lengths) {
    tokens.distinct.emplace_back(tokens.text.data() + at, length);
    at += length;
  }
  for (size_t i = 0; i < count; ++i) tokens.drawn.push_back(tokens.distinct[random() % distinct]);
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
  path->memoHashes(tokens.distinct.data(), distinct, hashes.data());
  for (size_t i = 0; i < distinct; ++i) memo.findOrRemember(tokens.distinct[i], hashes[i]);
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

// One benchmark per path this processor runs.
const bool kRegistered = [] {
  const monowords::runtime::CpuFeatures cpu = monowords::runtime::detectCpuFeatures();
  for (const WordPhaseKernels* path : kernelPaths()) {
    if (!cpu.hasAll(path->needs)) continue;
    benchmark::RegisterBenchmark((std::string("BM_MemoHashes/") + path->name).c_str(), runMemoHashes, path);
    benchmark::RegisterBenchmark((std::string("BM_KnownLookups/") + path->name).c_str(), runKnownLookups, path)
        ->ArgName("distinct")
        ->Arg(10000)
        ->Arg(2000000);
  }
  return true;
}();

}  // namespace
