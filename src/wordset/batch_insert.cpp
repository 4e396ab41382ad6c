// Adding a batch of words whose codes are known: each goes in exactly as incl
// would put it, but the memory its lookup will read is fetched while the
// words before it go in, so that the cache misses of a large slot array
// overlap instead of following one another.
#include <algorithm>
#include <bit>

#include "wordset/near_codes.h"
#include "wordset/word_set.h"

namespace monowords::wordset {
namespace {

// How far ahead of its turn a word's home slot is fetched, and how far ahead
// the stored word that its lookup will probably compare with. A new word
// takes a few tens of nanoseconds, and a slot array larger than the caches
// answers in a hundred or more: fetched 16 words ahead, the slots of a word
// list came late, and 8 ahead made the run twice as long.
constexpr size_t kSlotsAhead = 32;
constexpr size_t kStoredWordsAhead = 8;

// How many slots from the home the fetch of a stored word looks at.
constexpr int64_t kSlotsCompared = kNearCodeSlots;
static_assert(kSlotsCompared == kCrowdSlots, "the slots compared are the ones that show a crowd");

// The home slot and the three after it, which most lookups walk through and
// which often reach into the next cache line, and the bit that says whether
// the home slot is filled, which an insertion there sets. Slots ahead of a
// walk are fetched by bytes past the home, not wrapped round to slot 0 past
// the last one: that costs the few words whose walk wraps their fetch, and
// every word the arithmetic of the wrap.
void prefetchHomeSlot(const HashSet& s, HashCode hc) {
  if (s.data.empty()) return;
  const Probe probe(hc, s.data.size() - 1);
  const Slot* home = &s.data[probe.slot()];
  runtime::prefetchLine(home);
  runtime::prefetchLine(runtime::bytesPast(home, (kSlotsCompared - 1) * sizeof(Slot)));
  if (s.aids) s.aids->filled.prefetch(probe.slot());
}

// Once the home slot has arrived: the word stored under the same code in it
// or in one of the next three slots is probably the one the lookup compares
// with. Four filled slots of other codes hint at a long run, whose walk goes
// on past them, and among the far words once the aids are kept; with the
// aids kept, a crowd of the word's own code means many words of one code,
// among which it is looked up by its bytes (the far words' entry for its
// code is not fetched: only the first lookup among a crowd since a growth
// reads it), and a new one goes into the empty slot past the run, whose
// slot and bit are fetched too. The four
// slots are compared all at once: stopping at the first empty one, as the
// lookup does, would cost a mispredicted branch for most words.
void prefetchStoredWord(const HashSet& s, const KnownWord& next) {
  if (s.data.empty()) return;
  const HashCode hc = next.code;
  const Probe probe(hc, s.data.size() - 1);
  // The four slots lie one after another unless they wrap round to slot 0.
  const bool wraps = probe.slotAfter(kSlotsCompared - 1) < probe.slot();
  const NearCodes near =
      wraps ? nearCodesOf([&](int64_t k) -> const Slot& { return s.data[probe.slotAfter(k)]; }, hc)
            : nearCodesInRow(&s.data[probe.slot()], hc);
  if (near.sameCode != 0) {
    // Two or more of the slots hold the code (popcount is a library call
    // on the processors every x86-64 binary must run on).
    static_assert(kCrowd == 2, "a crowd is two words of the code");
    if (s.aids && (near.sameCode & (near.sameCode - 1)) != 0) {
      s.aids->far.prefetchAmongItsCode(next.word);
      // The end of the run of the crowd looked up last has just been
      // written, and lies a few lines on from where it was.
      if (!s.aids->crowdedLast(hc)) {
        const int64_t empty = s.aids->filled.firstEmptyFrom(probe.slot());
        runtime::prefetchLine(&s.data[empty]);
        s.aids->filled.prefetch(empty);
      }
    } else {
      prefetchBytes(s.data[probe.slotAfter(std::countr_zero(near.sameCode))].word);
    }
  } else if (near.allFilled) {
    const Slot* home = &s.data[probe.slot()];
    runtime::prefetchLine(runtime::bytesPast(home, (kNearSlots - 1) * sizeof(Slot)));
    runtime::prefetchLine(runtime::bytesPast(home, (kNearSlots + 3) * sizeof(Slot)));
    if (s.aids) s.aids->far.prefetch(hc);
  }
}

}  // namespace

void inclKnown(HashSet& s, std::span<const KnownWord> words) {
  // The procedures run once per word keep their frames for the whole batch,
  // chained once under the frame that runs it.
  ChainedWordFrames frames;
  s.walks.earn(static_cast<int64_t>(words.size()));
  for (size_t i = 0; i < std::min(kSlotsAhead, words.size()); ++i) prefetchHomeSlot(s, words[i].code);
  for (size_t i = 0; i < words.size(); ++i) {
    if (i + kSlotsAhead < words.size()) prefetchHomeSlot(s, words[i + kSlotsAhead].code);
    if (i + kStoredWordsAhead < words.size()) prefetchStoredWord(s, words[i + kStoredWordsAhead]);
    inclWord<true>(s, words[i], frames);
  }
}

}  // namespace monowords::wordset
