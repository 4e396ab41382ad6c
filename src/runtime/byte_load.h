// Reading and writing eight (or four, or two) bytes of a text as one integer,
// wherever they lie.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace monowords::runtime {

// The eight bytes at bytes as an unsigned integer whose least significant
// byte is the first: one unaligned load on a little-endian processor.
inline uint64_t loadLittleEndian64(const unsigned char* bytes) {
  uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  return value;
}

// The same for four bytes.
inline uint32_t loadLittleEndian32(const unsigned char* bytes) {
  uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
  return value;
}

// The same for two bytes.
inline uint32_t loadLittleEndian16(const unsigned char* bytes) {
  uint16_t value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap16(value);
  return value;
}

// Writes value back as loadLittleEndian64 reads it.
inline void storeLittleEndian64(unsigned char* bytes, uint64_t value) {
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  std::memcpy(bytes, &value, sizeof value);
}

}  // namespace monowords::runtime
