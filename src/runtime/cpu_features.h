// The optional instruction sets the word phase can use, found out at run
// time: the program is built for any x86-64 processor, and picks faster
// routines on processors that have more.
#pragma once

namespace monowords::runtime {

struct CpuFeatures {
  bool avx512 = false;  // 64-byte vectors of 64-bit lanes and the mask registers (AVX-512 F)
  bool avx2 = false;    // 32-byte integer vectors, with BMI1, BMI2 and popcnt
  bool sse42 = false;   // among others, the crc32 instruction

  // True when every instruction set that needed names is here too.
  constexpr bool hasAll(const CpuFeatures& needed) const noexcept {
    return (avx512 || !needed.avx512) && (avx2 || !needed.avx2) && (sse42 || !needed.sse42);
  }
};

// What the processor running the program offers. Other processors than
// x86-64 report nothing, and run the plain routines.
CpuFeatures detectCpuFeatures() noexcept;

#if defined(__x86_64__)
// What a routine for a processor with one of the flags above is compiled
// for: exactly the instruction sets detectCpuFeatures tests for that flag.
#define MW_TARGET_AVX512 __attribute__((target("avx512f")))
#define MW_TARGET_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt")))
#define MW_TARGET_SSE42 __attribute__((target("sse4.2")))
#endif

}  // namespace monowords::runtime
