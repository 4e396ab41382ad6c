#include "wordset/string_hash.h"

#include "runtime/frames.h"
#include "runtime/byte_load.h"

namespace monowords::wordset {

using runtime::loadLittleEndian64;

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
