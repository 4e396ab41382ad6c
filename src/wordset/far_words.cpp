#include "wordset/far_words.h"

#include <array>

#include "runtime/prefetch.h"
#include "wordset/probe.h"
#include "wordset/same_bytes.h"
#include "wordset/word_arena.h"

namespace monowords::wordset {
namespace {

// How many words apart the steps of filing the waiting words are: enough
// to keep many fetches from memory in flight at once.
constexpr size_t kFetchAhead = 16;

// The one or two cache lines that a word's bytes lie in.
void prefetchBytes(StoredWord word) {
  runtime::prefetchLine(word.address());
  if ((reinterpret_cast<uintptr_t>(word.address()) ^ reinterpret_cast<uintptr_t>(word.lastAddress())) >=
      runtime::kCacheLineBytes) {
    runtime::prefetchLine(word.lastAddress());
  }
}

}  // namespace

void FarWords::reset(int64_t slotCount) {
  byCode_.reset(slotCount, byCode_.size());
  const int64_t byBytes = byBytes_.size() + static_cast<int64_t>(waiting_.size());
  byBytes_.reset(slotCount, byBytes);
  // About as many come back after a growth.
  waiting_.clear();
  waiting_.reserve(static_cast<size_t>(byBytes));
  crowds_.reset(slotCount, crowds_.size());
  lastCodeHeld_ = 0;
  filingAfterReset_ = true;
}

int64_t FarWords::firstOfCode(const SlotArray& data, HashCode code) const {
  return byCode_.find(key_.ofCode(code), [&](int64_t slot) { return data[slot].code == code; });
}

void FarWords::fileByBytes(const SlotArray& data, int64_t slot) const {
  byBytes_.add(key_.ofBytes(data[slot].word.view()), slot,
               [&](int64_t other) { return key_.ofBytes(data[other].word.view()); });
}

void FarWords::fileWaiting(const SlotArray& data) const {
  // Each word in three steps, kFetchAhead words apart: its bytes are
  // fetched, then its key is made and its place fetched, then it is filed.
  const size_t count = waiting_.size();
  const auto keyOf = [&](int64_t slot) { return key_.ofBytes(data[slot].word.view()); };
  // The keys of the words made but not yet filed, by their index modulo kFetchAhead.
  std::array<uint64_t, kFetchAhead> keys{};
  for (size_t step = 0; step < count + 2 * kFetchAhead; ++step) {
    if (step >= 2 * kFetchAhead) {
      const size_t filed = step - 2 * kFetchAhead;
      byBytes_.add(keys[filed % kFetchAhead], waiting_[filed], keyOf);
    }
    if (step >= kFetchAhead && step - kFetchAhead < count) {
      const size_t keyed = step - kFetchAhead;
      keys[keyed % kFetchAhead] = keyOf(waiting_[keyed]);
      byBytes_.prefetch(keys[keyed % kFetchAhead]);
    }
    if (step < count) prefetchBytes(data[waiting_[step]].word);
  }
  // Growth comes again only once the set has doubled.
  waiting_ = std::vector<int64_t>();
  filingAfterReset_ = false;
}

int64_t FarWords::findAmongItsCode(const SlotArray& data, std::string_view word, HashCode code,
                                   int64_t first) const {
  lastCodeHeld_ = code;
  if (sameBytes(data[first].word.view(), word)) return first;
  return byBytes_.find(key_.ofBytes(word), [&](int64_t slot) {
    return data[slot].code == code && sameBytes(data[slot].word.view(), word);
  });
}

int64_t FarWords::find(const SlotArray& data, std::string_view word, HashCode code) const {
  if (filingAfterReset_) [[unlikely]] fileWaiting(data);
  const int64_t first = firstOfCode(data, code);
  if (first < 0) return -1;
  return findAmongItsCode(data, word, code, first);
}

std::optional<int64_t> FarWords::findAmongCrowd(const SlotArray& data, std::string_view word, HashCode code) const {
  if (filingAfterReset_) [[unlikely]] fileWaiting(data);
  const uint64_t codeKey = key_.ofCode(code);
  const auto ofCode = [&](int64_t slot) { return data[slot].code == code; };
  int64_t first = crowds_.find(codeKey, ofCode);
  if (first < 0) {
    first = firstOfCode(data, code);
    if (first < 0) return std::nullopt;
    // Its far words sit past full runs of near slots, so all of its near
    // words are in place, and stay there until the next reset. (They are
    // not filed as they come: growth files the far words before it has
    // written every slot, and most codes never crowd.)
    const Probe probe(code, data.size() - 1);
    for (int64_t k = 0; k < kNearSlots; ++k) {
      if (data[probe.slotAfter(k)].code == code) fileByBytes(data, probe.slotAfter(k));
    }
    crowds_.add(codeKey, first, [&](int64_t other) { return key_.ofCode(data[other].code); });
  }
  return findAmongItsCode(data, word, code, first);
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
      waiting_.push_back(slot);
    } else {
      fileByBytes(data, slot);
    }
  }
  lastCodeHeld_ = code;
}

}  // namespace monowords::wordset
