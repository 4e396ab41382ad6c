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

#include "runtime/cpu_features.h"
#include "runtime/frames.h"
#include "runtime/read_ahead.h"
#include "wordphase/kernels/kernels.h"
#include "wordset/string_hash.h"

namespace {

using monowords::wordphase::kernelPaths;
using monowords::wordphase::WordPhaseKernels;
using monowords::wordset::HashCode;

// 4096 random lowercase words whose lengths lie in [shortest, longest], one
// after another in one buffer with the room the batches may read after the
// last.
struct PackedWords {
  std::string bytes;
  std::vector<std::string_view> words;
};

PackedWords wordsOfLength(size_t shortest, size_t longest) {
  std::mt19937_64 random(shortest * 1000 + longest);
  std::vector<size_t> lengths(4096);
  size_t total = 0;
  for (size_t& length : lengths) {
    length = shortest + random() % (longest - shortest + 1);
    total += length;
  }
  PackedWords packed;
  packed.bytes.resize(total + monowords::runtime::kReadAheadBytes);
  for (char& byte : packed.bytes) byte = static_cast<char>('a' + random() % 26);
  size_t at = 0;
  for (const size_t length : lengths) {
    packed.words.emplace_back(packed.bytes.data() + at, length);
    at += length;
  }
  return packed;
}

void runBatch(benchmark::State& state, const WordPhaseKernels* path) {
  const PackedWords packed = wordsOfLength(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1)));
  std::vector<HashCode> codes(packed.words.size());
  monowords::runtime::ReusedFrame frame(monowords::wordset::kHashSite);
  for (auto _ : state) {
    monowords::wordset::hashEach(frame, path->hashEach, packed.words.data(), packed.words.size(), codes.data());
    benchmark::DoNotOptimize(codes.data());
    benchmark::ClobberMemory();
  }
  const int64_t bytes = static_cast<int64_t>(packed.bytes.size() - monowords::runtime::kReadAheadBytes);
  state.SetBytesProcessed(bytes * state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(packed.words.size()) * state.iterations());
}

// One benchmark per path this processor runs.
const bool kRegistered = [] {
  const monowords::runtime::CpuFeatures cpu = monowords::runtime::detectCpuFeatures();
  for (const WordPhaseKernels* path : kernelPaths()) {
    if (!cpu.hasAll(path->needs)) continue;
    benchmark::RegisterBenchmark((std::string("BM_HashEach/") + path->name).c_str(), runBatch, path)
        ->ArgNames({"shortest", "longest"})
        ->Args({1, 7})
        ->Args({8, 15})
        ->Args({16, 31})
        ->Args({16, 64});
  }
  return true;
}();

}  // namespace
