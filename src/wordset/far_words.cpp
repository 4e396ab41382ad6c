#include "wordset/far_words.h"

#include <array>

#include "runtime/prefetch.h"
#include "wordset/probe.h"
#include "wordset/same_bytes.h"
#include "wordset/word_arena.h"

namespace monowords::wordset {
namespace {

// How many words apart the steps of filing the waiting words are: enough
// to keep many fetches from memory in flight at once (16 kept too few).
constexpr size_t kFetchAhead = 32;

}  // namespace

void FarWords::reset(int64_t slotCount) {
  byCode_.reset(slotCount, byCode_.size());
  // About as many come back after a growth.
  byBytes_.reset(slotCount, byBytes_.size() + waitingCount_);
  waiting_ = MarkedSlots();
  waitingCount_ = 0;
  crowds_.reset(slotCount, crowds_.size());
  crowdCodes_.clear();
  lastCodeHeld_ = 0;
  filingAfterReset_ = true;
}

// Inlined into the two lookups that use it: every lookup of a word past the
// near slots asks it.
[[gnu::always_inline]] inline int64_t FarWords::firstOfCode(const SlotArray& data, HashCode code) const {
  return byCode_.find(key_.ofCode(code), [&](int64_t slot) { return data[slot].code == code; });
}

void FarWords::fileByBytes(const SlotArray& data, int64_t slot) const {
  byBytes_.add(key_.ofBytes(data[slot].word.view()), slot,
               [&](int64_t other) { return key_.ofBytes(data[other].word.view()); });
}

void FarWords::fileWaiting(const SlotArray& data) const {
  // Each word in three steps, kFetchAhead words apart: its bytes are
  // fetched, then its key is made and its place fetched, then it is filed.
  const auto keyOf = [&](int64_t slot) { return key_.ofBytes(data[slot].word.view()); };
  // The slots of the words between their first step and their last, and
  // the keys of those made but not yet filed, by their index modulo the
  // arrays' lengths.
  std::array<int64_t, 2 * kFetchAhead> slots{};
  std::array<uint64_t, kFetchAhead> keys{};
  size_t fetched = 0;
  int64_t next = waitingCount_ == 0 ? -1 : waiting_.firstFrom(0);
  for (size_t step = 0;; ++step) {
    if (step >= 2 * kFetchAhead) {
      const size_t filed = step - 2 * kFetchAhead;
      if (filed == fetched) break;
      byBytes_.add(keys[filed % kFetchAhead], slots[filed % slots.size()], keyOf);
    }
    if (step >= kFetchAhead && step - kFetchAhead < fetched) {
      const size_t keyed = step - kFetchAhead;
      keys[keyed % kFetchAhead] = keyOf(slots[keyed % slots.size()]);
      byBytes_.prefetch(keys[keyed % kFetchAhead]);
    }
    if (next >= 0) {
      slots[step % slots.size()] = next;
      prefetchBytes(data[next].word);
      next = waiting_.firstFrom(next + 1);
      ++fetched;
    }
  }
  // Growth comes again only once the set has doubled.
  waiting_ = MarkedSlots();
  waitingCount_ = 0;
  filingAfterReset_ = false;
}

// Inlined into the two lookups that use it, each run for many words of a flood.
[[gnu::always_inline]] inline int64_t FarWords::findByBytes(const SlotArray& data, std::string_view word,
                                                           HashCode code) const {
  return byBytes_.find(key_.ofBytes(word), [&](int64_t slot) {
    return data[slot].code == code && sameBytes(data[slot].word.view(), word);
  });
}

int64_t FarWords::find(const SlotArray& data, std::string_view word, HashCode code) const {
  if (filingAfterReset_) [[unlikely]] fileWaiting(data);
  const int64_t first = firstOfCode(data, code);
  if (first < 0) return -1;
  lastCodeHeld_ = code;
  return sameBytes(data[first].word.view(), word) ? first : findByBytes(data, word, code);
}

std::optional<int64_t> FarWords::findAmongCrowd(const SlotArray& data, std::string_view word, HashCode code) const {
  if (filingAfterReset_) [[unlikely]] fileWaiting(data);
  const uint64_t codeKey = key_.ofCode(code);
  const auto isCrowd = [&](int64_t crowd) { return crowdCodes_[static_cast<size_t>(crowd)] == code; };
  if (crowds_.find(codeKey, isCrowd) < 0) {
    const int64_t first = firstOfCode(data, code);
    if (first < 0) return std::nullopt;
    // Its far words sit past full runs of near slots, so all of its near
    // words are in place, and stay there until the next reset. (They are
    // not filed as they come: growth files the far words before it has
    // written every slot, and most codes never crowd.) With its first far
    // word, every word of the crowd is then filed by its bytes.
    fileByBytes(data, first);
    const Probe probe(code, data.size() - 1);
    for (int64_t k = 0; k < kNearSlots; ++k) {
      if (data[probe.slotAfter(k)].code == code) fileByBytes(data, probe.slotAfter(k));
    }
    crowds_.add(codeKey, static_cast<int64_t>(crowdCodes_.size()),
                [&](int64_t crowd) { return key_.ofCode(crowdCodes_[static_cast<size_t>(crowd)]); });
    crowdCodes_.push_back(code);
  }
  lastCodeHeld_ = code;
  return findByBytes(data, word, code);
}

void FarWords::file(const SlotArray& data, int64_t slot) {
  const HashCode code = data[slot].code;
  // Growth files the far words of a code one after another. Otherwise the
  // word goes under its code, unless a word of that code is there already.
  const bool codeHeld =
      code == lastCodeHeld_ ||
      byCode_.findOrAdd(
          key_.ofCode(code), slot, [&](int64_t other) { return data[other].code == code; },
          [&](int64_t other) { return key_.ofCode(data[other].code); }) >= 0;
  if (codeHeld) {
    if (filingAfterReset_) {
      if (waitingCount_ == 0) waiting_ = MarkedSlots(data.size());
      waiting_.mark(slot);
      ++waitingCount_;
    } else {
      fileByBytes(data, slot);
    }
  }
  lastCodeHeld_ = code;
}

}  // namespace monowords::wordset
