#include "cmdline/cmdline_split.h"

#include <cstdint>

#include "runtime/frames.h"

namespace monowords::cmdline {
namespace {

// Space, tab, line feed and carriage return separate arguments, and so do the
// other control bytes at or below 0x20 (vertical tab, form feed, NUL and the
// rest) when they stand outside quotes.
constexpr bool separatesArguments(unsigned char byte) { return byte <= 0x20; }

constexpr bool isQuote(unsigned char byte) { return byte == '"' || byte == '\''; }

}  // namespace

std::vector<std::string> parseCmdLine(std::string_view line) {
  MW_FRAME("parseCmdLine");
  MW_AT(); const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  const int64_t length = static_cast<int64_t>(line.size());
  std::vector<std::string> arguments;
  int64_t i = 0;
  for (;;) {
    while (i < length && separatesArguments(bytes[i])) ++i;
    if (i >= length) break;
    int64_t start;
    int64_t end;
    if (isQuote(bytes[i])) {
      const unsigned char quote = bytes[i];
      start = ++i;
      while (i < length && bytes[i] != quote) ++i;
      end = i;
      if (i < length) ++i;  // the closing quote
    } else {
      start = i;
      while (i < length && !separatesArguments(bytes[i])) ++i;
      end = i;
    }
    MW_AT(); arguments.emplace_back(
        line.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
  }
  return arguments;
}

}  // namespace monowords::cmdline
