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

// How many bytes the length of a word takes, 7 bits a byte.
size_t lengthBytesOf(uint64_t length) {
  size_t used = 1;
  for (; length >= 0x80; length >>= 7) ++used;
  return used;
}

void writeLength(unsigned char* out, uint64_t length) {
  for (; length >= 0x80; length >>= 7) *out++ = static_cast<unsigned char>(length | 0x80);
  *out = static_cast<unsigned char>(length);
}

// Copies size bytes, from sizeof(Word) to 2 * sizeof(Word), with two loads
// that overlap in the middle; neither reads nor writes a byte outside them.
template <typename Word>
void copyOverlapping(char* to, const char* from, size_t size) {
  Word head;
  Word tail;
  std::memcpy(&head, from, sizeof head);
  std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
  std::memcpy(to, &head, sizeof head);
  std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
}

// Copies size bytes. Most words are short, and a call of memcpy costs more
// than copying them in place.
void copyBytes(char* to, const char* from, size_t size) {
  if (size >= 8 && size <= 16) {
    copyOverlapping<uint64_t>(to, from, size);
  } else if (size >= 4 && size < 8) {
    copyOverlapping<uint32_t>(to, from, size);
  } else if (size < 4) {
    for (size_t i = 0; i < size; ++i) to[i] = from[i];
  } else {
    std::memcpy(to, from, size);
  }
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
  const size_t lengthBytes = lengthBytesOf(word.size());
  char* place = reserve(lengthBytes + word.size());
  writeLength(reinterpret_cast<unsigned char*>(place), word.size());
  copyBytes(place + lengthBytes, word.data(), word.size());
  return place;
}

}  // namespace monowords::wordset
