// Process entry: record the arguments, install the failure handlers, then run
// main under the top-level frame. Exit status 0 after a normal run; every
// failure is reported by the runtime and ends the process with status 1.
#include "cmdline/process_args.h"
#include "driver.h"
#include "runtime/frames.h"
#include "runtime/out_of_memory.h"
#include "runtime/signals.h"
#include "runtime/unhandled.h"

int main(int argc, char** argv) {
  monowords::cmdline::recordProcessArgs(argc, argv);
  monowords::runtime::installOutOfMemoryHandler();
  monowords::runtime::registerSignalHandler();
  monowords::runtime::runReportingFailures([] {
    MW_FRAME("monowords");
    MW_LINE();
    monowords::main();
  });
  return 0;
}
