#include "text/separator_scan.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif


namespace monowords::text {
namespace {

constexpr size_t kBlockBytes = 64;

// Appends first + the index of every set bit of mask, lowest first. Eight
// entries are written whatever their number, and eight more when there are
// more: no branch per separator, and, in text, rarely more than one per
// block. Block's bit operations must not let the compiler see that the mask
// runs out, or it adds a branch per entry back.
template <typename Block>
[[gnu::always_inline]] inline uint32_t* appendPositions(uint32_t* out, uint32_t first, uint64_t mask) {
  const int count = std::popcount(mask);
  for (int i = 0; i < 8; ++i) {
    out[i] = first + Block::lowestBit(mask);
    mask = Block::withoutLowestBit(mask);
  }
  if (count > 8) [[unlikely]] {
    for (int i = 8; i < 16; ++i) {
      out[i] = first + Block::lowestBit(mask);
      mask = Block::withoutLowestBit(mask);
    }
    for (int i = 16; i < count; ++i) {
      out[i] = first + Block::lowestBit(mask);
      mask = Block::withoutLowestBit(mask);
    }
  }
  return out + count;
}

// The portable bit operations, for the blocks without their own. The top
// bit, set, makes an empty mask give 63 rather than a case of its own.
struct PortableBits {
  static uint32_t lowestBit(uint64_t mask) { return static_cast<uint32_t>(__builtin_ctzll(mask | uint64_t{1} << 63)); }
  static uint64_t withoutLowestBit(uint64_t mask) { return mask & (mask - 1); }
};

// Whole blocks straight from the text; the last, partial one from a copy
// padded with zero bytes, which never separate.
template <typename Block>
[[gnu::always_inline]] inline size_t scanBlocks(const char* bytes, size_t length, uint32_t* positions) {
  uint32_t* out = positions;
  size_t offset = 0;
  for (; offset + kBlockBytes <= length; offset += kBlockBytes) {
    out = appendPositions<Block>(out, static_cast<uint32_t>(offset), Block::separators(bytes + offset));
  }
  if (offset < length) {
    char padded[kBlockBytes] = {};
    std::memcpy(padded, bytes + offset, length - offset);
    out = appendPositions<Block>(out, static_cast<uint32_t>(offset), Block::separators(padded));
  }
  return static_cast<size_t>(out - positions);
}

// One bit per byte of the 64 at p that separates, lowest bit first, from
// four masks of 16 bytes.
template <uint32_t (*Mask16)(const char*)>
struct Mask16Block : PortableBits {
  static uint64_t separators(const char* p) {
    return uint64_t{Mask16(p)} | uint64_t{Mask16(p + 16)} << 16 | uint64_t{Mask16(p + 32)} << 32 |
           uint64_t{Mask16(p + 48)} << 48;
  }
};
using PlainBlock = Mask16Block<separatorMask16Bytewise>;
using VectorBlock = Mask16Block<separatorMask16>;

#if defined(__x86_64__)

#define MW_TARGET_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt")))

struct Avx2Block {
  // A separator is the only byte among the six with its low four bits
  // (blank 0x20, tab to carriage return 0x09 to 0x0D), so a byte separates
  // exactly when it equals the table entry its low bits select. Bytes of
  // 0x80 and above select 0 and never match.
  MW_TARGET_AVX2 static uint32_t separators32(const char* p) {
    const __m256i table = _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0,
                                           ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, bytes), bytes)));
  }
  MW_TARGET_AVX2 static uint64_t separators(const char* p) {
    return uint64_t{separators32(p)} | uint64_t{separators32(p + 32)} << 32;
  }
  // tzcnt gives 64 for an empty mask, the instruction's own rule, about
  // which the compiler draws no conclusions.
  MW_TARGET_AVX2 static uint32_t lowestBit(uint64_t mask) { return static_cast<uint32_t>(_tzcnt_u64(mask)); }
  MW_TARGET_AVX2 static uint64_t withoutLowestBit(uint64_t mask) { return _blsr_u64(mask); }
};
#endif

}  // namespace

size_t scanSeparatorsPlain(const char* bytes, size_t length, uint32_t* positions) {
  return scanBlocks<PlainBlock>(bytes, length, positions);
}

size_t scanSeparators16(const char* bytes, size_t length, uint32_t* positions) {
  return scanBlocks<VectorBlock>(bytes, length, positions);
}

#if defined(__x86_64__)
MW_TARGET_AVX2 size_t scanSeparatorsAvx2(const char* bytes, size_t length, uint32_t* positions) {
  return scanBlocks<Avx2Block>(bytes, length, positions);
}
#endif

SeparatorScan separatorScanFor([[maybe_unused]] const runtime::CpuFeatures& cpu) noexcept {
#if defined(__x86_64__)
  if (cpu.avx2) return scanSeparatorsAvx2;
#endif
  return scanSeparators16;
}

}  // namespace monowords::text
