/*
 * Stores the arguments first, so that paramCount and paramStr can answer, then installs the
 * handlers.
 */
#include "process_start.h"

#include "cmdline/process_args.h"
#include "runtime/out_of_memory.h"
#include "runtime/signals.h"

namespace monowords {

void startUp(int argc, char** argv) {
  cmdline::recordProcessArgs(argc, argv);
  runtime::installOutOfMemoryHandler();
  runtime::registerSignalHandler();
}

}  // namespace monowords
