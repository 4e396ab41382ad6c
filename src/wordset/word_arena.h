// The byte store that holds the set's copies of its words, and the 8-byte
// reference by which a slot finds a word. Words are packed one after
// another into large blocks, so a word costs its bytes and no heap string is
// made per word. A copy never moves once made, so the set's slots can refer
// to it and growing the set never touches the words' bytes. A word whose
// bytes outlive the set (a token of an input text that lowercasing leaves as
// it is) need not be copied at all: its reference points at those bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/page_memory.h"
#include "runtime/prefetch.h"

namespace monowords::wordset {

// Where a stored word's bytes are and how many, in one 64-bit value: the
// address in the low 48 bits (all that user-space addresses use on x86-64
// and arm64), the length in the next 15, and the mark chosen by the set's
// user in the top bit. A word of kLongWord bytes or more is copied behind
// its length, and its reference holds kLongWord in place of the length.
class StoredWord {
 public:
  static constexpr size_t kLongWord = 0x7FFF;

  constexpr StoredWord() noexcept = default;

  // The bytes of a word shorter than kLongWord, or of a long one behind its length.
  static StoredWord of(const char* bytes, size_t lengthField) noexcept {
    return StoredWord(reinterpret_cast<uintptr_t>(bytes) | (uint64_t{lengthField} << kLengthShift));
  }

  StoredWord withMark(bool mark) const noexcept { return StoredWord(bits_ | (uint64_t{mark} << kMarkShift)); }
  bool hasMark() const noexcept { return (bits_ >> kMarkShift) != 0; }

  // Where the word's record begins in memory: a hint for the processor.
  const char* address() const noexcept { return reinterpret_cast<const char*>(bits_ & kAddressMask); }

  // Where the word's last byte lies, for a word shorter than kLongWord (a
  // long word's record begins at address): with address, the memory that
  // comparing the word reads, as a hint for the processor.
  const char* lastAddress() const noexcept {
    const size_t length = lengthField();
    return address() + (length != kLongWord && length > 0 ? length - 1 : 0);
  }

  friend bool operator==(StoredWord, StoredWord) noexcept = default;

  std::string_view view() const noexcept {
    const size_t length = lengthField();
    if (length != kLongWord) [[likely]] return {address(), length};
    return longWordAt(address());
  }

 private:
  static constexpr int kLengthShift = 48;
  static constexpr int kMarkShift = 63;
  static constexpr uint64_t kAddressMask = (uint64_t{1} << kLengthShift) - 1;

  explicit constexpr StoredWord(uint64_t bits) noexcept : bits_(bits) {}

  // The word's length, or kLongWord for a long word.
  size_t lengthField() const noexcept { return (bits_ >> kLengthShift) & kLongWord; }

  // A long word's copy: its length, 7 bits a byte, lowest first, a set top
  // bit saying another byte follows; then its bytes.
  static std::string_view longWordAt(const char* record) noexcept;

  uint64_t bits_ = 0;
};
static_assert(sizeof(StoredWord) == 8);

// Fetches the one or two cache lines that a stored word's bytes lie in.
inline void prefetchBytes(StoredWord word) {
  const char* first = word.address();
  const char* last = word.lastAddress();
  runtime::prefetchLine(first);
  if ((reinterpret_cast<uintptr_t>(first) ^ reinterpret_cast<uintptr_t>(last)) >= runtime::kCacheLineBytes) {
    runtime::prefetchLine(last);
  }
}

class WordArena {
 public:
  // Copies the word and returns its reference.
  StoredWord store(std::string_view word);

  // The reference of a word whose bytes stay where they are for as long as
  // the set lives; only a long word is copied, behind its length.
  StoredWord keep(std::string_view word);

 private:
  // store for a word that does not fit into the room left in the newest block.
  [[gnu::noinline]] StoredWord storeInNewRoom(std::string_view word);
  char* reserve(size_t size);
  char* newBlock(size_t size);

  std::vector<runtime::PageRegion> blocks_;
  size_t nextBlockSize_ = 0;
  char* free_ = nullptr;  // the unused end of the newest shared block
  size_t room_ = 0;
};

}  // namespace monowords::wordset
