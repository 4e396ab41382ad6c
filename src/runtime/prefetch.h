// Asking the processor to fetch a cache line before it is needed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace monowords::runtime {

// The cache line size of the x86-64 and arm64 processors the program runs
// on; only used to decide what to fetch.
inline constexpr unsigned kCacheLineBytes = 64;

// Fetches the cache line holding address into every cache level; only a
// hint, it changes nothing. The instruction is written out because the
// compiler drops a __builtin_prefetch whose address comes from a load it
// sees no other use for, which is just the case of a slot looked at ahead of
// time. Other processors get the builtin, and may lose those prefetches.
inline void prefetchLine(const void* address) {
#if defined(__x86_64__)
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#elif defined(__aarch64__)
  asm volatile("prfm pldl1keep, %0" : : "Q"(*static_cast<const char*>(address)));
#else
  __builtin_prefetch(address, 0, 3);
#endif
}

// The address so many bytes past address, for a prefetch only: it may lie
// past the end of the array that address is in, where pointer arithmetic
// must not go, and a prefetch of it fetches nothing wrong.
inline const void* bytesPast(const void* address, size_t bytes) {
  return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(address) + bytes);
}

}  // namespace monowords::runtime
