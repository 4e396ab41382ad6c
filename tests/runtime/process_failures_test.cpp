// Whole-process checks of the failure reports: real signals and raised
// failures in the fault probe, each read back from its standard error.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_process.h"

namespace monowords::testing {
namespace {

const std::string kProbeFile = "tests/programs/fault_probe.cpp";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A trace line of the probe: the file, a line number in parentheses, padding
// to column 26 (or one blank), then the procedure name.
std::regex probeFrame(const std::string& procname) {
  return std::regex(R"(tests/programs/fault_probe\.cpp\([1-9][0-9]*\) )" + procname);
}

ProcessResult runProbe(const std::vector<std::string>& args, const ProcessOptions& options = {}) {
  std::vector<std::string> argv = {testProgram("fault_probe")};
  argv.insert(argv.end(), args.begin(), args.end());
  return runProcess(argv, options);
}

// Checks a live-trace signal report: header, the probe's outer frames, the
// innermost procedure, the signal's line last, and nothing else.
void expectSignalReport(const ProcessResult& result, const std::string& innermost,
                        const std::string& signalLine) {
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  std::vector<std::string> lines = linesOf(result.err);
  ASSERT_GE(lines.size(), 4u) << result.err;
  EXPECT_EQ(lines[0], "Traceback (most recent call last)");
  EXPECT_TRUE(std::regex_match(lines[1], probeFrame("fault_probe"))) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], probeFrame("probe"))) << lines[2];
  EXPECT_TRUE(std::regex_match(lines[lines.size() - 2], probeFrame(innermost)))
      << lines[lines.size() - 2];
  EXPECT_EQ(lines.back(), signalLine);
  EXPECT_EQ(result.err.back(), '\n');
}

struct RaisedSignalCase {
  const char* mode;
  const char* innermost;
  const char* signalLine;
};

TEST(FatalSignal, RaisedSignalsReportTheLiveTraceAndTheSignalLine) {
  const RaisedSignalCase cases[] = {
      {"divide-by-zero", "divide", "SIGFPE: Arithmetic error."},
      {"abort", "probe", "SIGABRT: Abnormal termination."},
      {"illegal", "probe", "SIGILL: Illegal operation."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    expectSignalReport(runProbe({c.mode}), c.innermost, c.signalLine);
  }
}

TEST(FatalSignal, StackOverflowIsReportedFromTheAlternateStackAndAbridged) {
  ProcessResult result = runProbe({"stack-overflow"});
  expectSignalReport(result, "recurse",
                     "SIGSEGV: Illegal storage access. (Attempt to read from nil?)");
  std::vector<std::string> lines = linesOf(result.err);
  // Header, 31 outermost frames, the omission line, 96 innermost frames, the signal line.
  ASSERT_EQ(lines.size(), 1u + 31 + 1 + 96 + 1);
  EXPECT_TRUE(std::regex_match(lines[32], std::regex(R"(\([1-9][0-9]* calls omitted\) \.\.\.)")))
      << lines[32];
}

// Starts the probe in mode, which creates the file named by its argument
// once it is ready, and then, settle later, sends it the signals one right
// after another, as fast as kill allows.
ProcessResult signalProbeOnceReady(const std::string& mode, const std::vector<int>& signals,
                                   const std::vector<std::string>& moreArgs = {},
                                   std::chrono::milliseconds settle = {}) {
  std::filesystem::path ready = std::filesystem::temp_directory_path() /
                                ("monowords-" + mode + "-ready-" + std::to_string(getpid()));
  std::filesystem::remove(ready);
  ProcessOptions options;
  options.whileRunning = [&](int pid) {
    for (int i = 0; i < 10000 && !std::filesystem::exists(ready); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(settle);
    for (int signal : signals) kill(pid, signal);
  };
  std::vector<std::string> args = {mode, ready.string()};
  args.insert(args.end(), moreArgs.begin(), moreArgs.end());
  ProcessResult result = runProbe(args, options);
  std::filesystem::remove(ready);
  return result;
}

// The probe waiting in its innermost frame, sent one signal.
ProcessResult sendToWaitingProbe(int signal) { return signalProbeOnceReady("wait", {signal}); }

TEST(FatalSignal, SignalsSentFromOutsideAreReportedToo) {
  expectSignalReport(sendToWaitingProbe(SIGINT), "waitForSignal",
                     "SIGINT: Interrupted by Ctrl-C.");
  expectSignalReport(sendToWaitingProbe(SIGPIPE), "waitForSignal", "SIGPIPE: Pipe closed.");
}

// The probe spinning through frames, sent the signals one right after another.
ProcessResult sendBurstToSpinningProbe(const std::vector<int>& burst) { return signalProbeOnceReady("spin", burst); }

struct BurstCase {
  const char* name;
  std::vector<int> signals;
};

std::vector<int> repeated(const std::vector<int>& signals, size_t count) {
  std::vector<int> burst;
  for (size_t i = 0; i < count; ++i) burst.push_back(signals[i % signals.size()]);
  return burst;
}

TEST(FatalSignal, ABurstOfSignalsGivesOneWholeReportOnEveryRun) {
  const std::map<int, std::string> kLines = {
      {SIGINT, "SIGINT: Interrupted by Ctrl-C."},
      {SIGSEGV, "SIGSEGV: Illegal storage access. (Attempt to read from nil?)"},
      {SIGABRT, "SIGABRT: Abnormal termination."},
      {SIGFPE, "SIGFPE: Arithmetic error."},
      {SIGILL, "SIGILL: Illegal operation."},
      {SIGPIPE, "SIGPIPE: Pipe closed."},
  };
  const BurstCase cases[] = {
      {"100 SIGINTs", repeated({SIGINT}, 100)},
      {"the six signals mixed", repeated({SIGINT, SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGPIPE}, 102)},
  };
  constexpr int kRuns = 30;
  for (const BurstCase& c : cases) {
    // qemu-user takes a fault signal sent from outside for a fault of its
    // own and ends with it, before the program's handler can run.
    if (MONOWORDS_EMULATED && &c != &cases[0]) continue;
    for (int run = 0; run < kRuns; ++run) {
      SCOPED_TRACE(std::string(c.name) + ", run " + std::to_string(run));
      ProcessResult result = sendBurstToSpinningProbe(c.signals);
      ASSERT_EQ(result.exitStatus, 1) << "ended by signal " << result.termSignal;
      EXPECT_EQ(result.out, "");
      // Header, the probe's entry, probe, spin, maybe spinStep, then the
      // line of the signal that came first.
      std::vector<std::string> lines = linesOf(result.err);
      ASSERT_TRUE(lines.size() == 5 || lines.size() == 6) << result.err;
      EXPECT_EQ(lines[0], "Traceback (most recent call last)");
      EXPECT_TRUE(std::regex_match(lines[1], probeFrame("fault_probe"))) << lines[1];
      EXPECT_TRUE(std::regex_match(lines[2], probeFrame("probe"))) << lines[2];
      EXPECT_TRUE(std::regex_match(lines[3], probeFrame("spin"))) << lines[3];
      // A signal may find spinStep entered but its line not yet set.
      const std::regex spinStep(R"(tests/programs/fault_probe\.cpp(\([1-9][0-9]*\))? +spinStep)");
      if (lines.size() == 6) {
        EXPECT_TRUE(std::regex_match(lines[4], spinStep)) << lines[4];
      }
      bool sentSignalsLine = false;
      for (int signal : c.signals) sentSignalsLine = sentSignalsLine || lines.back() == kLines.at(signal);
      EXPECT_TRUE(sentSignalsLine) << lines.back();
      EXPECT_EQ(result.err.back(), '\n');
    }
  }
}

TEST(FatalSignal, AFaultWhileTheReportIsBuiltEndsWithStatusOneAndNoReport) {
  for (const char* fault : {"segv", "bus"}) {
    SCOPED_TRACE(fault);
    ProcessResult result = runProbe({"fault-while-reporting", fault});
    EXPECT_EQ(result.exitStatus, 1) << "ended by signal " << result.termSignal;
    EXPECT_EQ(result.err, "");
  }
}

TEST(FatalSignal, AStartWhoseHandlersTheSystemRefusesSaysSoAndEndsWithStatusOne) {
  if (MONOWORDS_EMULATED) {
    GTEST_SKIP() << "under qemu-user the filter holds the emulator's own system calls, "
                    "not the ones the program asks the emulator for";
  }
  struct Case {
    const char* refusedCall;
    std::string report;
  };
  const Case cases[] = {
      {"sigaltstack", "cannot set up the alternate signal stack: errno: 1 `Operation not permitted`\n"},
      {"sigaction", "cannot install the handler of SIGINT: errno: 1 `Operation not permitted`\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusedCall);
    ProcessResult result = runProbe({"refuse", c.refusedCall});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, c.report);
  }
}

TEST(FatalSignal, OtherSignalsKeepTheirDefaultAction) {
  ProcessResult result = sendToWaitingProbe(SIGTERM);
  EXPECT_EQ(result.termSignal, SIGTERM);
  EXPECT_EQ(result.err, "");
}

TEST(FatalSignal, ASignalBeforeAnyFrameSaysNoTracebackIsAvailable) {
  ProcessResult result = runProbe({"x", "signal-before-frames"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "No stack traceback available\nSIGABRT: Abnormal termination.\n");
}

struct RaisedFailureCase {
  const char* mode;
  std::vector<std::string> innerFrames;  // after fault_probe and probe, oldest first
  std::string errorLine;
};

TEST(UnhandledFailure, EachKindIsReportedWithItsTraceAndExitStatusOne) {
  const RaisedFailureCase cases[] = {
      {"index", {"sysFatal"}, "Error: unhandled exception: index 7 not in 0 .. 3 [IndexError]"},
      {"index-empty", {"sysFatal"},
       "Error: unhandled exception: index out of bounds, the container is empty [IndexError]"},
      {"range", {"sysFatal"},
       "Error: unhandled exception: value out of range: 1099511627776 [RangeError]"},
      {"overflow", {"sysFatal"}, "Error: unhandled exception: over- or underflow [OverflowError]"},
      {"underflow", {"sysFatal"}, "Error: unhandled exception: over- or underflow [OverflowError]"},
      {"multiply", {"sysFatal"}, "Error: unhandled exception: over- or underflow [OverflowError]"},
      {"divide", {"sysFatal"}, "Error: unhandled exception: division by zero [DivByZeroError]"},
      {"assert", {"failedAssertImpl", "raiseAssert", "sysFatal"},
       "Error: unhandled exception: " + kProbeFile +
           R"(\([0-9]+, [0-9]+\) `isPowerOfTwo\(initialSize\)`  \[AssertionError\])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ProcessResult result = runProbe({c.mode});
    EXPECT_EQ(result.exitStatus, 1);
    std::vector<std::string> lines = linesOf(result.err);
    ASSERT_EQ(lines.size(), 2 + c.innerFrames.size() + 1) << result.err;
    EXPECT_TRUE(std::regex_match(lines[0], probeFrame("fault_probe"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], probeFrame("probe"))) << lines[1];
    for (size_t i = 0; i < c.innerFrames.size(); ++i) {
      std::regex frame(R"(src/runtime/[a-z_]+\.cpp\([1-9][0-9]*\) +)" + c.innerFrames[i]);
      EXPECT_TRUE(std::regex_match(lines[2 + i], frame)) << lines[2 + i];
    }
    if (std::string(c.mode) == "assert")
      EXPECT_TRUE(std::regex_match(lines.back(), std::regex(c.errorLine))) << lines.back();
    else
      EXPECT_EQ(lines.back(), c.errorLine);
  }
}

// Signals sent while a report waits for standard error to take it: the
// report is still written whole, and it is the only one. The probe fills
// or outgrows the pipe, so its write of the report waits until the test
// reads, which it starts only after the signals are sent.
TEST(AnyReport, SignalsThatArriveWhileItIsWrittenStartNoOtherReport) {
  struct Case {
    const char* kind;
    std::string errorLine;  // the report's last line, or its whole text without one
    size_t traceLines;      // fault_probe, probe, reportWhileStderrWaits, sysFatal
  };
  const Case cases[] = {
      {"long-failure", "Error: unhandled exception: cannot open: " + std::string(100000, 'x') + " [IOError]", 4},
      {"failure", "Error: unhandled exception: cannot open: xxxxxxxxxx [IOError]", 4},
      {"out-of-memory", "out of memory", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ProcessResult result = signalProbeOnceReady("report-while-stderr-waits", {SIGINT, SIGPIPE, SIGABRT, SIGINT},
                                                {c.kind}, std::chrono::milliseconds(200));
    EXPECT_EQ(result.exitStatus, 1) << "ended by signal " << result.termSignal;
    // The pipe's filling, when the probe made one, comes first.
    const std::string report = result.err.substr(std::min(result.err.find_first_not_of('.'), result.err.size()));
    if (c.traceLines == 0) {
      EXPECT_EQ(report, c.errorLine);
      continue;
    }
    std::vector<std::string> lines = linesOf(report);
    EXPECT_EQ(lines.size(), c.traceLines + 1) << report.substr(0, 2000);
    if (lines.size() != c.traceLines + 1) continue;
    EXPECT_TRUE(std::regex_match(lines[0], probeFrame("fault_probe"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[2], probeFrame("reportWhileStderrWaits"))) << lines[2];
    EXPECT_EQ(lines.back(), c.errorLine);
    EXPECT_EQ(report.back(), '\n');
  }
}

// The C library's stream record, or the system's own record of an open
// file, that cannot be had is exhausted memory, not a name that cannot be
// opened.
TEST(OutOfMemory, AnOpeningThatFindsNoMemoryGivesExactlyOutOfMemory) {
  if (MONOWORDS_EMULATED) {
    GTEST_SKIP() << "under qemu-user the filter holds the emulator's own system calls";
  }
  ProcessResult result = runProbe({"read-without-memory-to-open", sourcePath(kProbeFile)});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "out of memory");
}

TEST(OutOfMemory, ExhaustedAddressSpaceGivesExactlyOutOfMemory) {
  if (sanitizedBuild()) GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
  ProcessOptions options;
  options.prefix = {"prlimit", "--as=300000000", "--"};
  ProcessResult result = runProbe({"out-of-memory"}, options);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "out of memory");
}

}  // namespace
}  // namespace monowords::testing
