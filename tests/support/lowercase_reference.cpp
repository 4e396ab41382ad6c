#include "support/lowercase_reference.h"

#include <cstdint>

#include "runtime/frames.h"
#include "text/lower_tables.h"

namespace monowords::text {
namespace {

// How many bytes the lead byte announces and the value bits it keeps.
struct Lead {
  int64_t length;
  uint32_t valueBits;
};

Lead classify(uint32_t byte) {
  if ((byte & 0x80) == 0x00) return {1, byte};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1F};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0F};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07};
  if ((byte & 0xFC) == 0xF8) return {5, byte & 0x03};
  if ((byte & 0xFE) == 0xFC) return {6, byte & 0x01};
  return {1, byte};
}

int64_t shortestLength(uint32_t value) {
  if (value <= 0x7F) return 1;
  if (value <= 0x7FF) return 2;
  if (value <= 0xFFFF) return 3;
  if (value <= 0x1FFFFF) return 4;
  if (value <= 0x3FFFFFF) return 5;
  return 6;
}

// The high bits that mark the first byte of a sequence, by its length.
constexpr uint32_t kFirstByteMarker[7] = {0, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};

void appendShortestForm(std::string& out, uint32_t value) {
  int64_t length = shortestLength(value);
  int64_t shift = 6 * (length - 1);
  out.push_back(static_cast<char>(kFirstByteMarker[length] | (value >> shift)));
  while (shift > 0) {
    shift -= 6;
    out.push_back(static_cast<char>(0x80 | ((value >> shift) & 0x3F)));
  }
}

}  // namespace

std::string toLowerReference(std::string_view text) {
  MW_FRAME("toLower");
  MW_AT(); const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const int64_t length = static_cast<int64_t>(text.size());
  std::string out;
  out.reserve(text.size());
  int64_t position = 0;
  while (position < length) {
    Lead lead = classify(bytes[position]);
    uint32_t value = lead.valueBits;
    if (lead.length == 1) {
      position += 1;
    } else if (position > length - lead.length) {
      value = 0xFFFD;
      position += 1;
    } else {
      for (int64_t k = 1; k < lead.length; ++k) value = (value << 6) | (bytes[position + k] & 0x3F);
      position += lead.length;
    }
    appendShortestForm(out, static_cast<uint32_t>(toLower(static_cast<int32_t>(value))));
  }
  return out;
}

}  // namespace monowords::text
