// Cutting a piece out of a text with forgiving bounds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/frames.h"

namespace monowords::text {

inline constexpr runtime::FrameSite kSubstrSite{"substr", __FILE__};

// The bytes of s from first through last, inclusive, as a view into s. A
// negative first counts as 0, a last past the end as the final index, and
// the result is empty when the adjusted last is below the adjusted first.
// Written without a branch: the split cuts an empty piece wherever two
// separators meet, and whether the next piece is empty is as good as
// random; and a caller that knows its bounds lie within s pays for none of
// the clamping. Its frame is had as frameAs says.
template <typename FrameAs = runtime::FreshFrame>
inline std::string_view substr(std::string_view s, int64_t first, int64_t last, FrameAs&& frameAs = {}) {
  MW_FRAME_AS(frameAs, kSubstrSite);
  const int64_t length = static_cast<int64_t>(s.size());
  // An empty piece still points within s, or just past its end.
  first = std::clamp<int64_t>(first, 0, length);
  last = std::min(last, length - 1);
  MW_AT(); return {s.data() + first, static_cast<size_t>(std::max<int64_t>(last - first + 1, 0))};
}

// substr for many pieces at once, in one run of its frame: cutEach() cuts
// them, within their text, and returns what it returns.
template <typename FrameAs, typename CutEach>
inline auto substrEach(FrameAs&& frameAs, CutEach&& cutEach) {
  MW_FRAME_AS(frameAs, kSubstrSite);
  MW_AT(); return cutEach();
}

// Everything from first to the end.
inline std::string_view substr(std::string_view s, int64_t first) {
  MW_FRAME_AS(runtime::FreshFrame{}, kSubstrSite);
  MW_AT(); return substr(s, first, static_cast<int64_t>(s.size()) - 1);
}

}  // namespace monowords::text
