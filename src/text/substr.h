// Cutting a piece out of a text with forgiving bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/frames.h"

namespace monowords::text {

namespace detail {

// Written without a branch on the empty piece, which the split cuts
// wherever two separators meet: whether the next piece is empty is as good
// as random.
inline std::string_view clampedPiece(std::string_view s, int64_t first, int64_t last) {
  int64_t length = static_cast<int64_t>(s.size());
  if (first < 0) first = 0;
  if (last > length - 1) last = length - 1;
  const bool empty = last < first;
  // Both bounds are within s unless the piece is empty.
  return {s.data() + (empty ? 0 : first), static_cast<size_t>(empty ? 0 : last - first + 1)};
}

}  // namespace detail

// The bytes of s from first through last, inclusive, as a view into s. A
// negative first counts as 0, a last past the end as the final index, and
// the result is empty when the adjusted last is below the adjusted first.
inline std::string_view substr(std::string_view s, int64_t first, int64_t last) {
  MW_FRAME("substr");
  MW_AT(); return detail::clampedPiece(s, first, last);
}

// substr's own frame, for a caller that cuts many pieces in a row.
inline constexpr runtime::FrameSite kSubstrSite{"substr", __FILE__};

// The same, run in a frame built beforehand from kSubstrSite.
inline std::string_view substr(runtime::ReusedFrame& frame, std::string_view s, int64_t first, int64_t last) {
  runtime::ReusedFrameScope scope(frame);
  MW_AT_IN(scope); return detail::clampedPiece(s, first, last);
}

// One run of substr, in a frame built beforehand from kSubstrSite, in which
// a caller that cuts a whole row of pieces at once (the split) cuts them
// all: the frame is linked once for the row rather than once per piece.
class SubstrRun {
 public:
  explicit SubstrRun(runtime::ReusedFrame& frame) noexcept : scope_(frame) {}
  SubstrRun(const SubstrRun&) = delete;
  SubstrRun& operator=(const SubstrRun&) = delete;

  // substr(s, first, end - 1) where 0 <= first <= end <= s.size(), which
  // the caller guarantees: there the bounds need no clamping, and the piece,
  // empty or not, takes no branch.
  std::string_view cutWithin(std::string_view s, int64_t first, int64_t end) noexcept {
    MW_AT_IN(scope_); return {s.data() + first, static_cast<size_t>(end - first)};
  }

 private:
  runtime::ReusedFrameScope scope_;
};

// Everything from first to the end.
inline std::string_view substr(std::string_view s, int64_t first) {
  MW_FRAME("substr");
  MW_AT(); return substr(s, first, static_cast<int64_t>(s.size()) - 1);
}

}  // namespace monowords::text
