// Word equality: the same length and the same bytes.
#pragma once

#include <cstring>
#include <string_view>

namespace monowords::wordset {

// Short words, the common case, are compared in place rather than through a
// library call.
inline bool sameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() <= 8) {
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  return std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace monowords::wordset
