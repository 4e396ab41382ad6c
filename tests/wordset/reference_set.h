// A deliberately plain model of the word set for comparison: two vectors,
// the rules spelled out one by one, nothing shared with the real set but the
// rules themselves. Slow, and obviously right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wordset/reference_hash.h"

namespace monowords::wordset::testing {

class ReferenceSet {
 public:
  explicit ReferenceSet(int64_t capacity) : codes_(capacity, 0), words_(capacity) {}

  void add(std::string_view word) {
    int64_t code = referenceHash(word);
    if (code == 0) code = 314159265;
    if (find(code, word) >= 0) return;
    int64_t capacity = this->capacity();
    if (capacity * 2 < count_ * 3 || capacity - count_ < 4) grow();
    int64_t slot = -1 - find(code, word);
    codes_[slot] = code;
    words_[slot] = std::string(word);
    ++count_;
  }

  // The slot that holds word, or -1 - the empty slot where probing for it stops.
  int64_t lookUp(std::string_view word) const {
    int64_t code = referenceHash(word);
    if (code == 0) code = 314159265;
    return find(code, word);
  }

  int64_t capacity() const { return static_cast<int64_t>(codes_.size()); }
  int64_t count() const { return count_; }

  // (slot index, word) for every filled slot, lowest slot first.
  std::vector<std::pair<int64_t, std::string>> slots() const {
    std::vector<std::pair<int64_t, std::string>> filled;
    for (int64_t i = 0; i < capacity(); ++i) {
      if (codes_[i] != 0) filled.emplace_back(i, words_[i]);
    }
    return filled;
  }

 private:
  int64_t home(int64_t code) const { return static_cast<int64_t>(static_cast<uint64_t>(code) % codes_.size()); }

  int64_t find(int64_t code, std::string_view word) const {
    int64_t i = home(code);
    while (codes_[i] != 0) {
      if (codes_[i] == code && words_[i] == word) return i;
      i = (i + 1) % capacity();
    }
    return -1 - i;
  }

  void grow() {
    std::vector<int64_t> oldCodes(codes_.size() * 2, 0);
    std::vector<std::string> oldWords(codes_.size() * 2);
    oldCodes.swap(codes_);
    oldWords.swap(words_);
    for (size_t i = 0; i < oldCodes.size(); ++i) {
      if (oldCodes[i] == 0) continue;
      int64_t slot = home(oldCodes[i]);
      while (codes_[slot] != 0) slot = (slot + 1) % capacity();
      codes_[slot] = oldCodes[i];
      words_[slot] = oldWords[i];
    }
  }

  std::vector<int64_t> codes_;
  std::vector<std::string> words_;
  int64_t count_ = 0;
};

}  // namespace monowords::wordset::testing
