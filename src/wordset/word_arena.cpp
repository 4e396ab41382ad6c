#include "wordset/word_arena.h"

#include <algorithm>
#include <cstring>

#include "runtime/out_of_memory.h"

namespace monowords::wordset {
namespace {

// The first shared block is small, so a small run stays small; the next
// ones lie on huge pages, from one up to the largest size, so a run that
// copies more takes a page fault for every 2 MiB of copies, not for every
// 4 KiB.
constexpr size_t kFirstBlockSize = size_t{64} << 10;
constexpr size_t kSecondBlockSize = runtime::kHugePageBytes;
constexpr size_t kLargestBlockSize = size_t{4} << 20;
// A word longer than this gets a block of its own, so a long word never
// leaves most of a shared block unused.
constexpr size_t kLargeRecord = kFirstBlockSize / 4;
static_assert(kLargeRecord < StoredWord::kLongWord, "a word short enough to share a block is never a long word");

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

// User-space addresses on x86-64 and arm64 lie below 2^48 unless a mapping
// asks for more, which this program never does; memory it could not refer
// to is memory it cannot use.
void checkReferable(const char* last) {
  if ((reinterpret_cast<uintptr_t>(last) >> 48) != 0) [[unlikely]] runtime::raiseOutOfMem();
}

StoredWord referenceTo(const char* bytes, size_t lengthField) {
  checkReferable(bytes);
  return StoredWord::of(bytes, lengthField);
}

}  // namespace

// A block is checked once, when it is mapped, so that no copy in it needs a
// check of its own.
char* WordArena::newBlock(size_t size) {
  blocks_.emplace_back(size);
  char* block = blocks_.back().get();
  checkReferable(block + size - 1);
  return block;
}

char* WordArena::reserve(size_t size) {
  if (size > kLargeRecord) return newBlock(size);
  if (size > room_) {
    if (nextBlockSize_ == 0) nextBlockSize_ = kFirstBlockSize;
    free_ = newBlock(nextBlockSize_);
    room_ = nextBlockSize_;
    nextBlockSize_ = nextBlockSize_ < kSecondBlockSize ? kSecondBlockSize : std::min(2 * nextBlockSize_, kLargestBlockSize);
  }
  char* place = free_;
  free_ += size;
  room_ -= size;
  return place;
}

std::string_view StoredWord::longWordAt(const char* record) noexcept {
  const auto* bytes = reinterpret_cast<const unsigned char*>(record);
  uint64_t length = 0;
  size_t used = 0;
  for (int shift = 0;; shift += 7) {
    length |= static_cast<uint64_t>(bytes[used] & 0x7F) << shift;
    if (!(bytes[used++] & 0x80)) break;
  }
  return {record + used, static_cast<size_t>(length)};
}

StoredWord WordArena::store(std::string_view word) {
  // Most words are short and fit into the newest block, and are copied in
  // place; the others are stored out of line.
  if (word.size() <= room_ && word.size() <= kLargeRecord) [[likely]] {
    char* place = free_;
    free_ += word.size();
    room_ -= word.size();
    copyBytes(place, word.data(), word.size());
    return StoredWord::of(place, word.size());
  }
  return storeInNewRoom(word);
}

StoredWord WordArena::storeInNewRoom(std::string_view word) {
  if (word.size() < StoredWord::kLongWord) {
    char* place = reserve(word.size());
    copyBytes(place, word.data(), word.size());
    return StoredWord::of(place, word.size());
  }
  const size_t lengthBytes = lengthBytesOf(word.size());
  char* place = reserve(lengthBytes + word.size());
  writeLength(reinterpret_cast<unsigned char*>(place), word.size());
  copyBytes(place + lengthBytes, word.data(), word.size());
  return StoredWord::of(place, StoredWord::kLongWord);
}

StoredWord WordArena::keep(std::string_view word) {
  if (word.size() >= StoredWord::kLongWord) [[unlikely]] return store(word);
  return referenceTo(word.data(), word.size());
}

}  // namespace monowords::wordset
