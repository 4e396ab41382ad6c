// The option parser on any argument list and any command-line string, with
// every combination of settings: it terminates, stays in bounds, and keeps its
// invariants: idx never decreases, pos is 0 on a new argument, keys and values
// are pieces of the arguments, and after cmdEnd it stays at cmdEnd with key
// and val unchanged.
//
// Input: a settings byte; the members of shortNoVal and the names of
// longNoVal; then either the rest as a command-line string for parseCmdLine,
// or the rest cut at a chosen byte into process arguments (without NUL bytes,
// which no process argument can hold).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/cmdline_split.h"
#include "cmdline/opt_parser.h"
#include "cmdline/process_args_fixture.h"
#include "fuzz_check.h"

namespace {

using monowords::fuzzing::fuzzCheck;
namespace cl = monowords::cmdline;

std::vector<std::string> cutAt(std::string_view text, char cut) {
  std::vector<std::string> pieces(1);
  for (char byte : text) {
    if (byte == cut) {
      pieces.emplace_back();
    } else if (byte != '\0') {
      pieces.back().push_back(byte);
    }
  }
  return pieces;
}

bool separatesArguments(char byte) { return static_cast<unsigned char>(byte) <= 0x20; }

// The arguments of parseCmdLine account for the whole line, one after
// another: a run of separators, then either a quote, the argument free of
// that quote and the same quote (or the end), or an argument free of
// separators that ends at a separator (or the end); separators last.
void checkSplit(std::string_view line, const std::vector<std::string>& args) {
  size_t i = 0;
  auto skipSeparators = [&] {
    while (i < line.size() && separatesArguments(line[i])) ++i;
  };
  for (const std::string& arg : args) {
    skipSeparators();
    fuzzCheck(i < line.size(), "an argument after the end of the line");
    const char first = line[i];
    if (first == '"' || first == '\'') {
      fuzzCheck(line.substr(i + 1, arg.size()) == arg, "a quoted argument is not the text after its quote");
      fuzzCheck(arg.find(first) == std::string::npos, "a quoted argument holds its own quote");
      i += 1 + arg.size();
      fuzzCheck(i == line.size() || line[i] == first, "a quoted argument does not end at its quote");
      if (i < line.size()) ++i;
    } else {
      fuzzCheck(line.substr(i, arg.size()) == arg, "an argument is not the text where it begins");
      for (char byte : arg) fuzzCheck(!separatesArguments(byte), "an unquoted argument holds a separator");
      i += arg.size();
      fuzzCheck(i == line.size() || separatesArguments(line[i]), "an unquoted argument ends early");
    }
  }
  skipSeparators();
  fuzzCheck(i == line.size(), "the line holds more than its arguments");
}

void checkEvents(cl::OptParser& p, const std::vector<std::string>& args) {
  const int64_t count = static_cast<int64_t>(args.size());
  fuzzCheck(p.cmds == args, "the parser holds other arguments");
  int64_t totalBytes = 0;
  for (const std::string& arg : args) totalBytes += static_cast<int64_t>(arg.size());
  auto isPiece = [&](const std::string& text) {
    if (text.empty()) return true;
    for (const std::string& arg : args) {
      if (arg.find(text) != std::string::npos) return true;
    }
    return false;
  };

  int64_t calls = 0;
  int64_t lastIdx = p.idx, lastPos = p.pos;
  for (;;) {
    // Every event consumes at least one byte or one argument.
    fuzzCheck(calls++ <= totalBytes + count, "next does not terminate");
    cl::next(p);
    fuzzCheck(p.idx >= lastIdx, "idx decreased");
    // A long option whose separator ends the last argument steps past the end.
    fuzzCheck(p.idx <= count + 1, "idx ran past the argument list");
    if (p.kind == cl::cmdEnd) break;
    fuzzCheck(p.idx > lastIdx || p.pos > lastPos, "an event without progress");
    if (p.idx > lastIdx) fuzzCheck(p.pos == 0, "pos is not 0 on a new argument");
    if (p.inShortState) {
      fuzzCheck(p.idx < count, "a short cluster outside the arguments");
      fuzzCheck(p.pos < static_cast<int64_t>(args[p.idx].size()), "a short cluster past its argument");
    }
    fuzzCheck(isPiece(p.key), "a key is not a piece of an argument");
    fuzzCheck(isPiece(p.val), "a value is not a piece of an argument");
    if (p.kind == cl::cmdShortOption) fuzzCheck(p.key.size() <= 1, "a short option key of several bytes");
    if (p.kind == cl::cmdArgument) fuzzCheck(p.val.empty(), "a plain argument with a value");
    lastIdx = p.idx;
    lastPos = p.pos;
  }
  const std::string key = p.key, val = p.val;
  for (int again = 0; again < 2; ++again) {
    cl::next(p);
    fuzzCheck(p.kind == cl::cmdEnd, "an event after cmdEnd");
    fuzzCheck(p.key == key && p.val == val, "cmdEnd changed key or val");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const bool overString = input.ConsumeBool();
  const bool allowWhitespaceAfterColon = input.ConsumeBool();
  cl::ByteSet shortNoVal;
  for (char byte : input.ConsumeRandomLengthString(8)) shortNoVal.set(static_cast<unsigned char>(byte));
  std::vector<std::string> longNoVal(input.ConsumeIntegralInRange<size_t>(0, 3));
  for (std::string& name : longNoVal) name = input.ConsumeRandomLengthString(8);
  const char cut = input.ConsumeIntegral<char>();
  const std::string rest = input.ConsumeRemainingBytesAsString();

  if (overString && !rest.empty()) {
    const std::vector<std::string> args = cl::parseCmdLine(rest);
    checkSplit(rest, args);
    cl::OptParser p = cl::initOptParser(rest, shortNoVal, longNoVal, allowWhitespaceAfterColon);
    checkEvents(p, args);
  } else {
    // The empty string also means the process arguments.
    std::vector<std::string> argv = {"monowords"};
    if (!rest.empty()) {
      for (std::string& arg : cutAt(rest, cut)) argv.push_back(std::move(arg));
    }
    cl::FakeProcessArgs processArgs(argv);
    cl::OptParser p = cl::initOptParser("", shortNoVal, longNoVal, allowWhitespaceAfterColon);
    checkEvents(p, std::vector<std::string>(argv.begin() + 1, argv.end()));
  }
  return 0;
}
