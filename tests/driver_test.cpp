// The whole program on real files: which options read which files, what is
// printed in which order, and how failures end the run.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_process.h"

namespace monowords::testing {
namespace {

namespace fs = std::filesystem;

// A fresh directory holding the files of one case; the program runs in it,
// so command lines name the files plainly.
class TextFiles {
 public:
  // The process id keeps test processes running side by side apart, and the counter separates the
  // cases within one. Removing the directory first clears what an earlier process with the same id
  // may have left.
  TextFiles() {
    dir_ = fs::temp_directory_path() /
           ("monowords-driver-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~TextFiles() { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& content) const {
    // Binary mode writes the bytes unchanged, and the temporary stream is closed at the end of the
    // statement, so the content is on file before the program starts.
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  const fs::path& dir() const { return dir_; }

 private:
  static inline int counter_ = 0;
  fs::path dir_;
};

ProcessResult runIn(const TextFiles& files, std::vector<std::string> args) {
  // The shell receives the directory as $0 and the program with its arguments as "$@", so blanks
  // and empty arguments pass through without further quoting. exec replaces the shell, which makes
  // the exit status the program's own. The binary's path must still hold after the cd.
  std::vector<std::string> argv = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"",
                                   files.dir().string(), monowordsBinary()};
  for (auto& arg : args) argv.push_back(std::move(arg));
  return runProcess(argv);
}

// Gives the last line without its line feed, whether or not the text ends in one: "a\nb\n" and
// "a\nb" both give "b".
std::string lastLine(const std::string& text) {
  if (text.empty()) return "";
  size_t end = text.back() == '\n' ? text.size() - 1 : text.size();
  size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
  start = start == std::string::npos ? 0 : start + 1;
  return text.substr(start, end - start);
}

struct ProgramCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> args;
  std::string out;
  // Only the last line is compared, since the trace lines before it carry source line numbers that
  // change with edits.
  std::string lastErrLine;
  int status;
};

// Lowercased, zoo drops out because its letters fall from z to o. The final line feed leaves an
// empty token behind it, which counts as a word and prints as the blank line at the end of the
// expected output.
const std::string kNotes = "Bee zoo\nmoo ALMOST\n";

TEST(Program, RunsAsTheOptionsAndFilesSay) {
  const ProgramCase cases[] = {
      {"typical run", {{"notes.txt", kNotes}}, {"-t:notes.txt"}, "almost\nmoo\nbee\n\n", "", 0},
      {"no arguments", {}, {}, "", "", 0},
      {"other options and plain arguments", {{"a.txt", "abc\n"}},
       {"a.txt", "-x:1", "--verbose", "-abc", "--texts=a.txt"}, "", "", 0},
      {"keys are case-sensitive", {{"a.txt", "abc\n"}}, {"-T:a.txt", "--TEXT:a.txt"}, "", "", 0},
      {"-t:", {{"a.txt", "abc\n"}}, {"-t:a.txt"}, "abc\n\n", "", 0},
      {"-t=", {{"a.txt", "abc\n"}}, {"-t=a.txt"}, "abc\n\n", "", 0},
      {"--t:", {{"a.txt", "abc\n"}}, {"--t:a.txt"}, "abc\n\n", "", 0},
      {"--text:", {{"a.txt", "abc\n"}}, {"--text:a.txt"}, "abc\n\n", "", 0},
      {"--text=", {{"a.txt", "abc\n"}}, {"--text=a.txt"}, "abc\n\n", "", 0},
      {"--text: NAME", {{"a.txt", "abc\n"}}, {"--text:", "a.txt"}, "abc\n\n", "", 0},
      {"--text= NAME", {{"a.txt", "abc\n"}}, {"--text=", "a.txt"}, "abc\n\n", "", 0},
      {"-t: NAME has the empty value", {{"a.txt", "abc\n"}}, {"-t:", "a.txt"}, "",
       "Error: unhandled exception: cannot open:  [IOError]", 1},
      {"-t= NAME has the empty value", {{"a.txt", "abc\n"}}, {"-t= ", "a.txt"}, "",
       "Error: unhandled exception: cannot open:  [IOError]", 1},
      {"blanks around the separator", {{"a.txt", "abc\n"}}, {"-t : a.txt"}, "abc\n\n", "", 0},
      {"-t NAME has the empty value", {{"a.txt", "abc\n"}}, {"-t", "a.txt"}, "",
       "Error: unhandled exception: cannot open:  [IOError]", 1},
      {"--text NAME has the empty value", {{"a.txt", "abc\n"}}, {"--text", "a.txt"}, "",
       "Error: unhandled exception: cannot open:  [IOError]", 1},
      {"a readable then a missing file", {{"a.txt", "abc\n"}}, {"-t:a.txt", "-t:missing.txt"}, "",
       "Error: unhandled exception: cannot open: missing.txt [IOError]", 1},
      {"a directory", {}, {"-t:."}, "", "Error: unhandled exception: cannot open: . [IOError]", 1},
      {"abc and a line feed", {{"a.txt", "abc\n"}}, {"-t:a.txt"}, "abc\n\n", "", 0},
      {"the first word takes the shared home slot", {{"a.txt", "b abc\n"}}, {"-t:a.txt"},
       "b\nabc\n\n", "", 0},
      {"the same pair the other way round", {{"a.txt", "abc b\n"}}, {"-t:a.txt"}, "abc\nb\n\n", "",
       0},
      {"zoo is not monotone", {{"a.txt", "zoo bee moo\n"}}, {"-t:a.txt"}, "moo\nbee\n\n", "", 0},
      {"the empty file", {{"a.txt", ""}}, {"-t:a.txt"}, "\n", "", 0},
      {"the same file twice", {{"notes.txt", kNotes}}, {"-t:notes.txt", "--text=notes.txt"},
       "almost\nmoo\nbee\n\n", "", 0},
      {"two files in command-line order", {{"a.txt", "b"}, {"b.txt", "abc"}},
       {"-t:a.txt", "-t:b.txt"}, "b\nabc\n", "", 0},
      {"the other order", {{"a.txt", "b"}, {"b.txt", "abc"}}, {"-t:b.txt", "-t:a.txt"},
       "abc\nb\n", "", 0},
      {"case is folded", {{"a.txt", "Abc ABC abc Zoo"}}, {"-t:a.txt"}, "abc\n", "", 0},
      {"the Kelvin sign", {{"a.txt", "\xe2\x84\xaa"}}, {"-t:a.txt"}, "k\n", "", 0},
      {"capital I with dot above", {{"a.txt", "\xc4\xb0"}}, {"-t:a.txt"}, "i\n", "", 0},
      {"non-ASCII words never print", {{"a.txt", "caf\xc3\xa9 \xc3\xa9t\xc3\xa9 \xce\x91"}},
       {"-t:a.txt"}, "", "", 0},
      {"NUL bytes are ordinary", {{"a.txt", std::string("\0ab\0", 4)}}, {"-t:a.txt"}, "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextFiles files;
    for (const auto& [name, content] : c.files) files.write(name, content);
    ProcessResult result = runIn(files, c.args);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(lastLine(result.err), c.lastErrLine) << result.err;
    EXPECT_EQ(result.exitStatus, c.status);
  }
}

TEST(Program, AFailureTraceNamesTheEntryMainAndTheFailingProcedure) {
  TextFiles files;
  ProcessResult result = runIn(files, {"-t:missing.txt"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  std::vector<std::string> lines;
  std::istringstream stream(result.err);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  // Fatal, because the checks below index the four lines: the three frames from the outermost
  // inwards, then the message.
  ASSERT_EQ(lines.size(), 4u) << result.err;
  // Any positive line number is accepted here; the next test compares the numbers with the
  // sources.
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(src/monowords\.cpp\([1-9][0-9]*\) +monowords)")))
      << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(src/driver\.cpp\([1-9][0-9]*\) +main)")))
      << lines[1];
  EXPECT_TRUE(
      std::regex_match(lines[2], std::regex(R"(src/runtime/read_file\.cpp\([1-9][0-9]*\) +readFile)")))
      << lines[2];
  EXPECT_EQ(lines[3], "Error: unhandled exception: cannot open: missing.txt [IOError]");
}

// Each frame of a trace gives the line of the statement its procedure was
// running: the call into the next frame's procedure, or the raise itself.
TEST(Program, TraceLinesAreTheLinesOfTheStatementsRunning) {
  struct Frame {
    std::string file;
    std::string procname;
    std::string statement;  // what that source line must contain
  };
  struct Case {
    std::string path;
    std::vector<Frame> frames;
  };
  // These two frames open the trace in both cases, so they are put in front of each case's own.
  const Frame kOuter[] = {{"src/monowords.cpp", "monowords", "main()"},
                          {"src/driver.cpp", "main", "readFile("}};
  // On Linux /proc/self/mem can be opened, but reading it from offset 0 fails because nothing is
  // mapped there. That reaches the raise deep inside the read, while the missing file already
  // fails in readFile.
  const Case kCases[] = {
      {"missing.txt", {{"src/runtime/read_file.cpp", "readFile", "raiseIOError("}}},
      {"/proc/self/mem",
       {{"src/runtime/read_file.cpp", "readFile", "readAll("},
        {"src/runtime/read_file.cpp", "readAll", "readAllBuffer("},
        {"src/runtime/read_file.cpp", "readAllBuffer", "readBuffer("},
        {"src/runtime/read_file.cpp", "checkErr", "raiseEIO("},
        {"src/runtime/read_file.cpp", "raiseEIO", "raiseIOError("}}},
  };
  const std::regex frameLine(R"(([^(]+)\(([0-9]+)\) +(\S+))");
  for (const Case& c : kCases) {
    ProcessResult result = runProcess({monowordsBinary(), "-t:" + c.path});
    EXPECT_EQ(result.exitStatus, 1) << c.path;
    std::vector<Frame> frames(std::begin(kOuter), std::end(kOuter));
    frames.insert(frames.end(), c.frames.begin(), c.frames.end());
    std::istringstream stream(result.err);
    std::string line;
    for (const Frame& frame : frames) {
      ASSERT_TRUE(std::getline(stream, line)) << c.path << ":\n" << result.err;
      std::smatch match;
      ASSERT_TRUE(std::regex_match(line, match, frameLine)) << line;
      EXPECT_EQ(match[1], frame.file) << line;
      EXPECT_EQ(match[3], frame.procname) << line;
      std::istringstream source(fileContents(sourcePath(frame.file)));
      std::string sourceLine;
      // Reads as many lines as the frame's number says, so sourceLine ends up holding that very
      // line. The source tree must therefore be the one the binary was built from.
      for (int n = std::stoi(match[2]); n > 0 && std::getline(source, sourceLine);) --n;
      EXPECT_NE(sourceLine.find(frame.statement), std::string::npos)
          << line << " shows the line: " << sourceLine;
    }
    // The line right after the expected frames must be the message, so an additional inner frame
    // fails here.
    ASSERT_TRUE(std::getline(stream, line));
    EXPECT_EQ(line.rfind("Error: unhandled exception: ", 0), 0u) << line;
  }
}

TEST(Program, TheReadmeShowsTheReportOfAMissingFileAsItIs) {
  ProcessResult result = runProcess({monowordsBinary(), "-t:missing.txt"});
  EXPECT_EQ(result.exitStatus, 1);
  const std::string readme = fileContents(sourcePath("README.md"));
  // The compared block includes the frames with their line numbers. An edit that moves one of
  // those statements therefore needs the README updated as well.
  EXPECT_NE(readme.find("```text\n" + result.err + "```\n"), std::string::npos) << "README lacks:\n"
                                                                                  << result.err;
}

TEST(Program, TheShippedSampleGivesTheOutputShownInTheReadme) {
  ProcessResult result = runProcess({monowordsBinary(), "-t:" + sourcePath("examples/sample.txt")});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  const std::string readme = fileContents(sourcePath("README.md"));
  // The README shows the output as a fenced block of its own.
  std::string block = "```text\n";
  // The output is inserted as it is, with its own final line feed, which puts the closing fence on
  // a line by itself.
  block += result.out;
  block += "```\n";
  EXPECT_NE(readme.find(block), std::string::npos) << "README lacks:\n" << block;
}

// A generated list of 50 000 words with mixed case, repeats and non-ASCII
// letters, whose output was computed by an independent model of the rules:
// any change of hash, set or lowercasing order shows up here.
TEST(Program, APinnedWordListGivesItsPinnedOutput) {
  ProcessResult result =
      runProcess({monowordsBinary(), "--text=" + sourcePath("tests/fixtures/words50k.txt")});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  const std::string expected = fileContents(sourcePath("tests/fixtures/words50k.expected"));
  // An empty expected text would let a run that prints nothing pass.
  ASSERT_FALSE(expected.empty());
  // Compared as a bool so that a mismatch prints the short message and not both complete texts.
  EXPECT_TRUE(result.out == expected) << "the output differs from tests/fixtures/words50k.expected";
}

}  // namespace
}  // namespace monowords::testing
