// The monotone test: a word whose bytes, compared as unsigned values, never
// decrease from one to the next. Only monotone words are printed.
#pragma once

#include <cstddef>
#include <string_view>

namespace monowords {

bool isMonotone(std::string_view word);

// Bytes that markMonotonePadded may read from the start of a word, past its end.
inline constexpr size_t kMonotoneReadBytes = 32;

// isMonotone for each of count words, every one readable for
// kMonotoneReadBytes bytes from its start, one after another in a single run
// of isMonotone's frame: marks[i] says whether words[i] is monotone. A word
// shorter than that is tested in whole blocks, without a branch on where its
// first decrease lies.
void markMonotonePadded(const std::string_view* words, size_t count, bool* marks);

}  // namespace monowords
