#include "runtime/line_output.h"

#include <cerrno>
#include <cstdio>

#include "runtime/frames.h"
#include "runtime/io_error.h"

namespace monowords::runtime {
namespace {

// Holds the standard-output lock for one line; a passing failure releases it.
class StdoutLock {
 public:
  StdoutLock() noexcept { flockfile(stdout); }
  ~StdoutLock() { funlockfile(stdout); }
  StdoutLock(const StdoutLock&) = delete;
  StdoutLock& operator=(const StdoutLock&) = delete;
};

// A write or flush that fails is reported as IOError and ends the run with
// status 1, on purpose: ignoring it, as fire-and-forget output would, turns a
// lost line (a full disk, a closed descriptor) into a run reported as a
// success. Callers rely on the status; keep the check.
[[noreturn]] void raiseWriteError() { raiseIOError(errnoMessage(errno)); }

}  // namespace

void echoBinSafe(std::span<const std::string_view> args) {
  MW_FRAME("echoBinSafe");
  MW_AT(); StdoutLock lock;
  for (std::string_view arg : args) {
    // An empty argument writes nothing; fwrite would count that as 0 elements written.
    MW_AT(); if (!arg.empty() && std::fwrite(arg.data(), arg.size(), 1, stdout) != 1) raiseWriteError();
  }
  MW_AT(); if (std::fwrite("\n", 1, 1, stdout) != 1) raiseWriteError();
  MW_AT(); if (std::fflush(stdout) != 0) raiseWriteError();
}

}  // namespace monowords::runtime
