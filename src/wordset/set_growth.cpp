// Growth of the word set: the capacity doubles and every word is placed
// again under its stored code, in ascending order of its old slot, which
// decides who comes first when two words meet.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/page_memory.h"
#include "wordset/word_set.h"

namespace monowords::wordset {
namespace {

// How many words growth can write after all the others: words of the run
// that wraps round from the old array's last slot to slot 0 (see enlarge).
// That run is short in a set of well-spread codes, but a flood of codes
// with many words each makes it thousands long: growth then sets aside up
// to one word for every kOldSlotsPerWordWrittenLast old slots, a few bytes
// a slot where a new array would cost 32.
constexpr int64_t kWordsWrittenLast = 256;
constexpr int64_t kOldSlotsPerWordWrittenLast = 16;

// How many old slots ahead growth fetches the place of a far word: at 16
// the fetches of a run of far words came late, at 64 they came too early.
constexpr int64_t kFarWordsAhead = 32;

// Growth from a new array hands back the old array's memory in steps of
// this many slots (one huge page).
constexpr int64_t kReleaseStep = static_cast<int64_t>(runtime::kHugePageBytes / sizeof(Slot));

// Growth looks at the old slots this many at a time, a bit for each.
constexpr int64_t kSlotsAtATime = 64;
static_assert(kReleaseStep % kSlotsAtATime == 0, "the old array is handed back at the end of a run of slots");

// The run of filled slots that wraps round from the last slot to slot 0:
// how many of its slots lie from slot 0 on, and how long it is in all,
// both counted up to limit + 1. Both are 0 when slot 0 is empty.
struct WrappingRun {
  int64_t fromSlotZero = 0;
  int64_t length = 0;
};

WrappingRun wrappingRunOf(const SlotArray& data, int64_t limit) {
  const int64_t length = data.size();
  int64_t atStart = 0;
  while (atStart <= limit && atStart < length && data[atStart].code != 0) ++atStart;
  if (atStart == 0) return {};
  int64_t run = atStart;
  for (int64_t i = length - 1; run <= limit && i >= atStart && data[i].code != 0; --i) ++run;
  return {atStart, run};
}

// Far words come in runs, and a word far from its home in the old array is
// likely far in the new one too: after one, the place where the word a few
// slots on will be filed under its code is fetched early. Next to a word of
// the same code, that place has been fetched already (and the word is filed
// by its bytes only after growth).
void prefetchFarWordAhead(const FarWords& far, const Slot* from, int64_t oldLength, int64_t i) {
  const int64_t ahead = i + kFarWordsAhead;
  if (ahead >= oldLength) return;
  const HashCode code = from[ahead].code;
  if (code != 0 && from[ahead - 1].code != code) far.prefetch(code);
}

// Places the words of old, the first oldLength slots before growth, again in
// s.data, taking each new slot from placed, the map of the new array's
// filled slots, and writing up to writtenLastRoom of them last. In place,
// old is s.data itself: each old slot is emptied as it is read, and
// wrapping is the part of the run that wraps round to slot 0 which lies
// from slot 0 on. Otherwise old is handed back as it is read. It runs in
// enlarge's frame. Few sets keep the aids, and growth skips what they need
// in the others. Kept out of enlarge: inlined there, its loop over every
// old slot runs longer.
template <bool inPlace, bool aidsKept>
[[gnu::noinline]] void placeAgain(runtime::FrameScope& frame, HashSet& s, SlotArray& old, int64_t oldLength,
                                  FilledSlots& placed, int64_t writtenLastRoom, int64_t wrapping) {
  constexpr AidsKept kAids = aidsKept ? AidsKept::yes : AidsKept::no;
  Slot* const from = old.begin();
  const int64_t mask = s.data.size() - 1;
  const int64_t oldMask = oldLength - 1;
  const FarWords* const far = aidsKept ? &s.aids->far : nullptr;
  // Growth runs isFilled per old slot and rawInsert per word, in enlarge's frame.
  runtime::ChainedFrame isFilledFrame(kIsFilledSite);
  runtime::ChainedFrame rawInsertFrame(kRawInsertSite);
  std::vector<std::pair<int64_t, Slot>> writtenLast(static_cast<size_t>(writtenLastRoom));
  size_t writtenLastCount = 0;
  // The home of the word placed last, and its slot, where the aids are kept.
  int64_t lastHome = -1;
  int64_t lastPlaced = 0;
  // Places the word of old slot i again. Only some words can be written
  // last (see below); elsewhere writtenLastKnown drops the tests for it
  // from the loop, which runs for every word.
  const auto placeWord = [&](auto writtenLastKnown, int64_t i, const Slot slot) __attribute__((always_inline)) {
    if constexpr (inPlace) {
      from[i] = Slot{};
      // The map of marked slots grew with the array (see enlarge); the
      // slot's mark goes with its word.
      if (!aidsKept && slot.word.hasMark()) s.marked.unmark(i);
    }
    // The words are distinct, so probing for one stops at the first empty
    // slot from its home, which the map of filled slots shows at once.
    // After a word of the same home, every slot up to that word's is
    // filled, so the search starts past it: in a set that keeps the aids,
    // words of one code may come in long runs, which the map would be
    // climbed for again and again. There the map also remembers the runs
    // it is climbed past, for the words of the codes mixed in with others.
    const int64_t home = homeSlot(slot.code, mask);
    const int64_t searchFrom = aidsKept && home == lastHome ? (lastPlaced + 1) & mask : home;
    MW_AT_IN(frame); const int64_t index = placed.takeFirstEmptyFrom<aidsKept>(searchFrom);
    if constexpr (aidsKept) {
      lastHome = home;
      lastPlaced = index;
    }
    // A word of the run that wraps round to old slot 0 has its home at the
    // end of the old slots, so it goes to the end of a half of the new
    // array, far ahead of the other words, and in place it may push a
    // word of that run past its old slot. Such a word's slot is taken
    // now, which keeps every word's place, but it is written last: in
    // place, because the old slot there is still to be read; otherwise,
    // so that the last pages of the new array do not come in while the
    // old one is still held.
    bool writeLast = false;
    if constexpr (!decltype(writtenLastKnown)::value) {
      const bool wrapsRound = homeSlot(slot.code, oldMask) > i;
      const bool ontoAnUnreadSlot = inPlace && index > i && index < oldLength;
      writeLast = (wrapsRound || ontoAnUnreadSlot) && writtenLastCount < writtenLast.size();
      if (writeLast) {
        writtenLast[writtenLastCount++] = {index, slot};
      } else if constexpr (inPlace) {
        // In place, only the words of the wrapping run are written last,
        // and enlarge has checked that they all fit.
        MW_ASSERT(!ontoAnUnreadSlot);
      }
    }
    if (!writeLast) {
      MW_AT_IN(frame); rawInsert<Into::slotTakenFromMap, kAids>(s, s.data, slot.word, slot.code, index, rawInsertFrame);
    }
  };
  // The old slots below end are never read again, so their memory can go now.
  const auto releaseRead = [&](int64_t end) __attribute__((always_inline)) {
    if constexpr (!inPlace) {
      if (end % kReleaseStep == 0) old.releaseBelow(end);
    }
  };
  // Places the words of the old slots from begin to end.
  const auto placeSlots = [&](auto writtenLastKnown, int64_t begin, int64_t end) __attribute__((always_inline)) {
    if constexpr (aidsKept) {
      // In a set that keeps the aids, filled slots come in long runs, which
      // a test per slot predicts well.
      const auto placeSlot = [&](int64_t i) __attribute__((always_inline)) {
        const Slot slot = from[i];
        if (slot.code != 0 && distanceFromHome(slot.code, i, oldMask) >= kNearSlots) {
          prefetchFarWordAhead(*far, from, oldLength, i);
        }
        if (isFilled(slot.code, isFilledFrame)) placeWord(writtenLastKnown, i, slot);
      };
      if constexpr (inPlace) {
        for (int64_t i = begin; i < end; ++i) placeSlot(i);
      } else {
        // The old memory is handed back at the end of each step of it, not
        // tested for at every slot.
        for (int64_t step = begin; step < end;) {
          const int64_t stepEnd = std::min((step / kReleaseStep + 1) * kReleaseStep, end);
          for (int64_t i = step; i < stepEnd; ++i) placeSlot(i);
          releaseRead(stepEnd);
          step = stepEnd;
        }
      }
    } else {
      for (int64_t chunk = begin; chunk < end; chunk += kSlotsAtATime) {
        const int64_t chunkEnd = std::min(chunk + kSlotsAtATime, end);
        // isFilled runs for every old slot of the chunk, and then the words
        // of the filled ones are placed: a loop over the filled slots, unlike
        // a test per slot, does not keep missing which way the next slot goes
        // when a third of them are empty.
        uint64_t filled = 0;
        // Unrolled, the loop keeps few counters: it runs for every old slot.
#pragma GCC unroll 8
        for (int64_t i = chunk; i < chunkEnd; ++i) {
          filled |= uint64_t{isFilled(from[i].code, isFilledFrame)} << (i - chunk);
        }
        for (; filled != 0; filled &= filled - 1) {
          const int64_t i = chunk + std::countr_zero(filled);
          placeWord(writtenLastKnown, i, from[i]);
        }
        releaseRead(chunkEnd);
      }
    }
  };
  if constexpr (inPlace) {
    // Only a word of the wrapping run goes to its slot out of turn. Past
    // that run, a word is placed at or below its old slot, or in the added
    // half, unless its probe meets a slot taken out of turn at or above its
    // old one: so from the first such slot on, a word may be pushed past
    // its old slot, and below it none is.
    placeSlots(std::false_type{}, 0, wrapping);
    int64_t firstTakenAhead = oldLength;
    for (size_t k = 0; k < writtenLastCount; ++k) {
      const int64_t index = writtenLast[k].first;
      if (index >= wrapping && index < firstTakenAhead) firstTakenAhead = index;
    }
    placeSlots(std::true_type{}, wrapping, firstTakenAhead);
    placeSlots(std::false_type{}, firstTakenAhead, oldLength);
  } else {
    placeSlots(std::false_type{}, 0, oldLength);
  }
  for (size_t k = 0; k < writtenLastCount; ++k) {
    const auto& [index, slot] = writtenLast[k];
    MW_AT_IN(frame); rawInsert<Into::slotTakenFromMap, kAids>(s, s.data, slot.word, slot.code, index, rawInsertFrame);
  }
}

}  // namespace

void enlarge(HashSet& s) {
  MW_FRAME("enlarge");
  const int64_t oldLength = s.data.size();
  const int64_t length = runtime::checkedMul(oldLength, 2);
  // Placed again in order, a word goes to a slot below its old one, which
  // has been read, or into the added half: its new home is its old one or
  // that plus the old length, and the words placed before it took only
  // slots below their own old ones. So the array can double where it lies,
  // and growth costs fresh pages for the added half only. The exception is
  // the run that wraps round from the last slot to slot 0: its words at
  // slot 0 and up go back to the end, ahead of their turn, and may push the
  // words there past their old slots, so the words of that run may have to
  // be written last. A run too long for that, which only crafted input
  // makes, has the words placed in a new array instead.
  const int64_t mostWrittenLast = std::max(kWordsWrittenLast, oldLength / kOldSlotsPerWordWrittenLast);
  const WrappingRun wrapping = wrappingRunOf(s.data, mostWrittenLast);
  const bool inPlace = wrapping.length <= mostWrittenLast;
  // In place, every word written last belongs to that run, so room for
  // all of it is enough.
  const int64_t writtenLastRoom = inPlace ? wrapping.length : kWordsWrittenLast;
  SlotArray old;
  if (inPlace) {
    MW_AT(); s.data.grow(length);
  } else {
    MW_AT(); old = SlotArray(length);
    std::swap(old, s.data);
  }
  // Placed again in place, the words take their marks along, and the map
  // keeps its pages. A set that keeps the aids has its words in long runs
  // with wide gaps, and the pages its marks filled before growth are not
  // those they fill after: its map is made again, which holds fewer pages.
  // So is the map of a new array.
  if (inPlace && !s.aids) {
    s.marked.grow(length);
  } else {
    s.marked = MarkedSlots(length);
  }
  // The map of filled slots that growth takes the new slots from becomes
  // the aids' own where they are kept. The old one is not read while the
  // words are placed again, so its memory goes first (see startGrowth).
  if (s.aids) s.aids->startGrowth(length);
  FilledSlots placed(length);
  const int64_t fromSlotZero = wrapping.fromSlotZero;
  if (inPlace) {
    MW_AT(); s.aids ? placeAgain<true, true>(mwFrame_, s, s.data, oldLength, placed, writtenLastRoom, fromSlotZero)
                    : placeAgain<true, false>(mwFrame_, s, s.data, oldLength, placed, writtenLastRoom, fromSlotZero);
  } else {
    MW_AT(); s.aids ? placeAgain<false, true>(mwFrame_, s, old, oldLength, placed, writtenLastRoom, fromSlotZero)
                    : placeAgain<false, false>(mwFrame_, s, old, oldLength, placed, writtenLastRoom, fromSlotZero);
  }
  if (s.aids) s.aids->filled = std::move(placed);
}

}  // namespace monowords::wordset
