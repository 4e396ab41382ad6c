#include "word_collector.h"

#include "text/split.h"

namespace monowords {

void WordCollector::insertOldest() {
  Pending& token = pending_[oldest_];
  wordset::inclKnownHC(words_, token.word, token.code);
  if (token.memorable) memo_.remember(token.key);
  oldest_ = (oldest_ + 1) % kDepth;
  --count_;
}

void WordCollector::enqueue(std::string_view token, const TokenMemo::Key& key, bool memorable) {
  if (count_ == kDepth) insertOldest();
  Pending& next = pending_[(oldest_ + count_) % kDepth];
  // A token that is lowercase ASCII already is its own lowercased form.
  next.word = text::isLowerAscii(token) ? token : text::toLowerInto(token, next.room);
  next.code = wordset::storedCodeOf(next.word);
  next.key = key;
  next.memorable = memorable;
  wordset::prefetchHomeSlot(words_, next.code);
  ++count_;
  // Half the queue later, the home slot has had time to arrive.
  if (count_ > kDepth / 2) {
    wordset::prefetchStoredWord(words_, pending_[(oldest_ + count_ - 1 - kDepth / 2) % kDepth].code);
  }
}

void WordCollector::lookUpBatch(const char* textEnd) {
  std::array<TokenMemo::Key, Batch::kSize> keys;
  uint64_t memorable = 0;
  uint64_t toAdd = 0;
  for (size_t i = 0; i < batch_.count; ++i) {
    const bool kept = TokenMemo::makeKey(batch_.tokens[i], textEnd, keys[i]);
    const bool known = kept & memo_.contains(keys[i]);
    memorable |= uint64_t{kept} << i;
    toAdd |= uint64_t{!known} << i;
  }
  // In text order; a token that repeats within the batch is added twice,
  // which leaves the set as once would.
  for (; toAdd != 0; toAdd &= toAdd - 1) {
    const int i = __builtin_ctzll(toAdd);
    enqueue(batch_.tokens[i], keys[i], (memorable >> i) & 1);
  }
  batch_.count = 0;
}

void WordCollector::addText(std::string_view text) {
  const char* end = text.data() + text.size();
  text::splitAtWhitespace(text, [&](std::string_view token) {
    batch_.tokens[batch_.count++] = token;
    if (batch_.count == Batch::kSize) lookUpBatch(end);
  });
  lookUpBatch(end);
  while (count_ > 0) insertOldest();
}

}  // namespace monowords
