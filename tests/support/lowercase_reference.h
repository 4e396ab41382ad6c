// Lowercasing by the plain route: decode one code point, look it up with the
// two binary searches of the mapping tables, encode it, repeat. Its output is
// the definition that the fast conversion in text/lowercase.h must match byte
// for byte; tests, benchmarks and fuzzers compare against it.
#pragma once

#include <string>
#include <string_view>

namespace monowords::text {

std::string toLowerReference(std::string_view text);

}  // namespace monowords::text
