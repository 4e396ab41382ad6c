/*
 * Picks a path by walking a fastest-first table and taking the first whose needs the processor
 * meets, so the table's order decides.
 */
#include "wordphase/kernels/kernels.h"

#include "wordphase/kernels/paths.h"

namespace monowords::wordphase {
namespace {

constexpr const WordPhaseKernels* kPaths[] = {
#if defined(__x86_64__)
    &kernels::kX86_64Avx512,
    &kernels::kX86_64Avx2,
    &kernels::kX86_64Sse42,
#endif
    &kernels::kBaseline,
};

}  // namespace

std::span<const WordPhaseKernels* const> kernelPaths() noexcept { return kPaths; }

const WordPhaseKernels& kernelsFor(const runtime::CpuFeatures& cpu) noexcept {
  for (const WordPhaseKernels* path : kPaths) {
    if (cpu.hasAll(path->needs)) return *path;
  }
  return kernels::kBaseline;
}

const WordPhaseKernels& kernelsOfThisProcessor() noexcept {
  // A function-local static: detection runs once, and threads racing to the first call wait for
  // it.
  static const WordPhaseKernels& chosen = kernelsFor(runtime::detectCpuFeatures());
  return chosen;
}

}  // namespace monowords::wordphase
