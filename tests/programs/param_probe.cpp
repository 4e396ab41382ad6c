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
#include "process_start.h"
#include "runtime/frames.h"

int main(int argc, char** argv) {
  using namespace monowords;
  static constexpr runtime::FrameSite kTopLevel{"param_probe", __FILE__};
  return runTopLevel(argc, argv, kTopLevel, [&](runtime::FrameScope& frame) {
    MW_AT_IN(frame); std::string_view request = argc > 1 ? argv[1] : "";
    int64_t index = 0;
    if (request == "empty") {
      cmdline::recordProcessArgs(0, argv);
    } else {
      index = std::strtoll(argv[1], nullptr, 10);
    }
    MW_AT_IN(frame); std::string arg = cmdline::paramStr(index);
    arg += '\n';
    std::fwrite(arg.data(), 1, arg.size(), stdout);
  });
}
