/*
 * Keeps the count and pointer given at process entry, without copying the strings; paramStr checks
 * its index against that count before it reads through the pointer.
 */
#include "cmdline/process_args.h"

#include "runtime/checked.h"
#include "runtime/frames.h"

namespace monowords::cmdline {

int32_t cmdCount = 0;
char** cmdLine = nullptr;

void recordProcessArgs(int argc, char** argv) {
  cmdCount = argc;
  cmdLine = argv;
}

int64_t paramCount() {
  MW_FRAME("paramCount");
  MW_AT(); return int64_t{cmdCount} - 1;
}

std::string paramStr(int64_t i) {
  MW_FRAME("paramStr");
  MW_AT(); runtime::checkIndex(i, cmdCount);
  MW_AT(); return std::string(cmdLine[i]);
}

}  // namespace monowords::cmdline
