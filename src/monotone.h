// The monotone test: a word whose bytes, compared as unsigned values, never
// decrease from one to the next. Only monotone words are printed.
#pragma once

#include <string_view>

namespace monowords {

bool isMonotone(std::string_view word);

}  // namespace monowords
