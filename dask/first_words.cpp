/*
 * Keeps one record for each distinct word in a hash table with linear probing, whose slots hold
 * offsets into one growing string. A word's code picks its home slot; the probe walks on until it
 * meets the same word, which changes nothing, or an empty slot, which takes the new record. Order
 * comes from appending alone, so neither the random seed nor growth affects it.
 */
#include "first_words.h"

#include <cstring>
#include <random>

#include "runtime/byte_load.h"
#include "runtime/prefetch.h"
#include "word_records.h"

namespace monowords::dask {
namespace {

// A power of two, doubled by each growth, so that a code & mask_ is always a valid slot.
constexpr size_t kInitialSlots = 1024;

// The high and low halves of the 128-bit product, folded: the mixing step of
// the word codes.
inline uint64_t foldedProduct(uint64_t a, uint64_t b) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

constexpr uint64_t kOdd1 = 0x9e3779b97f4a7c15ULL;
constexpr uint64_t kOdd2 = 0xd6e8feb86659fd93ULL;

}  // namespace

FirstWords::FirstWords() : slots_(kInitialSlots, Slot{0, 0}), mask_(kInitialSlots - 1) {
  std::random_device device;
  seed_ = (uint64_t{device()} << 32) ^ device();
}

uint64_t FirstWords::codeOf(std::string_view word) const noexcept {
  const char* p = word.data();
  size_t left = word.size();
  // The length enters the state because the masked tail alone cannot tell "a" from "a" followed by
  // a zero byte.
  uint64_t state = seed_ ^ (word.size() * kOdd1);
  while (left >= 8) {
    uint64_t group;
    std::memcpy(&group, p, 8);
    state = foldedProduct(state ^ group, kOdd2);
    p += 8;
    left -= 8;
  }
  // With 3 bytes left the mask is shifted by 40 and keeps the low 24 bits; with none the shift
  // would be 64, which is undefined.
  if (left > 0) {
    // One read of eight bytes, those past the end masked off: the word is
    // readable that far.
    const uint64_t group = runtime::loadLittleEndian64(reinterpret_cast<const unsigned char*>(p)) &
                           (~uint64_t{0} >> (64 - 8 * left));
    state = foldedProduct(state ^ group, kOdd1);
  }
  return foldedProduct(state, kOdd2);
}

void FirstWords::addAll(std::span<const WordRecord> words) {
  // How many words ahead the slots, then the records they point to, are fetched.
  constexpr size_t kSlotsAhead = 32;
  constexpr size_t kRecordsAhead = 12;
  const size_t count = words.size();
  codes_.resize(count);
  for (size_t i = 0; i < count; ++i) codes_[i] = codeOf(words[i].word);
  for (size_t i = 0; i < count; ++i) {
    if (i + kSlotsAhead < count) runtime::prefetchLine(&slots_[codes_[i + kSlotsAhead] & mask_]);
    if (i + kRecordsAhead < count) {
      const Slot& home = slots_[codes_[i + kRecordsAhead] & mask_];
      if (home.recordEnd != 0) runtime::prefetchLine(records_.data() + home.recordEnd - 1);
    }
    addCoded(words[i], codes_[i]);
  }
}

void FirstWords::addCoded(const WordRecord& added, uint64_t code) {
  const std::string_view word = added.word;
  for (size_t i = code & mask_;; i = (i + 1) & mask_) {
    Slot& slot = slots_[i];
    if (slot.recordEnd == 0) {
      slot.code = code;
      // Taken before the append, while the size is still the new record's offset: the first record
      // gets 1.
      slot.recordEnd = records_.size() + 1;
      appendRecord(records_, word, added.raw);
      positions_.push_back(added.position);
      // The 513th word doubles 1024 slots, so at least half stay empty and every probe ends.
      // Growth leaves the slot reference dangling.
      if (++count_ * 2 > slots_.size()) grow();
      return;
    }
    if (slot.code == code && recordWord(records_.data() + slot.recordEnd - 1) == word) return;
  }
}

void FirstWords::grow() {
  std::vector<Slot> old(slots_.size() * 2, Slot{0, 0});
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  // The words are distinct and their codes stored, so no record is read again.
  for (const Slot& slot : old) {
    if (slot.recordEnd == 0) continue;
    size_t i = slot.code & mask_;
    while (slots_[i].recordEnd != 0) i = (i + 1) & mask_;
    slots_[i] = slot;
  }
}

}  // namespace monowords::dask
