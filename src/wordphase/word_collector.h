// The word phase: every token of a text, lowercased, into the word set.
//
// Tokens reach the set in text order, exactly as one incl per token would
// put them, but the work is arranged for large inputs. The text is split a
// window at a time, and each window's tokens pass through four steps, each
// run over all of them before the next:
// - the memo, which knows most tokens seen before and skips them; on a text
//   that hardly repeats itself it rests most of the time;
// - lowercasing of the others, where lowercasing changes them;
// - their hash codes, several words at a time where the processor can, and
//   the marks they are stored with if they are new;
// - their insertion, with the home slots of later words fetched early, so
//   the cache misses of a large slot array overlap instead of following one
//   another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/frames.h"
#include "runtime/paged_array.h"
#include "text/lowercase.h"
#include "text/split.h"
#include "wordphase/kernels/kernels.h"
#include "wordphase/token_memo.h"
#include "wordset/string_hash.h"
#include "wordset/word_set.h"

namespace monowords::wordphase {

// Gives each of count words the mark it is stored with if it is new:
// marks[i] for words[i]. Every word is readable as runtime::kReadAheadBytes
// asks.
using MarkEach = void (*)(const std::string_view* words, size_t count, bool* marks);

class WordCollector {
 public:
  // textBytes, the size of all the texts together, bounds the memo: a larger
  // input has more distinct tokens worth remembering. Every new word is
  // stored with the mark markEach gives it (none without markEach), which
  // marks the words of a window together, the new ones among them. The
  // routines that depend on the processor are those of kernels.
  WordCollector(wordset::HashSet& words, int64_t textBytes, MarkEach markEach,
                const WordPhaseKernels& kernels = kernelsOfThisProcessor());

  // How long a text stays in place, unchanged: as long as the collector,
  // whose memo refers to the tokens in it, or as long as the set too, which
  // then refers to the tokens that lowercasing leaves as they are instead of
  // copying them.
  enum class TextStays { whileCollecting, whileTheSetLives };

  // Adds every token of text; all of them are in the set when it returns.
  void addText(std::string_view text, TextStays stays = TextStays::whileCollecting);

 private:
  // How many tokens ahead the memo slots and home slots are fetched.
  // Far enough for a slot to come from memory while 64 lookups run, as the
  // memo's large tables lie mostly outside the caches.
  static constexpr size_t kAhead = 64;
  // After this many windows in a row in which three tokens in four were
  // new, the memo rests for kRestingWindows windows; then one window tries
  // it again. Each time that window finds it still not paying, the next rest
  // is twice as long, up to kLongestRest windows (4 MiB of text), so that a
  // large input of new tokens tries it a few dozen times, not thousands.
  static constexpr size_t kPoorWindowsBeforeRest = 4;
  static constexpr size_t kRestingWindows = 63;
  static constexpr size_t kLongestRest = 255;
  static constexpr size_t kMaxTokens = text::WindowedSplit::kMaxTokens;

  void addTokens(std::span<const std::string_view> tokens, const char* textEnd, TextStays stays);
  size_t firstTokenNearTheEnd(std::span<const std::string_view> tokens, const char* textEnd) const;
  size_t lookUp(std::span<const std::string_view> tokens);
  void noteWindow(size_t tokens, size_t newTokens);
  // Each step of a window runs as a call of its own: inlined into the
  // split's loop, their per-token loops would share registers with it and
  // keep their state on the stack.
  [[gnu::noinline]] void lowercaseQueued(std::span<const std::string_view> queue, size_t inPlace);
  [[gnu::noinline]] std::string_view lowercaseCopy(std::string_view token, char*& next);
  [[gnu::noinline]] void hashAndMarkQueued(std::span<const std::string_view> queue, TextStays stays);
  void insertQueued(size_t count);

  wordset::HashSet& words_;
  MarkEach markEach_;
  const WordPhaseKernels& kernels_;
  text::WindowedSplit split_;
  TokenMemo memo_;
  runtime::KeptFrame lowerFrame_;  // toLower's, for every token lowercased
  // Once the empty word is in the set, the split leaves out the many empty
  // tokens of a text (wherever two separators meet).
  bool emptyWordAdded_ = false;
  // The window's memo hashes, then the tokens it did not know, in text
  // order, their lowercased forms, codes and marks.
  runtime::PagedArray<uint32_t> memoHashes_;
  runtime::PagedArray<std::string_view> queued_;
  runtime::PagedArray<std::string_view> queuedWords_;
  runtime::PagedArray<wordset::HashCode> codes_;
  runtime::PagedArray<bool> marks_;
  runtime::PagedArray<wordset::KnownWord> known_;  // the words with the codes the set stores
  // Lowercased forms of the window's queued tokens; a token longer than a
  // window, at most one per window, has room of its own.
  runtime::PagedArray<char> lowered_;
  text::LowerBuffer longLowered_;
  size_t poorWindows_ = 0;
  size_t restingWindows_ = 0;
  size_t nextRest_ = kRestingWindows;  // how long the memo rests the next time
  bool triedAgain_ = false;  // the memo has rested, and no window since showed it paying
};

}  // namespace monowords::wordphase
