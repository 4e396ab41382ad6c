// The optional instruction sets the word phase can use, found out at run
// time: the program is built for any x86-64 processor, and picks faster
// routines on processors that have more.
#pragma once

namespace monowords::runtime {

struct CpuFeatures {
  bool avx2 = false;   // 32-byte integer vectors
  bool sse42 = false;  // among others, the crc32 instruction
};

// What the processor running the program offers. Other processors than
// x86-64 report nothing, and run the plain routines.
CpuFeatures detectCpuFeatures() noexcept;

}  // namespace monowords::runtime
