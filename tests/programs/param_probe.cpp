// A test-only program that starts up like monowords and prints the process
// argument whose index is its first argument, so paramStr can be tried on
// indices inside and outside the argument vector. Given "empty" instead, it
// asks for argument 0 of an empty vector, which Linux no longer hands a
// process (it supplies an empty program name instead).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cmdline/process_args.h"
#include "runtime/frames.h"
#include "runtime/out_of_memory.h"
#include "runtime/signals.h"
#include "runtime/unhandled.h"

int main(int argc, char** argv) {
  using namespace monowords;
  cmdline::recordProcessArgs(argc, argv);
  runtime::installOutOfMemoryHandler();
  runtime::registerSignalHandler();
  runtime::runReportingFailures([&] {
    MW_FRAME("param_probe");
    MW_LINE();
    std::string_view request = argc > 1 ? argv[1] : "";
    int64_t index = 0;
    if (request == "empty") {
      cmdline::recordProcessArgs(0, argv);
    } else {
      index = std::strtoll(argv[1], nullptr, 10);
    }
    MW_LINE();
    std::string arg = cmdline::paramStr(index);
    arg += '\n';
    std::fwrite(arg.data(), 1, arg.size(), stdout);
  });
  return 0;
}
