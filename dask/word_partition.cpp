#include "word_partition.h"

#include <cstdint>

namespace monowords::dask {

size_t partitionOf(std::string_view word, size_t partitions) {
  // FNV-1a, then the high half of its product with the count, which spreads
  // the codes evenly over the partitions.
  uint64_t code = 0xcbf29ce484222325ULL;
  for (const char byte : word) code = (code ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
  code ^= code >> 29;
  return static_cast<size_t>((static_cast<unsigned __int128>(code) * partitions) >> 64);
}

}  // namespace monowords::dask
