// The distinct lowercased words of a run of tokens, each with the raw token
// of its first occurrence, kept as records in the order of first
// occurrence: what the shard step and every merge hand on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "word_records.h"

namespace monowords::dask {

// Every word handed to FirstWords is readable for this many bytes past its
// end, so that its last bytes are read in one go.
inline constexpr size_t kWordReadBytes = 8;

class FirstWords {
 public:
  FirstWords();

  // Keeps the word with its raw token unless the word is kept already.
  void add(const WordRecord& word) { addCoded(word, codeOf(word.word)); }

  // The same for each of the words, in order. Knowing their codes before
  // their turn, it fetches the slots and records they will read early, so
  // that the waits for memory overlap.
  void addAll(std::span<const WordRecord> words);

  // Makes room for records of this many bytes in all, so that they need not
  // be moved as they grow.
  void reserve(size_t recordBytes) { records_.reserve(recordBytes); }

  // The records of the words kept, in the order they were first added.
  const std::string& records() const noexcept { return records_; }
  // The positions of the words kept, in the same order.
  const std::vector<uint64_t>& positions() const noexcept { return positions_; }
  size_t count() const noexcept { return count_; }

 private:
  // A slot holds the word's code and one more than the offset of its record
  // in records_; 0 marks an empty slot. The records are the only copy of
  // the words.
  struct Slot {
    uint64_t code;
    uint64_t recordEnd;
  };

  uint64_t codeOf(std::string_view word) const noexcept;
  void addCoded(const WordRecord& word, uint64_t code);
  void grow();

  std::vector<Slot> slots_;
  size_t mask_;
  size_t count_ = 0;
  std::string records_;
  std::vector<uint64_t> positions_;
  std::vector<uint64_t> codes_;  // of the words that addAll is adding
  // A seed drawn for each run, so that no input, natural or crafted, piles
  // its words up in one run of slots.
  uint64_t seed_;
};

}  // namespace monowords::dask
