// A hint to the processor to fetch a cache line before it is needed.
#pragma once

namespace monowords::wordset {

// Only a hint: it changes no result. On x86-64 the instruction is written
// out, because the compiler drops a prefetch built-in whose address comes
// from a load it sees no other use for.
inline void prefetchLine(const void* address) {
#if defined(__x86_64__)
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
  __builtin_prefetch(address);
#endif
}

}  // namespace monowords::wordset
