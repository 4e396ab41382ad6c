// Asking the processor to fetch a cache line before it is needed, so that
// the misses of many independent lookups overlap instead of following one
// another. Only a hint: it changes no result.
#pragma once

namespace monowords::runtime {

inline void prefetchLine(const void* address) noexcept {
#if defined(__x86_64__)
  // Written out because the compiler drops a prefetch builtin whose address
  // comes from a load it sees no other use for.
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
  __builtin_prefetch(address);
#endif
}

}  // namespace monowords::runtime
