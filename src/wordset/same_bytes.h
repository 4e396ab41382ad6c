// Word equality: the same length and the same bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace monowords::wordset {

// Short words, the common case, are compared in place rather than through a
// library call: up to 8 bytes one by one, up to 16 as two 8-byte groups that
// overlap in the middle, neither reading a byte outside the words.
inline bool sameBytes(std::string_view a, std::string_view b) {
  const size_t size = a.size();
  if (size != b.size()) return false;
  if (size <= 8) {
    for (size_t i = 0; i < size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  if (size <= 16) {
    uint64_t headA, headB, tailA, tailB;
    std::memcpy(&headA, a.data(), 8);
    std::memcpy(&headB, b.data(), 8);
    std::memcpy(&tailA, a.data() + size - 8, 8);
    std::memcpy(&tailB, b.data() + size - 8, 8);
    return ((headA ^ headB) | (tailA ^ tailB)) == 0;
  }
  return std::memcmp(a.data(), b.data(), size) == 0;
}

}  // namespace monowords::wordset
