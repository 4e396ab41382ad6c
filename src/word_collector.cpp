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

void WordCollector::addText(std::string_view text) {
  const char* end = text.data() + text.size();
  text::splitAtWhitespace(text, [&](std::string_view token) {
    TokenMemo::Key key;
    const bool memorable = TokenMemo::makeKey(token, end, key);
    // Already added: adding it again would change nothing.
    if (memorable && memo_.contains(key)) return;
    if (count_ == kDepth) insertOldest();
    Pending& next = pending_[(oldest_ + count_) % kDepth];
    // A token that is lowercase ASCII already is its own lowercased form.
    next.word = text::isLowerAscii(token) ? token : text::toLowerInto(token, next.room);
    next.code = wordset::storedCodeOf(next.word);
    next.key = key;
    next.memorable = memorable;
    wordset::prefetchHomeSlot(words_, next.code);
    ++count_;
  });
  while (count_ > 0) insertOldest();
}

}  // namespace monowords
