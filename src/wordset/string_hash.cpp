#include "wordset/string_hash.h"

#include "runtime/frames.h"

namespace monowords::wordset {
namespace {

// The group's first byte is the least significant; compilers turn this into
// one load on little-endian machines.
inline uint64_t loadLittleEndian64(const unsigned char* bytes) {
  uint64_t value = 0;
  for (int k = 7; k >= 0; --k) value = (value << 8) | bytes[k];
  return value;
}

}  // namespace

HashCode hash(std::string_view s) {
  MW_FRAME("hash");
  MW_LINE();
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  const int64_t length = static_cast<int64_t>(s.size());
  HashCode h = 0;
  int64_t i = 0;
  for (; i <= length - 8; i += 8) h = hashMix(h, loadLittleEndian64(bytes + i));
  for (; i < length; ++i) h = hashMix(h, static_cast<uint64_t>(hash(bytes[i])));
  return hashFinish(h);
}

}  // namespace monowords::wordset
