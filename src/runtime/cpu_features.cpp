#include "runtime/cpu_features.h"

namespace monowords::runtime {

CpuFeatures detectCpuFeatures() noexcept {
  CpuFeatures features;
#if defined(__x86_64__)
  __builtin_cpu_init();
  // The AVX2 routines also use BMI1 and BMI2 (tzcnt, blsr), which every
  // processor with AVX2 so far has had, but which are separate flags.
  features.avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                  __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  features.sse42 = __builtin_cpu_supports("sse4.2");
#endif
  return features;
}

}  // namespace monowords::runtime
