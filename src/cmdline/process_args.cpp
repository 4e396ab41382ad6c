#include "cmdline/process_args.h"

namespace monowords::cmdline {

int32_t cmdCount = 0;
char** cmdLine = nullptr;

void recordProcessArgs(int argc, char** argv) {
  cmdCount = argc;
  cmdLine = argv;
}

}  // namespace monowords::cmdline
