// The monotone test: a word whose bytes, compared as unsigned values, never
// decrease from one to the next. Only monotone words are printed.
#pragma once

#include <cstddef>
#include <string_view>

namespace monowords {

bool isMonotone(std::string_view word);

// Bytes that isMonotonePadded may read from the start of a word, past its end.
inline constexpr size_t kMonotoneReadBytes = 32;

// isMonotone for a word readable for kMonotoneReadBytes bytes from its
// start: a word shorter than that is tested in whole blocks, without a
// branch on where its first decrease lies. It takes part in call traces as
// isMonotone.
bool isMonotonePadded(std::string_view word);

}  // namespace monowords
