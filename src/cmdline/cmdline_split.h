// Splitting one command-line string into arguments, for a parser built over
// a string rather than over the process arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace monowords::cmdline {

// Arguments are separated by runs of bytes at or below 0x20. An argument that
// begins with a double quote or an apostrophe runs to the next occurrence of
// that same byte (or to the end of the line) and may hold any byte; the
// closing quote ends it, so bytes right after it begin a new argument. A quote
// byte anywhere else is ordinary, and there are no escape characters.
std::vector<std::string> parseCmdLine(std::string_view line);

}  // namespace monowords::cmdline
