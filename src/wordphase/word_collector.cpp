#include "wordphase/word_collector.h"

#include <algorithm>
#include <bit>

#include "runtime/read_ahead.h"

namespace monowords::wordphase {
namespace {

using runtime::kReadAheadBytes;
using text::WindowedSplit;

// The memo starts at 128 KiB and may grow to at most one slot per 128 bytes
// of text (32 MiB for 128 MiB), enough for the distinct tokens of most texts.
constexpr size_t kFirstMemoSlots = size_t{1} << 12;
// 128 MiB of memo at most: past a few million distinct tokens the memo
// keeps the frequent ones, which is where it pays, and a large input's run
// takes not much more memory than the input.
constexpr size_t kMostMemoSlots = size_t{1} << 22;
size_t maxMemoSlots(int64_t textBytes) {
  const auto slots = static_cast<size_t>(std::max<int64_t>(textBytes, 0)) / 128;
  return std::clamp(std::bit_floor(slots), kFirstMemoSlots, kMostMemoSlots);
}

// A window's tokens hold at most two windows of bytes (the first may have
// begun before it) unless the first is a long one, lowercased on its own.
// The room past them takes the whole blocks that a short token lowercased
// at once writes, and that the batch routines read.
constexpr size_t kLoweredRoom = text::lowerRoomFor(2 * WindowedSplit::kWindowBytes) + kReadAheadBytes;

// From this size on, a text's first windows look tokens up all over the
// memo's first table.
constexpr int64_t kPopulatedMemoFrom = int64_t{1} << 20;

bool isLongToken(std::string_view token) { return token.size() > WindowedSplit::kWindowBytes; }

}  // namespace

WordCollector::WordCollector(wordset::HashSet& words, int64_t textBytes, MarkEach markEach,
                             const WordPhaseKernels& kernels)
    : words_(words),
      markEach_(markEach),
      kernels_(kernels),
      split_(kernels.scanSeparators, kernels.cutPieces),
      memo_(kFirstMemoSlots, maxMemoSlots(textBytes)),
      lowerFrame_(text::kToLowerSite),
      memoHashes_(kMaxTokens + kAhead),
      queued_(kMaxTokens),
      queuedWords_(kMaxTokens),
      codes_(kMaxTokens),
      marks_(kMaxTokens),
      known_(kMaxTokens),
      lowered_(kLoweredRoom) {
  if (textBytes >= kPopulatedMemoFrom) memo_.populate();
}

void WordCollector::addText(std::string_view text, TextStays stays) {
  const char* end = text.data() + text.size();
  split_.split(text, [&](std::span<const std::string_view> tokens) { addTokens(tokens, end, stays); });
}

void WordCollector::addTokens(std::span<const std::string_view> tokens, const char* textEnd, TextStays stays) {
  if (tokens.empty()) return;
  // The last few tokens of a text cannot be read in whole blocks; they skip
  // the memo and are lowercased into room that can.
  const size_t nearTheEnd = firstTokenNearTheEnd(tokens, textEnd);
  // A resting memo queues every token, in text order: the window's own.
  std::span<const std::string_view> queue = tokens;
  size_t inPlace = nearTheEnd;
  if (restingWindows_ > 0) {
    --restingWindows_;
  } else {
    size_t count = lookUp(tokens.first(nearTheEnd));
    inPlace = count;
    for (size_t i = nearTheEnd; i < tokens.size(); ++i) queued_[count++] = tokens[i];
    queue = std::span<const std::string_view>(queued_.data(), count);
  }
  lowercaseQueued(queue, inPlace);
  hashAndMarkQueued(queue, stays);
  insertQueued(queue.size());
  // Every token of the window is in the set now, an empty one included.
  if (!emptyWordAdded_ && std::any_of(tokens.begin(), tokens.end(), [](std::string_view t) { return t.empty(); })) {
    emptyWordAdded_ = true;
    split_.leaveOutEmptyTokens();
  }
}

// The index of the first token that is not empty and whose first
// kReadAheadBytes bytes do not all lie in the text, or the count. Non-empty
// tokens lie in ascending order, so every later one is such a token too.
size_t WordCollector::firstTokenNearTheEnd(std::span<const std::string_view> tokens, const char* textEnd) const {
  size_t first = tokens.size();
  for (size_t i = tokens.size(); i-- > 0;) {
    const std::string_view token = tokens[i];
    if (token.empty()) continue;
    if (textEnd - token.data() >= static_cast<ptrdiff_t>(kReadAheadBytes)) break;
    first = i;
  }
  return first;
}

// Queues the tokens the memo does not know, in text order, and returns how many.
size_t WordCollector::lookUp(std::span<const std::string_view> tokens) {
  const size_t count = tokens.size();
  // A memo tried again after a rest learns the window's tokens but does not
  // grow for them, unless the window shows it paying again: a long word
  // list would otherwise make it grow a sixty-fourth of the list at a time.
  memo_.allowGrowth(!triedAgain_);
  kernels_.memoHashes(tokens.data(), count, memoHashes_.data());
  // The slots of the first tokens are fetched before the lookups start; the
  // hashes past the last token only make harmless fetches of slot 0.
  std::fill_n(memoHashes_.data() + count, kAhead, 0);
  for (size_t i = 0; i < std::min(count, kAhead); ++i) memo_.prefetch(memoHashes_[i]);
  size_t queued = 0;
  for (size_t i = 0; i < count; ++i) {
    memo_.prefetch(memoHashes_[i + kAhead]);
    if (!memo_.findOrRemember(tokens[i], memoHashes_[i])) queued_[queued++] = tokens[i];
  }
  noteWindow(count, queued);
  return queued;
}

void WordCollector::noteWindow(size_t tokens, size_t newTokens) {
  // When three tokens in four are new, window after window (a word list,
  // say), the memo cannot pay for its lookups and the cache it takes: it
  // rests. The first windows of a text are mostly new tokens too, but most
  // texts soon repeat themselves more than that.
  if (newTokens * 4 <= tokens * 3) {
    poorWindows_ = 0;
    triedAgain_ = false;
    nextRest_ = kRestingWindows;
  } else if (++poorWindows_ >= kPoorWindowsBeforeRest) {
    restingWindows_ = nextRest_;
    nextRest_ = std::min(2 * nextRest_ + 1, kLongestRest);
    // What it remembers has not paid, and the window that tries it again
    // learns its own tokens: its memory is better given back meanwhile.
    memo_.forget();
    // After the rest, one more poor window is enough to rest again.
    poorWindows_ = kPoorWindowsBeforeRest - 1;
    triedAgain_ = true;
  }
}

// The lowercased form of each queued token: the token itself where
// lowercasing changes nothing, which most tokens of most texts are, and
// otherwise a copy. The tokens from inPlace on are always copied, since only
// the copies can be read in whole blocks.
void WordCollector::lowercaseQueued(std::span<const std::string_view> queue, size_t inPlace) {
  std::string_view* const words = queuedWords_.data();
  char* next = lowered_.data();  // where the next copy goes
  size_t i = 0;
  for (; i < inPlace; ++i) {
    const std::string_view token = queue[i];
    const text::PaddedCase padded = text::lowerAsciiPaddedAt(token, next, lowerFrame_);
    if (padded == text::PaddedCase::unchanged) {
      words[i] = token;
    } else if (padded == text::PaddedCase::loweredToOut) {
      words[i] = std::string_view(next, token.size());
      next += token.size();
    } else {
      words[i] = text::isKnownLower(token) ? token : lowercaseCopy(token, next);
    }
  }
  for (; i < queue.size(); ++i) words[i] = lowercaseCopy(queue[i], next);
}

// A token's lowercased copy, at next (which moves past it) unless the token
// is a long one, which has room of its own. Apart from the common tokens'
// loop, which then keeps its state in registers.
std::string_view WordCollector::lowercaseCopy(std::string_view token, char*& next) {
  if (isLongToken(token)) [[unlikely]] return text::toLowerInto(token, longLowered_);
  const std::string_view word(next, text::toLowerAt(token, next, lowerFrame_));
  next += word.size();
  return word;
}

void WordCollector::hashAndMarkQueued(std::span<const std::string_view> queue, TextStays stays) {
  const size_t count = queue.size();
  wordset::hashEach(kernels_.hashEach, queuedWords_.data(), count, codes_.data());
  // Marked while their bytes are in the cache; without markEach, every mark
  // stays clear.
  if (markEach_ != nullptr) markEach_(queuedWords_.data(), count, marks_.data());
  const bool textLasts = stays == TextStays::whileTheSetLives;
  for (size_t i = 0; i < count; ++i) {
    const std::string_view word = queuedWords_[i];
    // A word that is the token itself, in place, lasts as long as its text.
    const bool lasting = textLasts && word.data() == queue[i].data();
    // Field by field: the compiler copies a whole KnownWord built on the
    // stack in two overlapping halves, and reading the second back waits for
    // the stores that built it.
    wordset::KnownWord& known = known_[i];
    known.word = word;
    known.code = wordset::storedCodeOfHash(codes_[i]);
    known.lasting = lasting;
    known.mark = marks_[i];
  }
}

void WordCollector::insertQueued(size_t count) {
  wordset::inclKnown(words_, std::span<const wordset::KnownWord>(known_.data(), count));
}

}  // namespace monowords::wordphase
