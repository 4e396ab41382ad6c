// The word phase: every token of a text, lowercased, into the word set.
//
// Tokens reach the set in text order, exactly as one incl per token would
// put them, but the work is arranged for large inputs:
// - a token already added before is recognised by a memo and skipped;
//   tokens are looked up there a batch at a time, without a branch per
//   token, since whether a token hits is unpredictable; on a text that
//   hardly repeats itself the memo rests most of the time;
// - the other tokens are lowercased and hashed as they come and handed to
//   the set a few dozen at a time, so that it can fetch their slots from
//   memory ahead of their turn and the cache misses of a large slot array
//   overlap instead of following one another.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "text/lowercase.h"
#include "wordphase/token_memo.h"
#include "wordset/word_set.h"

namespace monowords::wordphase {

class WordCollector {
 public:
  // textBytes, the size of all the texts together, sizes the memos: a
  // larger input has more distinct tokens worth remembering. Every new word
  // is stored with the mark markOf gives it.
  WordCollector(wordset::HashSet& words, int64_t textBytes, wordset::MarkOf markOf);

  // Adds every token of text; all of them are in the set when it returns.
  void addText(std::string_view text);

 private:
  // Tokens are looked up in the memos a batch at a time, one bit each in a
  // 64-bit mask.
  static constexpr size_t kBatchSize = 64;
  static_assert(kBatchSize <= 64, "a batch's tokens are one bit each in a 64-bit mask");

  // Short tokens, the most frequent, have a memo of their own with small
  // entries; tokens of up to 31 bytes (many words of non-Latin scripts) the other.
  using ShortMemo = TokenMemo<2>;
  using LongMemo = TokenMemo<4>;

  // New tokens wait in a queue and go to the set this many at a time, so
  // that it can fetch their slots ahead of their turn.
  static constexpr size_t kQueueLength = 64;

  // After this many batches in a row with almost no memo hits, the memos
  // rest for kRestingBatches batches.
  static constexpr size_t kColdBatchesBeforeRest = 32;
  static constexpr size_t kRestingBatches = 224;

  void keyToken(size_t i, std::string_view token, const char* textEnd);
  void keyLong(size_t i, std::string_view token, const char* textEnd);
  void lookUpBatch(size_t count, const char* textEnd);
  void queueWord(std::string_view token);
  void noteHits(size_t hits, size_t count);
  void insertQueued();

  wordset::HashSet& words_;
  wordset::MarkOf markOf_;
  ShortMemo shortMemo_;
  LongMemo longMemo_;
  // The batch: its tokens in text order, and for each the key and bucket of
  // the memo that can keep it (none for a longer token, or while the memos rest).
  std::array<std::string_view, kBatchSize> tokens_;
  std::array<ShortMemo::Key, kBatchSize> shortKeys_;
  std::array<LongMemo::Key, kBatchSize> longKeys_;
  std::array<uint32_t, kBatchSize> buckets_;
  // The queue: the words of new tokens, lowercased and hashed, in text order.
  std::array<wordset::KnownWord, kQueueLength> queued_;
  std::array<text::LowerBuffer, kQueueLength> lowered_;  // holds a word when lowercasing changed its token
  size_t queuedCount_ = 0;
  size_t coldBatches_ = 0;
  size_t restingBatches_ = 0;
};

}  // namespace monowords::wordphase
