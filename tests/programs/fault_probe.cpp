// A test-only program that ends in one chosen way: a fatal signal, a raised
// failure of each kind, exhausted memory, a fault while a signal is reported,
// a report that a signal interrupts, a file opened without memory, or a start-up whose signal handlers the
// system refuses. It starts up like monowords.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/process_args.h"
#include "process_start.h"
#include "runtime/assert.h"
#include "runtime/checked.h"
#include "runtime/failure.h"
#include "runtime/fd_write.h"
#include "runtime/frames.h"
#include "runtime/out_of_memory.h"
#include "runtime/read_file.h"
#include "runtime/unhandled.h"

namespace {

using namespace monowords::runtime;

// Recurses until the stack runs out; the limit only keeps the compiler from
// calling the recursion infinite.
[[gnu::noinline]] int64_t recurse(int64_t depth) {
  MW_FRAME("recurse");
  MW_AT(); volatile char padding[64];
  padding[0] = static_cast<char>(depth);
  if (depth == std::numeric_limits<int64_t>::max()) return 0;
  return recurse(depth + 1) + padding[0];
}

[[gnu::noinline]] __attribute__((no_sanitize("undefined"))) int divide(int divisor) {
  MW_FRAME("divide");
  MW_AT(); volatile int dividend = 7;
  volatile int zero = divisor;
  volatile int quotient = dividend / zero;
  // Some processors, arm64 among them, give a quotient instead of trapping;
  // there the signal comes from the same frame by hand.
  raise(SIGFPE);
  return quotient;
}

// An instruction the processor refuses. __builtin_trap is one on x86-64, but
// on arm64 it is a breakpoint, which raises SIGTRAP instead.
[[noreturn]] void executeIllegalInstruction() {
#if defined(__aarch64__)
  asm volatile("udf #0");
#endif
  __builtin_trap();
}

// Creates readyPath once the frames are in place, so the test knows when to
// send its signal, then sleeps until one arrives.
void waitForSignal(const char* readyPath) {
  MW_FRAME("waitForSignal");
  MW_AT(); if (std::FILE* ready = std::fopen(readyPath, "w")) std::fclose(ready);
  for (;;) pause();
}

// One step of the busy loop below: a frame entered, its line set, left.
[[gnu::noinline]] int64_t spinStep(int64_t count) {
  MW_FRAME("spinStep");
  MW_AT(); return count + 1;
}

// Like waitForSignal, but busy: the signals find the frames being entered
// and left.
void spin(const char* readyPath) {
  MW_FRAME("spin");
  MW_AT(); if (std::FILE* ready = std::fopen(readyPath, "w")) std::fclose(ready);
  volatile int64_t count = 0;
  for (;;) {
    MW_AT(); count = spinStep(count);
  }
}

// Makes the innermost frame one whose procedure name lies in memory that
// cannot be read, so that reading the frames in the signal handler faults
// with SIGSEGV, or with SIGBUS for a page of a file beyond its end; then
// raises SIGINT.
void faultWhileReporting(std::string_view fault) {
  MW_FRAME("faultWhileReporting");
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* unreadable = MAP_FAILED;
  if (fault == "segv") {
    MW_AT(); unreadable = mmap(nullptr, page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  } else {
    MW_AT(); std::FILE* empty = std::tmpfile();
    if (empty != nullptr) unreadable = mmap(nullptr, page, PROT_READ, MAP_SHARED, fileno(empty), 0);
  }
  if (unreadable == MAP_FAILED) std::exit(2);
  static Frame bad;
  bad = Frame{frameHead, static_cast<const FrameSite*>(unreadable), 1};
  frameHead = &bad;
  raise(SIGINT);
}

// Installs a seccomp filter of the given program for the rest of the run.
template <size_t kLength>
void installFilter(sock_filter (&filter)[kLength]) {
  sock_fprog program{static_cast<unsigned short>(kLength), filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    std::exit(2);
  }
}

// Makes the system refuse the named call (sigaltstack or sigaction) with
// EPERM from now on, through a seccomp filter on its system call number.
// Only calls that set something (a new-setting pointer that is not null)
// are refused, so queries, which the sanitizer runtime makes, still work.
// The pointer is read as two 32-bit halves, the low one first on the
// little-endian machines the program runs on.
void refuseSystemCall(std::string_view call) {
  const bool altStack = call == "sigaltstack";
  const unsigned number = altStack ? SYS_sigaltstack : SYS_rt_sigaction;
  const unsigned settingArgument = offsetof(seccomp_data, args) + (altStack ? 0 : 8);
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, settingArgument),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, settingArgument + 4),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
  };
  installFilter(filter);
}

// Reads the named file while every opening of a file fails for lack of
// memory (ENOMEM), as when the C library cannot allocate its stream.
void readFileWithoutMemoryToOpen(const char* name) {
  MW_FRAME("readFileWithoutMemoryToOpen");
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOMEM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  MW_AT(); installFilter(filter);
  MW_AT(); readFile(name);
}

void exhaustMemory() {
  MW_FRAME("exhaustMemory");
  MW_AT(); std::vector<std::unique_ptr<char[]>> blocks;
  for (;;) blocks.emplace_back(new char[1 << 20]);
}

// Ends the run with the report of kind ("long-failure", "failure" or
// "out-of-memory") while standard error takes no more bytes, so that the
// report's write waits: the long failure's message is longer than a pipe
// holds; for the others the pipe is first shrunk to its least and filled
// with dots. readyPath is created just before the report begins.
void reportWhileStderrWaits(const char* readyPath, std::string_view kind) {
  MW_FRAME("reportWhileStderrWaits");
  if (kind != "long-failure") {
    MW_AT(); const int pipeBytes = fcntl(STDERR_FILENO, F_SETPIPE_SZ, 1);
    if (pipeBytes <= 0) std::exit(2);
    const std::string dots(static_cast<size_t>(pipeBytes), '.');
    writeAll(STDERR_FILENO, dots.data(), dots.size());
  }
  MW_AT(); if (std::FILE* ready = std::fopen(readyPath, "w")) std::fclose(ready);
  if (kind == "out-of-memory") raiseOutOfMem();
  const std::string name(kind == "long-failure" ? 100000 : 10, 'x');
  MW_AT(); sysFatal("IOError", "cannot open: ", name);
}

bool isPowerOfTwo(int64_t x) { return x > 0 && (x & (x - 1)) == 0; }

void probe(std::string_view mode, const char* argument, const char* detail) {
  MW_FRAME("probe");
  MW_AT(); if (mode == "stack-overflow") recurse(0);
  if (mode == "divide-by-zero") divide(0);
  if (mode == "abort") std::abort();
  if (mode == "illegal") executeIllegalInstruction();
  if (mode == "wait") waitForSignal(argument);
  if (mode == "spin") spin(argument);
  if (mode == "fault-while-reporting") faultWhileReporting(argument);
  if (mode == "out-of-memory") exhaustMemory();
  if (mode == "read-without-memory-to-open") readFileWithoutMemoryToOpen(argument);
  if (mode == "report-while-stderr-waits") reportWhileStderrWaits(argument, detail);
  if (mode == "index") raiseIndexError2(7, 3);
  if (mode == "index-empty") raiseIndexError2(0, -1);
  if (mode == "range") checkedNarrow<int32_t>(int64_t{1} << 40);
  if (mode == "overflow") checkedAdd(std::numeric_limits<int64_t>::max(), 1);
  if (mode == "underflow") checkedSub(std::numeric_limits<int64_t>::min(), 1);
  if (mode == "multiply") checkedMul(int64_t{1} << 32, int64_t{1} << 31);
  if (mode == "divide") checkedDiv(1, 0);
  if (mode == "assert") {
    int64_t initialSize = 48;
    MW_ASSERT(isPowerOfTwo(initialSize));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string_view(argv[2]) == "signal-before-frames") {
    monowords::startUp(argc, argv);
    raise(SIGABRT);
  }
  if (argc > 2 && std::string_view(argv[1]) == "refuse") {
    refuseSystemCall(argv[2]);
    monowords::startUp(argc, argv);
    return 0;
  }
  static constexpr FrameSite kTopLevel{"fault_probe", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [&](FrameScope& frame) {
    MW_AT_IN(frame); probe(argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "", argc > 3 ? argv[3] : "");
  });
}
