// Word equality: the same length and the same bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/byte_load.h"

namespace monowords::wordset {

namespace detail {

// The bits that differ between the 8 bytes at a and at b.
inline uint64_t differingBits(const char* a, const char* b) {
  return runtime::loadLittleEndian64(reinterpret_cast<const unsigned char*>(a)) ^
         runtime::loadLittleEndian64(reinterpret_cast<const unsigned char*>(b));
}

}  // namespace detail

// Short words, the common case, are compared in place rather than through a
// library call: up to 8 bytes one by one, up to 16 as two 8-byte groups that
// overlap in the middle, up to 32 (a word of a two-byte script) as two
// 16-byte halves that overlap likewise, none reading a byte outside the words.
inline bool sameBytes(std::string_view a, std::string_view b) {
  const size_t size = a.size();
  if (size != b.size()) return false;
  if (size <= 8) {
    for (size_t i = 0; i < size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  using detail::differingBits;
  if (size <= 16) {
    return (differingBits(a.data(), b.data()) | differingBits(a.data() + size - 8, b.data() + size - 8)) == 0;
  }
  if (size <= 32) {
    return (differingBits(a.data(), b.data()) | differingBits(a.data() + 8, b.data() + 8) |
            differingBits(a.data() + size - 16, b.data() + size - 16) |
            differingBits(a.data() + size - 8, b.data() + size - 8)) == 0;
  }
  return std::memcmp(a.data(), b.data(), size) == 0;
}

}  // namespace monowords::wordset
