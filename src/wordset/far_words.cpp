#include "wordset/far_words.h"

#include "wordset/same_bytes.h"
#include "wordset/word_arena.h"

namespace monowords::wordset {

void FarWords::reset(int64_t slotCount) {
  byCode_.reset(slotCount, byCode_.size());
  byBytes_.reset(slotCount, byBytes_.size());
}

int64_t FarWords::firstOfCode(const SlotArray& data, HashCode code) const {
  return byCode_.find(key_.ofCode(code), [&](int64_t slot) { return data[slot].code == code; });
}

int64_t FarWords::find(const SlotArray& data, std::string_view word, HashCode code) const {
  const int64_t first = firstOfCode(data, code);
  if (first < 0) return -1;
  if (sameBytes(data[first].word.view(), word)) return first;
  return byBytes_.find(key_.ofBytes(word), [&](int64_t slot) {
    return data[slot].code == code && sameBytes(data[slot].word.view(), word);
  });
}

void FarWords::file(const SlotArray& data, int64_t slot) {
  const Slot& filed = data[slot];
  if (firstOfCode(data, filed.code) < 0) {
    byCode_.add(key_.ofCode(filed.code), slot, [&](int64_t other) { return key_.ofCode(data[other].code); });
  } else {
    byBytes_.add(key_.ofBytes(filed.word.view()), slot,
                 [&](int64_t other) { return key_.ofBytes(data[other].word.view()); });
  }
}

}  // namespace monowords::wordset
