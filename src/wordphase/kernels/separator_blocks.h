// The separator scan's loop, for every path: 64 bytes a step, each block's
// separators found by the path's own block type, their positions written
// without a branch per separator.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace monowords::wordphase::kernels {

inline constexpr size_t kBlockBytes = 64;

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

template <typename Block>
[[gnu::always_inline]] inline uint32_t* appendBlock(uint32_t* out, uint32_t first, uint64_t mask) {
  if constexpr (requires { Block::append(out, first, mask); }) {
    return Block::append(out, first, mask);
  } else {
    return appendPositions<Block>(out, first, mask);
  }
}

// The scan of text/separator_scan.h with Block's separators(p), which gives
// one bit per byte of the 64 at p that separates, lowest bit first, and its
// append(out, first, mask) where it writes the positions in a way of its
// own, or else appendPositions. Whole blocks come straight from the text;
// the last, partial one from a copy padded with zero bytes, which never
// separate.
template <typename Block>
[[gnu::always_inline]] inline size_t scanBlocks(const char* bytes, size_t length, uint32_t* positions) {
  uint32_t* out = positions;
  size_t offset = 0;
  for (; offset + kBlockBytes <= length; offset += kBlockBytes) {
    out = appendBlock<Block>(out, static_cast<uint32_t>(offset), Block::separators(bytes + offset));
  }
  if (offset < length) {
    char padded[kBlockBytes] = {};
    std::memcpy(padded, bytes + offset, length - offset);
    out = appendBlock<Block>(out, static_cast<uint32_t>(offset), Block::separators(padded));
  }
  return static_cast<size_t>(out - positions);
}

}  // namespace monowords::wordphase::kernels
