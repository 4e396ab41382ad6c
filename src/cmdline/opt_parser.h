// The option parser: turns an argument list into a sequence of events, one
// per call of next, left in the parser's own fields kind, key and val.
//
// Plain arguments do not begin with "-" (after optional blanks); short
// options are "-" and option characters of one byte each, several of which
// may share one argument; long options are "--" and a name, which may be
// quoted with double quotes. A value follows a separator, ":" or "=", with
// blanks (space and tab, nothing else) allowed on both sides of it inside the
// argument. The parser gives no meaning to any option; it classifies and cuts.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace monowords::cmdline {

// A set of byte values, one bit per possible byte.
using ByteSet = std::bitset<256>;

enum CmdKind : uint8_t {
  cmdEnd = 0,          // no argument is left; also the kind of a freshly built parser
  cmdArgument = 1,     // a plain argument: key is the whole argument, val is empty
  cmdLongOption = 2,   // key is the option's name, val its value (possibly empty)
  cmdShortOption = 3,  // key is its one byte (empty for a lone "-"), val its value
};

struct OptParser {
  int64_t pos = 0;            // where the next step starts in the current argument
  bool inShortState = false;  // the next step continues a cluster of short options
  // A long option whose separator ends its argument takes the next argument as its value.
  bool allowWhitespaceAfterColon = false;
  // When not empty, every short option outside it takes a value.
  ByteSet shortNoVal;
  // When not empty, every long option outside it takes a value.
  std::vector<std::string> longNoVal;
  std::vector<std::string> cmds;  // the argument list, fixed at construction
  int64_t idx = 0;                // the current argument; never decreases
  // The current event, valid from the return of one next until the next call.
  CmdKind kind = cmdEnd;
  std::string key;
  std::string val;
};

// Builds a parser over the arguments of cmdline, or over the process
// arguments after the program name when cmdline is empty. It starts with the
// kind cmdEnd and empty key and val, at the start of its first argument.
OptParser initOptParser(std::string_view cmdline, const ByteSet& shortNoVal,
                        const std::vector<std::string>& longNoVal, bool allowWhitespaceAfterColon);

// Advances the parser by one event. Once the list is exhausted every call
// gives cmdEnd and leaves key and val as the last event left them.
void next(OptParser& p);

// The step of next that reads one short option of arg at p.pos.
void handleShortOption(OptParser& p, const std::string& arg);

// Appends the long option name that starts at byte i of s to w and returns
// the position after it. A name in double quotes runs to the closing quote
// (or the end of s) whatever it holds; any other name ends at a delimiter.
int64_t parseWord(std::string_view s, int64_t i, std::string& w, const ByteSet& delimiters);

}  // namespace monowords::cmdline
