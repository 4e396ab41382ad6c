#include "monotone.h"

#include <cstdint>

#include "runtime/frames.h"

namespace monowords {

bool isMonotone(std::string_view word) {
  MW_FRAME("isMonotone");
  MW_AT(); const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
  for (size_t i = 1; i < word.size(); ++i) {
    if (bytes[i] < bytes[i - 1]) return false;
  }
  return true;
}

}  // namespace monowords
