#include "wordphase/token_memo.h"

#include <cstring>
#include <utility>

namespace monowords::wordphase {
namespace {

// A table the memo grows to lies on a huge page from this size on: its
// lookups touch every one of its pages at once, and faulting in a huge page
// costs less than faulting in 64 ordinary ones. The first table stays small,
// so a small run does.
constexpr size_t kGrownOnAHugePageFrom = size_t{256} << 10;

}  // namespace

TokenMemo::TokenMemo(size_t firstSlots, size_t maxSlots)
    : region_(firstSlots * sizeof(Slot)), mask_(firstSlots - 1), firstSlots_(firstSlots), maxSlots_(maxSlots) {}

void TokenMemo::grow() {
  // The old table goes back in steps of one huge page, which is how the
  // large tables lie in memory.
  constexpr size_t kReleaseSlots = runtime::kHugePageBytes / sizeof(Slot);
  const size_t slotCount = 2 * (mask_ + 1);
  runtime::PageRegion larger(runtime::onAHugePageFrom(kGrownOnAHugePageFrom, slotCount * sizeof(Slot)));
  Slot* const from = slots();
  Slot* const to = reinterpret_cast<Slot*>(larger.get());
  const size_t mask = slotCount - 1;
  count_ = 0;
  for (size_t i = 0; i <= mask_; ++i) {
    if (from[i].meta != 0) {
      size_t j = (from[i].meta >> 32) & mask;
      // A slot that finds no room within the probe limit is forgotten.
      for (size_t probe = 0; probe < kProbeLimit; ++probe, j = (j + 1) & mask) {
        if (to[j].meta == 0) {
          to[j] = from[i];
          ++count_;
          break;
        }
      }
    }
    // A slot's token lands near its old index or near that index plus the
    // old size, so the new table fills in two streams as the old one is
    // read: handing back the old pages read so far keeps the two tables
    // from ever being resident whole at once.
    if ((i + 1) % kReleaseSlots == 0) {
      runtime::releasePages(reinterpret_cast<char*>(from + i + 1 - kReleaseSlots), kReleaseSlots * sizeof(Slot));
    }
  }
  region_ = std::move(larger);
  mask_ = mask;
}

const char* TokenMemo::bytesToCompare(std::string_view token) {
  if (token.size() > kMostCopiedBytes || kCopyBytes - copiedBytes_ < token.size()) return token.data();
  if (copies_.get() == nullptr) copies_ = runtime::PageRegion(kCopyBytes);
  char* const copy = copies_.get() + copiedBytes_;
  std::memcpy(copy, token.data(), token.size());
  copiedBytes_ += token.size();
  return copy;
}

void TokenMemo::forget() {
  // A larger table goes back whole; one of the first size is cleared where
  // it is, so that a memo resting again and again does not fault fresh
  // pages in each time.
  const size_t bytes = firstSlots_ * sizeof(Slot);
  if (region_.size() == bytes) {
    std::memset(region_.get(), 0, bytes);
  } else {
    // The memo is tried again on a window later, whose lookups read all of
    // the new table at once.
    region_ = runtime::PageRegion(bytes);
    runtime::populatePages(region_.get(), bytes);
  }
  mask_ = firstSlots_ - 1;
  count_ = 0;
  // No slot refers to a copy any more. Their room is kept, at most a few
  // MiB, for the same reason as the first table.
  copiedBytes_ = 0;
}

}  // namespace monowords::wordphase
