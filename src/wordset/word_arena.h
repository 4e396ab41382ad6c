// The byte store that holds the set's copies of its words. Words are packed
// one after another into large blocks, each behind its length, so a word
// costs its bytes plus (usually) one, and no heap string is made per word.
// A copy never moves once made, so the set's slots can point at it and
// growing the set never touches the words' bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/page_memory.h"

namespace monowords::wordset {

class WordArena {
 public:
  // Copies the word and returns the place of the copy.
  const char* store(std::string_view word);

  // A place can carry a one-bit mark, chosen by the set's user when the word
  // was stored: user-space addresses leave the top bit free.
  static const char* withMark(const char* place, bool mark) {
    return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(place) | (uintptr_t{mark} << kMarkShift));
  }
  static bool hasMark(const char* place) {
    return (reinterpret_cast<uintptr_t>(place) >> kMarkShift) != 0;
  }

  // The place without its mark: where the stored word begins in memory.
  static const char* unmarked(const char* place) {
    return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(place) & ~(uintptr_t{1} << kMarkShift));
  }

  // The word stored at a place that store returned, marked or not.
  static std::string_view wordAt(const char* place) {
    place = unmarked(place);
    const auto* bytes = reinterpret_cast<const unsigned char*>(place);
    // The length is written 7 bits a byte, lowest first; a set top bit means
    // another byte follows. Words below 128 bytes take a single length byte.
    uint64_t length = bytes[0] & 0x7F;
    size_t used = 1;
    if (bytes[0] & 0x80) [[unlikely]] {
      for (int shift = 7;; shift += 7) {
        length |= static_cast<uint64_t>(bytes[used] & 0x7F) << shift;
        if (!(bytes[used++] & 0x80)) break;
      }
    }
    return {place + used, static_cast<size_t>(length)};
  }

 private:
  static constexpr int kMarkShift = 63;

  char* reserve(size_t size);

  std::vector<runtime::PageRegion> blocks_;
  size_t nextBlockSize_ = 0;
  char* free_ = nullptr;  // the unused end of the newest shared block
  size_t room_ = 0;
};

}  // namespace monowords::wordset
