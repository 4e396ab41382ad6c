// A test-only program that ends in one chosen way: a fatal signal, a raised
// failure of each kind, or exhausted memory. It starts up like monowords.
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "cmdline/process_args.h"
#include "process_start.h"
#include "runtime/assert.h"
#include "runtime/checked.h"
#include "runtime/failure.h"
#include "runtime/frames.h"
#include "runtime/out_of_memory.h"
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

void exhaustMemory() {
  MW_FRAME("exhaustMemory");
  MW_AT(); std::vector<std::unique_ptr<char[]>> blocks;
  for (;;) blocks.emplace_back(new char[1 << 20]);
}

bool isPowerOfTwo(int64_t x) { return x > 0 && (x & (x - 1)) == 0; }

void probe(std::string_view mode, const char* argument) {
  MW_FRAME("probe");
  MW_AT(); if (mode == "stack-overflow") recurse(0);
  if (mode == "divide-by-zero") divide(0);
  if (mode == "abort") std::abort();
  if (mode == "illegal") executeIllegalInstruction();
  if (mode == "wait") waitForSignal(argument);
  if (mode == "out-of-memory") exhaustMemory();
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
  static constexpr FrameSite kTopLevel{"fault_probe", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [&](FrameScope& frame) {
    MW_AT_IN(frame); probe(argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "");
  });
}
