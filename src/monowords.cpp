// Process entry: start up, then run main under the top-level frame. Exit
// status 0 after a normal run; every failure is reported by the runtime and
// ends the process with status 1.
#include "driver.h"
#include "process_start.h"

int main(int argc, char** argv) {
  static constexpr monowords::runtime::FrameSite kTopLevel{"monowords", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [](monowords::runtime::FrameScope& frame) {
    MW_AT_IN(frame); monowords::main();
  });
}
