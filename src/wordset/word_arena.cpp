#include "wordset/word_arena.h"

#include <cstring>

namespace monowords::wordset {
namespace {

// Shared blocks start small and double up to the largest size, so a small
// run stays small and a large one gets few blocks on huge pages.
constexpr size_t kFirstBlockSize = size_t{64} << 10;
constexpr size_t kLargestBlockSize = size_t{4} << 20;
// A word longer than this gets a block of its own, so a long word never
// leaves most of a shared block unused.
constexpr size_t kLargeRecord = kFirstBlockSize / 4;
constexpr size_t kMaxLengthBytes = 10;  // 64 bits at 7 bits a byte

size_t writeLength(unsigned char* out, uint64_t length) {
  size_t used = 0;
  while (length >= 0x80) {
    out[used++] = static_cast<unsigned char>(length | 0x80);
    length >>= 7;
  }
  out[used++] = static_cast<unsigned char>(length);
  return used;
}

}  // namespace

char* WordArena::reserve(size_t size) {
  if (size > kLargeRecord) {
    blocks_.emplace_back(size);
    return blocks_.back().get();
  }
  if (size > room_) {
    if (nextBlockSize_ == 0) nextBlockSize_ = kFirstBlockSize;
    blocks_.emplace_back(nextBlockSize_);
    free_ = blocks_.back().get();
    room_ = nextBlockSize_;
    if (nextBlockSize_ < kLargestBlockSize) nextBlockSize_ *= 2;
  }
  char* place = free_;
  free_ += size;
  room_ -= size;
  return place;
}

const char* WordArena::store(std::string_view word) {
  unsigned char length[kMaxLengthBytes];
  size_t lengthBytes = writeLength(length, word.size());
  char* place = reserve(lengthBytes + word.size());
  std::memcpy(place, length, lengthBytes);
  // memcpy needs a valid source even for zero bytes; the empty word's view may not have one.
  if (!word.empty()) std::memcpy(place + lengthBytes, word.data(), word.size());
  return place;
}

}  // namespace monowords::wordset
