/*
 * Checks parseCmdLine against a table of lines and the arguments each must give. The rows pin
 * these rules: blanks and control bytes below 0x20 separate arguments, a quote opens a quoted
 * argument only where an argument begins, and the same quote or the end of the line closes that
 * argument.
 */
#include "cmdline/cmdline_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace monowords::cmdline {
namespace {

using Args = std::vector<std::string>;

TEST(ParseCmdLine, SplitsAtBlanksAndHonoursQuotes) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string line;
    Args args;
  };
  // Rows with a NUL byte need the s suffix, which keeps the literal's full length. A plain literal
  // converts to std::string only up to its first NUL, so a\0b would arrive as a alone.
  const Case kCases[] = {
      {"empty line", "", {}},
      {"only separators", " \t\r\n ", {}},
      {"space, tab, line feed, carriage return", "a b\tc\nd\re", {"a", "b", "c", "d", "e"}},
      {"runs of blanks at both ends", "  a   b  ", {"a", "b"}},
      {"double quotes keep blanks", "\"a b\" x", {"a b", "x"}},
      {"apostrophes keep blanks", "'a\tb' x", {"a\tb", "x"}},
      {"the other quote is ordinary inside", "'a\"b' \"c'd\"", {"a\"b", "c'd"}},
      {"unterminated double quote", "x \"a b", {"x", "a b"}},
      {"unterminated apostrophe", "'a b", {"a b"}},
      {"a lone quote", "\"", {""}},
      {"empty quoted arguments", "\"\" ''", {"", ""}},
      {"text right after a closing quote begins a new argument", "\"ab\"cd", {"ab", "cd"}},
      {"a quote right after a closing quote opens another", "'ab'\"c d\"", {"ab", "c d"}},
      {"a quote inside an unquoted argument is ordinary", "ab\"cd ef\"", {"ab\"cd", "ef\""}},
      {"bytes from 0x80 up belong to the argument",
       "\xC3\xA9t\xC3\xA9 \x80\xFF",
       {"\xC3\xA9t\xC3\xA9", "\x80\xFF"}},
      {"vertical tab and form feed separate", "a\vb\fc", {"a", "b", "c"}},
      {"NUL separates", "a\0b"s, {"a", "b"}},
      {"other control bytes separate", "\x01x\x1f\x7fy", {"x", "\x7fy"}},
      {"control bytes are ordinary inside quotes", "\"a\vb\0c\x01\n\""s, {"a\vb\0c\x01\n"s}},
      {"blanks inside quotes are kept at both ends", "\" a \"", {" a "}},
      {"a quote after a separator does not keep blanks", "--text=\"a b\"", {"--text=\"a", "b\""}},
  };
  // EXPECT_EQ does not stop the loop, so one run reports each failing row by its description.
  for (const Case& c : kCases) EXPECT_EQ(parseCmdLine(c.line), c.args) << c.what;
}

}  // namespace
}  // namespace monowords::cmdline
