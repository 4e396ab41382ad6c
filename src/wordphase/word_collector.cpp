#include "wordphase/word_collector.h"

#include <algorithm>
#include <bit>

#include "text/split.h"

namespace monowords::wordphase {
namespace {

// From 1024 buckets (32 KiB) for small inputs to 524288 (16 MiB) for inputs
// of 128 MiB and more: one bucket per 256 to 512 bytes of text, enough to
// keep most distinct tokens of a corpus, since a token pushed out of the
// memo costs a whole lookup in the set when it comes again.
int memoIndexBits(int64_t textBytes) {
  const int bits = std::bit_width(static_cast<uint64_t>(std::max<int64_t>(textBytes, 1))) - 9;
  return std::clamp(bits, 10, 19);
}

}  // namespace

WordCollector::WordCollector(wordset::HashSet& words, int64_t textBytes, wordset::MarkOf markOf)
    : words_(words),
      markOf_(markOf),
      shortMemo_(memoIndexBits(textBytes)),
      longMemo_(memoIndexBits(textBytes) - 2) {}

void WordCollector::queueWord(std::string_view token) {
  wordset::KnownWord& next = queued_[queuedCount_];
  // A token that is lowercase ASCII already is its own lowercased form.
  next.word = text::isLowerAscii(token) ? token : text::toLowerInto(token, lowered_[queuedCount_]);
  next.code = wordset::storedCodeOf(next.word);
  if (++queuedCount_ == kQueueLength) insertQueued();
}

void WordCollector::insertQueued() {
  wordset::inclKnown(words_, std::span(queued_.data(), queuedCount_), markOf_);
  queuedCount_ = 0;
}

// Keys a token for its memo and asks for the bucket that the lookup reads
// once the whole batch is keyed.
inline void WordCollector::keyToken(size_t i, std::string_view token, const char* textEnd) {
  if (token.size() <= ShortMemo::kMaxTokenBytes) [[likely]] {
    shortKeys_[i] = ShortMemo::makeKey(token, textEnd);
    buckets_[i] = shortMemo_.bucketOf(shortKeys_[i]);
    shortMemo_.prefetch(buckets_[i]);
  } else {
    keyLong(i, token, textEnd);
  }
}

// Tokens too long for the short memo are rare in most texts, so they are
// keyed out of the loop that keys the batch.
__attribute__((noinline)) void WordCollector::keyLong(size_t i, std::string_view token, const char* textEnd) {
  if (token.size() <= LongMemo::kMaxTokenBytes) {
    longKeys_[i] = LongMemo::makeKey(token, textEnd);
    buckets_[i] = longMemo_.bucketOf(longKeys_[i]);
    longMemo_.prefetch(buckets_[i]);
  }
}

void WordCollector::lookUpBatch(size_t count, const char* textEnd) {
  // One bit for every token of the batch, none for an empty batch.
  uint64_t toAdd = count == 0 ? 0 : ~uint64_t{0} >> (64 - count);
  const bool memosActive = restingBatches_ == 0;
  if (memosActive) {
    // All keys first, with their buckets prefetched, so the lookups of the
    // batch wait for memory side by side rather than one after another.
    for (size_t i = 0; i < count; ++i) keyToken(i, tokens_[i], textEnd);
    uint64_t known = 0;
    for (size_t i = 0; i < count; ++i) {
      const size_t length = tokens_[i].size();
      bool hit = false;
      if (length <= ShortMemo::kMaxTokenBytes) [[likely]] {
        hit = shortMemo_.contains(buckets_[i], shortKeys_[i]);
      } else if (length <= LongMemo::kMaxTokenBytes) {
        hit = longMemo_.contains(buckets_[i], longKeys_[i]);
      }
      known |= uint64_t{hit} << i;
    }
    toAdd &= ~known;
    noteHits(static_cast<size_t>(__builtin_popcountll(known)), count);
  } else {
    --restingBatches_;
  }
  // In text order; a token that repeats within the batch is added twice,
  // which leaves the set as once would.
  for (; toAdd != 0; toAdd &= toAdd - 1) {
    const int i = __builtin_ctzll(toAdd);
    const std::string_view token = tokens_[i];
    queueWord(token);
    // The queued words reach the set in order, each before any later token,
    // so a later copy of this token can skip the set already.
    if (!memosActive || token.size() > LongMemo::kMaxTokenBytes) {
      // Looked up while the memos rested, or too long for them: nothing to remember.
    } else if (token.size() <= ShortMemo::kMaxTokenBytes) {
      shortMemo_.remember(shortKeys_[i]);
    } else {
      longMemo_.remember(longKeys_[i]);
    }
  }
}

void WordCollector::noteHits(size_t hits, size_t count) {
  // Fewer than one hit in sixteen tokens, batch after batch, means the text
  // hardly repeats itself (a word list, say): then the memos rest for a
  // while, and their lookups and the cache they take are saved.
  if (hits * 16 < count) {
    if (++coldBatches_ == kColdBatchesBeforeRest) {
      coldBatches_ = 0;
      restingBatches_ = kRestingBatches;
    }
  } else {
    coldBatches_ = 0;
  }
}

void WordCollector::addText(std::string_view text) {
  const char* end = text.data() + text.size();
  size_t count = 0;
  text::splitAtWhitespace(text, [&](std::string_view token) {
    tokens_[count] = token;
    if (++count == kBatchSize) {
      lookUpBatch(count, end);
      count = 0;
    }
  });
  lookUpBatch(count, end);
  insertQueued();
}

}  // namespace monowords::wordphase
