// The paths of the word phase's kernels that the processor running the tests
// can run, the fastest first and the baseline last, so that every test of a
// routine that depends on the processor runs each of them.
#pragma once

#include <vector>

#include "runtime/cpu_features.h"
#include "wordphase/kernels/kernels.h"

namespace monowords::testing {

inline std::vector<const wordphase::WordPhaseKernels*> runnableKernelPaths() {
  const runtime::CpuFeatures cpu = runtime::detectCpuFeatures();
  std::vector<const wordphase::WordPhaseKernels*> paths;
  for (const wordphase::WordPhaseKernels* path : wordphase::kernelPaths()) {
    if (cpu.hasAll(path->needs)) paths.push_back(path);
  }
  return paths;
}

}  // namespace monowords::testing
