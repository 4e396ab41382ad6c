#include "cmdline/opt_parser.h"

#include <algorithm>

#include "cmdline/cmdline_split.h"
#include "cmdline/process_args.h"
#include "runtime/frames.h"

namespace monowords::cmdline {
namespace {

constexpr bool isBlank(unsigned char byte) { return byte == ' ' || byte == '\t'; }

constexpr bool isSeparator(unsigned char byte) { return byte == ':' || byte == '='; }

ByteSet makeNameDelimiters() {
  ByteSet delimiters;
  for (unsigned char byte : {' ', '\t', ':', '='}) delimiters.set(byte);
  return delimiters;
}

const ByteSet kNameDelimiters = makeNameDelimiters();

int64_t lengthOf(std::string_view s) { return static_cast<int64_t>(s.size()); }

unsigned char byteAt(std::string_view s, int64_t i) {
  return static_cast<unsigned char>(s[static_cast<size_t>(i)]);
}

int64_t skipBlanks(std::string_view s, int64_t i) {
  while (i < lengthOf(s) && isBlank(byteAt(s, i))) ++i;
  return i;
}

bool atSeparator(std::string_view s, int64_t i) {
  return i < lengthOf(s) && isSeparator(byteAt(s, i));
}

// The bytes of s from i to its end, reusing the capacity of to.
void assignRest(std::string& to, const std::string& s, int64_t i) {
  to.assign(s, static_cast<size_t>(i));
}

int64_t argumentCount(const OptParser& p) { return static_cast<int64_t>(p.cmds.size()); }

const std::string& argumentAt(const OptParser& p, int64_t i) {
  return p.cmds[static_cast<size_t>(i)];
}

// The argument is finished: the next step starts at the following one.
void finishArgument(OptParser& p) {
  p.pos = 0;
  ++p.idx;
}

}  // namespace

OptParser initOptParser(std::string_view cmdline, const ByteSet& shortNoVal,
                        const std::vector<std::string>& longNoVal, bool allowWhitespaceAfterColon) {
  MW_FRAME("initOptParser");
  MW_AT(); OptParser p;  // at the start of its first argument, with kind cmdEnd
  p.shortNoVal = shortNoVal;
  p.longNoVal = longNoVal;
  p.allowWhitespaceAfterColon = allowWhitespaceAfterColon;
  if (!cmdline.empty()) {
    MW_AT(); p.cmds = parseCmdLine(cmdline);
  } else {
    // An empty argument vector gives a count of -1: it is read as no
    // arguments, so the list stays empty and the first event is cmdEnd.
    MW_AT(); const int64_t count = std::max<int64_t>(paramCount(), 0);
    p.cmds.reserve(static_cast<size_t>(count));
    for (int64_t i = 1; i <= count; ++i) {
      MW_AT(); p.cmds.push_back(paramStr(i));
    }
  }
  return p;
}

void next(OptParser& p) {
  MW_FRAME("next");
  MW_AT(); if (p.idx >= argumentCount(p)) {
    p.kind = cmdEnd;
    return;
  }
  const std::string& arg = argumentAt(p, p.idx);
  int64_t i = skipBlanks(arg, p.pos);
  p.pos = i;
  p.key.clear();
  p.val.clear();

  if (p.inShortState) {
    p.inShortState = false;
    MW_AT(); handleShortOption(p, arg);
    return;
  }

  if (i < lengthOf(arg) && byteAt(arg, i) == '-') {
    ++i;
    if (i < lengthOf(arg) && byteAt(arg, i) == '-') {
      p.kind = cmdLongOption;
      ++i;
      MW_AT(); i = parseWord(arg, i, p.key, kNameDelimiters);
      i = skipBlanks(arg, i);
      if (atSeparator(arg, i)) {
        i = skipBlanks(arg, i + 1);
        if (i >= lengthOf(arg) && p.allowWhitespaceAfterColon) {
          ++p.idx;
          i = 0;
        }
        if (p.idx < argumentCount(p)) assignRest(p.val, argumentAt(p, p.idx), i);
      } else if (!p.longNoVal.empty() && p.idx + 1 < argumentCount(p) &&
                 std::find(p.longNoVal.begin(), p.longNoVal.end(), p.key) == p.longNoVal.end()) {
        ++p.idx;
        p.val = argumentAt(p, p.idx);
      }
      // A long option ends its argument: whatever follows its name without a
      // separator is ignored.
      finishArgument(p);
      return;
    }
    p.pos = i;
    MW_AT(); handleShortOption(p, arg);
    return;
  }

  // A plain argument is reported whole, even when it is the remainder of a
  // cluster after blanks.
  p.kind = cmdArgument;
  p.key = arg;
  finishArgument(p);
}

void handleShortOption(OptParser& p, const std::string& arg) {
  MW_FRAME("handleShortOption");
  MW_AT(); int64_t i = p.pos;
  p.kind = cmdShortOption;
  // The option character is one byte, whatever it is; a lone "-" has none.
  if (i < lengthOf(arg)) {
    p.key.push_back(arg[static_cast<size_t>(i)]);
    ++i;
  }
  p.inShortState = true;
  const int64_t afterOption = i;
  i = skipBlanks(arg, i);
  if (i > afterOption) p.inShortState = false;

  const bool hasSeparator = atSeparator(arg, i);
  // An empty key (a lone "-") counts as a member of shortNoVal: it takes no value.
  const bool inShortNoVal =
      p.key.empty() || p.shortNoVal.test(static_cast<unsigned char>(p.key[0]));
  const bool takesValue = hasSeparator || (p.shortNoVal.any() && !inShortNoVal);

  if (!takesValue) {
    p.pos = i;
    if (i >= lengthOf(arg)) {
      p.inShortState = false;
      finishArgument(p);
    }
    return;
  }

  if (hasSeparator) ++i;
  p.inShortState = false;
  i = skipBlanks(arg, i);
  // The value ends the argument. One missing from it stays empty, and the
  // next argument is parsed as usual: only a long option takes its value from
  // the next argument.
  if (i < lengthOf(arg)) assignRest(p.val, arg, i);
  finishArgument(p);
}

int64_t parseWord(std::string_view s, int64_t i, std::string& w, const ByteSet& delimiters) {
  MW_FRAME("parseWord");
  MW_AT(); const int64_t length = lengthOf(s);
  int64_t start = i;
  if (i < length && byteAt(s, i) == '"') {
    start = ++i;
    while (i < length && byteAt(s, i) != '"') ++i;
    w.append(s.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
    if (i < length) ++i;  // the closing quote
    return i;
  }
  while (i < length && !delimiters.test(byteAt(s, i))) ++i;
  w.append(s.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
  return i;
}

}  // namespace monowords::cmdline
