#include "wordphase/token_memo.h"

#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace monowords::wordphase {
namespace {

using KeyHalves = TokenMemo::KeyHalves;

// The last 16 bytes of a token longer than 16, which tell apart long tokens
// that begin alike.
inline KeyHalves tailOf(std::string_view token) {
  KeyHalves tail;
  std::memcpy(&tail.low, token.data() + token.size() - 16, 8);
  std::memcpy(&tail.high, token.data() + token.size() - 8, 8);
  return tail;
}

inline uint32_t foldMix(uint64_t x) {
  x ^= x >> 29;
  x *= 0xBF58476D1CE4E5B9;
  x ^= x >> 32;
  return static_cast<uint32_t>(x);
}

inline uint32_t plainHashOf(std::string_view token) {
  const KeyHalves key = TokenMemo::keyOf(token);
  uint64_t h = (key.low ^ token.size()) * 0x9E3779B97F4A7C15;
  h = (h ^ key.high) * 0xC2B2AE3D27D4EB4F;
  if (token.size() > TokenMemo::kKeyBytes) [[unlikely]] {
    const KeyHalves tail = tailOf(token);
    h = (h ^ tail.low) * 0x9E3779B97F4A7C15;
    h = (h ^ tail.high) * 0xC2B2AE3D27D4EB4F;
  }
  return foldMix(h);
}

}  // namespace

TokenMemo::TokenMemo(size_t firstSlots, size_t maxSlots)
    : region_(firstSlots * sizeof(Slot)), mask_(firstSlots - 1), firstSlots_(firstSlots), maxSlots_(maxSlots) {}

void TokenMemo::grow() {
  // The old table goes back in steps of one huge page, which is how the
  // large tables lie in memory.
  constexpr size_t kReleaseSlots = runtime::kHugePageBytes / sizeof(Slot);
  const size_t slotCount = 2 * (mask_ + 1);
  runtime::PageRegion larger(slotCount * sizeof(Slot));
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

void TokenMemo::forget() {
  // A larger table goes back whole; one of the first size is cleared where
  // it is, so that a memo resting again and again does not fault fresh
  // pages in each time.
  const size_t bytes = firstSlots_ * sizeof(Slot);
  if (region_.size() == bytes) {
    std::memset(region_.get(), 0, bytes);
  } else {
    region_ = runtime::PageRegion(bytes);
  }
  mask_ = firstSlots_ - 1;
  count_ = 0;
}

void memoHashesPlain(const std::string_view* tokens, size_t count, uint32_t* hashes) {
  for (size_t i = 0; i < count; ++i) hashes[i] = plainHashOf(tokens[i]);
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) void memoHashesCrc32(const std::string_view* tokens, size_t count,
                                                       uint32_t* hashes) {
  for (size_t i = 0; i < count; ++i) {
    const std::string_view token = tokens[i];
    const KeyHalves key = TokenMemo::keyOf(token);
    uint64_t h = _mm_crc32_u64(_mm_crc32_u64(token.size(), key.low), key.high);
    if (token.size() > TokenMemo::kKeyBytes) [[unlikely]] {
      const KeyHalves tail = tailOf(token);
      h = _mm_crc32_u64(_mm_crc32_u64(h, tail.low), tail.high);
    }
    hashes[i] = static_cast<uint32_t>(h);
  }
}
#endif

MemoHashes memoHashesFor([[maybe_unused]] const runtime::CpuFeatures& cpu) noexcept {
#if defined(__x86_64__)
  if (cpu.sse42) return memoHashesCrc32;
#endif
  return memoHashesPlain;
}

}  // namespace monowords::wordphase
