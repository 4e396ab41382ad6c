// monowords-dask-args: how monowords reads its command line, for
// monowords-dask, which takes the same one. It runs the program's own option
// parser over its arguments, with the settings monowords uses, and writes
// one record per option, in command-line order, each field ended by a NUL
// byte: "text" and the file name for an option that names a text file, and
// "option", the key and the value for any other. Plain arguments are left
// out, as monowords ignores them.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/opt_parser.h"
#include "process_start.h"
#include "runtime/io_error.h"

namespace {

// The keys of the options that name a text file, compared byte for byte.
bool namesTextFile(std::string_view key) { return key == "t" || key == "text"; }

void listOptions() {
  namespace cmdline = monowords::cmdline;
  const cmdline::ByteSet shortNoVal{};
  const std::vector<std::string> longNoVal{};
  cmdline::OptParser parser = cmdline::initOptParser("", shortNoVal, longNoVal, true);
  std::string records;
  auto field = [&records](std::string_view bytes) {
    records.append(bytes);
    records.push_back('\0');
  };
  for (;;) {
    cmdline::next(parser);
    if (parser.kind == cmdline::cmdEnd) break;
    if (parser.kind == cmdline::cmdArgument) continue;
    if (namesTextFile(parser.key)) {
      field("text");
    } else {
      field("option");
      field(parser.key);
    }
    field(parser.val);
  }
  if (std::fwrite(records.data(), 1, records.size(), stdout) != records.size() || std::fflush(stdout) != 0) {
    monowords::runtime::raiseIOError("cannot write the options");
  }
}

}  // namespace

int main(int argc, char** argv) {
  static constexpr monowords::runtime::FrameSite kTopLevel{"monowords-dask-args", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [](monowords::runtime::FrameScope&) { listOptions(); });
}
