#include "runtime/cpu_features.h"

namespace monowords::runtime {

CpuFeatures detectCpuFeatures() noexcept {
  CpuFeatures features;
#if defined(__x86_64__)
  __builtin_cpu_init();
  // The instruction sets of MW_TARGET_AVX2: BMI1, BMI2 and popcnt (tzcnt,
  // blsr) have come with AVX2 on every processor so far, but are flags of
  // their own.
  features.avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                  __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  features.sse42 = __builtin_cpu_supports("sse4.2");
  // Also true only where the system saves and restores the 64-byte
  // registers, which the compiler's test checks.
  features.avx512 = __builtin_cpu_supports("avx512f");
#endif
  return features;
}

}  // namespace monowords::runtime
