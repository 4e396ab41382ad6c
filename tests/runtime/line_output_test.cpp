/*
 * Runs a probe program in a process of its own and judges it by its output, its standard error and
 * its exit status, because a failed write ends the whole run. Lines travel to the probe as hex
 * arguments, and standard output is sent to a pipe, a file, a full device or nowhere. Failure
 * reports are cut down to their procedure names, so the checks don't depend on source line
 * numbers.
 */
#include "runtime/line_output.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/run_process.h"

namespace monowords::runtime {
namespace {

using monowords::testing::ProcessOptions;
using monowords::testing::ProcessResult;
using monowords::testing::runProcess;
using monowords::testing::testProgram;

// Program arguments end at the first zero byte, so raw lines could not carry one. As hex, a, zero,
// b becomes 610062, and an empty line becomes an empty argument.
std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // Unsigned, because a byte such as 0x80 could be negative as plain char and the shift would then
  // index before the digits.
  for (unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

ProcessResult printLines(std::string_view mode, const std::vector<std::string>& lines,
                         const ProcessOptions& options = {}) {
  std::vector<std::string> argv = {testProgram("line_output_probe"), std::string(mode)};
  for (const std::string& line : lines) argv.push_back(hex(line));
  return runProcess(argv, options);
}

// The procedure names of a report's trace lines, oldest first.
std::vector<std::string> traceNames(std::string_view report) {
  std::vector<std::string> names;
  // Takes one line off the front per round; text after the last line feed is not looked at.
  for (size_t end; (end = report.find('\n')) != std::string_view::npos; report.remove_prefix(end + 1)) {
    std::string_view line = report.substr(0, end);
    if (line.starts_with("Error: ") || line.starts_with("SIGPIPE") || line.starts_with("Traceback")) continue;
    // The name follows the last blank. In a line without one, rfind gives npos, and adding 1 wraps
    // to 0, which keeps the whole line.
    names.emplace_back(line.substr(line.rfind(' ') + 1));
  }
  return names;
}

// The last line is larger than the stream buffer, yet as hex still fits one argument.
const std::vector<std::string> kAwkwardLines = {
    "", std::string("a\0b", 3), "\x80\xff\xc3\xa9", "almost", std::string(50000, 'z')};

TEST(EchoBinSafe, WritesEachLineByteForByteWithALineFeed) {
  ProcessResult result = printLines("plain", kAwkwardLines);
  std::string expected;
  for (const std::string& line : kAwkwardLines) {
    expected += line;
    expected += '\n';
  }
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, expected);
}

TEST(EchoBinSafe, EachLineIsInARedirectedFileWhenTheCallReturns) {
  std::string file = ::testing::TempDir() + "line_output_XXXXXX";
  // mkstemp writes the chosen name over the X's in place, so the string holds the real path
  // afterwards. The descriptor is not needed, as the probe's output is directed by path.
  int fd = mkstemp(file.data());
  ASSERT_GE(fd, 0);
  close(fd);
  ProcessOptions options;
  options.stdoutPath = file;
  ProcessResult result = printLines("sizes", kAwkwardLines, options);
  unlink(file.c_str());

  std::string expectedSizes;
  size_t size = 0;
  for (const std::string& line : kAwkwardLines) {
    // Running file size after each line and its line feed: 1, 5, 10, 17, 50018. Bytes still
    // waiting in a stream buffer would make a reported size smaller.
    size += line.size() + 1;
    expectedSizes += std::to_string(size);
    expectedSizes += '\n';
  }
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, expectedSizes);
}

TEST(EchoBinSafe, AFailedWriteIsReportedAsIOErrorWithExitStatusOne) {
  struct Case {
    const char* what;
    ProcessOptions options;
    std::string lastLine;
  };
  ProcessOptions full;
  // Opening this Linux device works, but every write to it fails for lack of space, which is errno
  // 28. The closed descriptor of the other case gives errno 9.
  full.stdoutPath = "/dev/full";
  ProcessOptions closed;
  closed.closeStdout = true;
  const Case kCases[] = {
      {"a full device", full, "Error: unhandled exception: errno: 28 `No space left on device` [IOError]\n"},
      {"a closed standard output", closed, "Error: unhandled exception: errno: 9 `Bad file descriptor` [IOError]\n"},
  };
  for (const Case& c : kCases) {
    ProcessResult result = printLines("plain", {"first", "second"}, c.options);
    EXPECT_EQ(result.exitStatus, 1) << c.what;
    EXPECT_TRUE(result.err.ends_with(c.lastLine)) << c.what << ": " << result.err;
    // The first line fails and ends the run: one report.
    EXPECT_EQ(traceNames(result.err), (std::vector<std::string>{"line_output_probe", "probe", "echoBinSafe"}))
        << c.what;
  }
}

// Without lines there is no write to fail, so the closed descriptor alone must not cause a report,
// not even at exit.
TEST(EchoBinSafe, NothingToPrintWithStandardOutputClosedIsACleanRun) {
  ProcessOptions closed;
  closed.closeStdout = true;
  ProcessResult result = printLines("plain", {}, closed);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
}

TEST(EchoBinSafe, AClosedPipeEndsTheRunWithThePipeSignalReport) {
  ProcessResult result = printLines("closed-pipe", {"word"});
  // An exit status of 1, not death by the signal, shows that the signal was caught and reported.
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_TRUE(result.err.starts_with("Traceback (most recent call last)\n")) << result.err;
  EXPECT_TRUE(result.err.ends_with("SIGPIPE: Pipe closed.\n")) << result.err;
  // Writing to a pipe without a reader raises SIGPIPE, and where that is ignored the write fails
  // with an error instead. The report must come from the signal, not from a failed write.
  EXPECT_EQ(result.err.find("Error: unhandled exception"), std::string::npos) << result.err;
  EXPECT_EQ(traceNames(result.err), (std::vector<std::string>{"line_output_probe", "probe", "echoBinSafe"}));
}

}  // namespace
}  // namespace monowords::runtime
