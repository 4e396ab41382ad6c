#include "wordset/filled_slots.h"

#include <algorithm>
#include <bit>

#include "runtime/checked.h"

namespace monowords::wordset {
namespace {

constexpr uint64_t kAllSet = ~uint64_t{0};

uint64_t wordsFor(uint64_t bits) { return (bits + 63) / 64; }

}  // namespace

FilledSlots::FilledSlots(int64_t length) {
  if (length <= 0) return;
  uint64_t total = 0;
  for (uint64_t bits = static_cast<uint64_t>(length);; bits = wordsFor(bits)) {
    bits_[top_] = bits;
    total += wordsFor(bits);
    if (bits <= 64) break;
    ++top_;
  }
  words_ = runtime::PageRegion(static_cast<size_t>(runtime::checkedMul(static_cast<int64_t>(total), 8)));
  const uint64_t runs = std::min(kMostRuns, std::bit_ceil(static_cast<uint64_t>(length)));
  runs_ = runtime::PageRegion(runs * sizeof(Run));
  runMask_ = runs - 1;
  // Growth reads and writes the map of every slot before the map is done.
  runtime::populatePages(words_.get(), words_.size());
  uint64_t* next = reinterpret_cast<uint64_t*>(words_.get());
  for (int level = 0; level <= top_; ++level) {
    levels_[level] = next;
    next += wordsFor(bits_[level]);
    // The bits past the end of a level count as filled, so that no search stops there.
    if (const uint64_t used = bits_[level] % 64; used != 0) levels_[level][bits_[level] / 64] = kAllSet << used;
  }
}

void FilledSlots::fillAbove(uint64_t bit) noexcept {
  for (int level = 1; level <= top_; ++level) {
    bit /= 64;
    uint64_t& word = levels_[level][bit / 64];
    word |= uint64_t{1} << (bit % 64);
    if (word != kAllSet) return;
  }
}

int64_t FilledSlots::firstClearFrom(uint64_t bit) const noexcept {
  int level = 0;
  // Up, until a word holds a clear bit at or after the position...
  for (;;) {
    if (bit >= bits_[level]) return -1;
    const uint64_t clear = ~levels_[level][bit / 64] & (kAllSet << (bit % 64));
    if (clear != 0) {
      bit = bit / 64 * 64 + static_cast<uint64_t>(std::countr_zero(clear));
      break;
    }
    if (level == top_) return -1;
    // ...looking for the next word of this level that is not all ones.
    bit = bit / 64 + 1;
    ++level;
  }
  // Then down: a clear bit stands for a word below with a clear bit in it.
  for (; level > 0; --level) bit = bit * 64 + static_cast<uint64_t>(std::countr_one(levels_[level - 1][bit]));
  return static_cast<int64_t>(bit);
}

int64_t FilledSlots::firstEmptyPast(uint64_t bit) const noexcept {
  const int64_t found = firstClearFrom(bit);
  return found >= 0 ? found : firstClearFrom(0);
}

int64_t FilledSlots::firstEmptyPastRemembering(uint64_t bit, Run& run) const noexcept {
  // The slots before the remembered run's end are still filled, so a
  // search from its start goes on from there.
  const int64_t found = firstEmptyPast(bit == run.start ? run.end : bit);
  run = Run{bit, static_cast<uint64_t>(found)};
  return found;
}

}  // namespace monowords::wordset
