// How far the lookups of a set may still walk along long runs of filled
// slots before the set keeps its lookup aids. Codes that are well spread
// make short runs, and keeping the aids costs every insertion, so a set
// first walks its runs in full. Every lookup adds to an allowance, and every
// slot a lookup walks past the near ones is taken from it; once it is
// spent, which only clustered codes bring about, the set keeps the aids
// from then on. The walking done before that is at most a few slots a
// lookup.
#pragma once

#include <algorithm>
#include <cstdint>

namespace monowords::wordset {

class WalkAllowance {
 public:
  // Adds the share of so many lookups.
  void earn(int64_t lookups) noexcept { left_ = std::min(left_ + kPerLookup * lookups, kMost); }

  // Takes the slots a lookup walked past the near ones: so many, if any.
  // Most lookups walk no further than the near slots and leave the
  // allowance as it is, without writing it.
  void takePastNear(int64_t slots) noexcept {
    if (slots > 0) [[unlikely]] left_ -= slots;
  }

  bool spent() const noexcept { return left_ < 0; }

 private:
  // A lookup of well-spread codes walks a few slots on average even when
  // the set is two thirds full, and seldom past the near ones.
  static constexpr int64_t kPerLookup = 4;
  // What a set starts with and can save: a long walk or two do not set up
  // the aids, and a long history of short walks does not let long ones go
  // on for long.
  static constexpr int64_t kMost = int64_t{1} << 16;

  int64_t left_ = kMost;
};

}  // namespace monowords::wordset
