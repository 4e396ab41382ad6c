// The monotone test: a word whose bytes, compared as unsigned values, never
// decrease from one to the next. Only monotone words are printed.
#pragma once

#include <cstddef>
#include <string_view>

namespace monowords {

bool isMonotone(std::string_view word);

// isMonotone for each of count words, every one readable as
// runtime::kReadAheadBytes asks, one after another in a single run of
// isMonotone's frame: marks[i] says whether words[i] is monotone. A word
// shorter than that is tested in whole blocks, without a branch on where its
// first decrease lies.
void markMonotonePadded(const std::string_view* words, size_t count, bool* marks);

}  // namespace monowords
