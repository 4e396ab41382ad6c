#include "runtime/out_of_memory.h"

#include <unistd.h>

#include <new>
#include <string_view>

#include "runtime/fd_write.h"
#include "runtime/report_guard.h"

namespace monowords::runtime {

void raiseOutOfMem() noexcept {
  static constexpr std::string_view kReport = "out of memory";
  if (takeReport()) writeAll(STDERR_FILENO, kReport.data(), kReport.size());
  // Straight out: unwinding or exit handlers could need memory and report twice.
  _exit(1);
}

void installOutOfMemoryHandler() {
  std::set_new_handler([] { raiseOutOfMem(); });
}

}  // namespace monowords::runtime
