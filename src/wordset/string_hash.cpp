#include "wordset/string_hash.h"

#include <bit>
#include <cstring>

#include "runtime/frames.h"

namespace monowords::wordset {
namespace {

// The group's first byte is the least significant: on a little-endian
// machine that is a plain load.
static_assert(std::endian::native == std::endian::little, "groups are read as they lie in memory");
inline uint64_t loadLittleEndian64(const unsigned char* bytes) {
  uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

HashCode hash(std::string_view s) {
  MW_FRAME("hash");
  MW_AT(); const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  const int64_t length = static_cast<int64_t>(s.size());
  HashCode h = 0;
  int64_t i = 0;
  for (; i <= length - 8; i += 8) h = hashMix(h, loadLittleEndian64(bytes + i));
  for (; i < length; ++i) h = hashMix(h, static_cast<uint64_t>(hash(bytes[i])));
  return hashFinish(h);
}

}  // namespace monowords::wordset
