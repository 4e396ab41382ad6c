// The string hash written out a second way, straight from its rules and with
// the products the rules equal ((h + v) * 1025, h * 9, r * 32769), so tests
// can check the real one against something it does not share code with.
#pragma once

#include <cstdint>
#include <string_view>

namespace monowords::wordset::testing {

inline uint64_t referenceMix(uint64_t h, uint64_t v) {
  uint64_t r = (h + v) * 1025u;
  return r ^ (r >> 6);
}

inline uint64_t referenceFinish(uint64_t h) {
  uint64_t r = h * 9u;
  r ^= r >> 11;
  return r * 32769u;
}

inline int64_t referenceHash(std::string_view s) {
  uint64_t h = 0;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t group = 0;
    for (size_t k = 0; k < 8; ++k) group += static_cast<uint64_t>(static_cast<unsigned char>(s[i + k])) << (8 * k);
    h = referenceMix(h, group);
  }
  for (; i < s.size(); ++i) h = referenceMix(h, static_cast<unsigned char>(s[i]));
  return static_cast<int64_t>(referenceFinish(h));
}

}  // namespace monowords::wordset::testing
