// What the benchmarks of the word phase's routines share: words laid out as
// the word phase hands them over, and one benchmark per path of kernels
// that the processor runs.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/cpu_features.h"
#include "runtime/read_ahead.h"
#include "wordphase/kernels/kernels.h"

namespace monowords::bench {

// Words one after another in one buffer, each followed by a blank, with the
// room past the last that the word phase's routines may read.
struct PackedWords {
  std::string bytes;
  std::vector<std::string_view> words;
  size_t wordBytes = 0;
};

inline PackedWords packWords(const std::vector<std::string>& words) {
  PackedWords packed;
  for (const std::string& word : words) packed.bytes += word + " ";
  packed.bytes.append(runtime::kReadAheadBytes, ' ');
  size_t at = 0;
  for (const std::string& word : words) {
    packed.words.emplace_back(packed.bytes.data() + at, word.size());
    at += word.size() + 1;
    packed.wordBytes += word.size();
  }
  return packed;
}

// Registers run(state, path, args...) as name/<path> for every path the
// processor runs, each set up by configure (its unit, its arguments).
template <typename Run, typename... Args>
void registerForEachPath(const std::string& name, void (*configure)(benchmark::internal::Benchmark*), Run run,
                         Args... args) {
  const runtime::CpuFeatures cpu = runtime::detectCpuFeatures();
  for (const wordphase::WordPhaseKernels* path : wordphase::kernelPaths()) {
    if (!cpu.hasAll(path->needs)) continue;
    configure(benchmark::RegisterBenchmark((name + "/" + path->name).c_str(), run, path, args...));
  }
}

}  // namespace monowords::bench
