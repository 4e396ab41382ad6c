// The built program under faults and extreme inputs: a reader that goes away,
// an interrupt while it waits for input, exhausted memory, a closed standard
// error, huge and degenerate files, and a file that grows while it is read.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_route.h"
#include "support/run_process.h"

namespace monowords::testing {
namespace {

namespace fs = std::filesystem;

// A fresh directory for the files of one test, removed afterwards.
class FaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("monowords-fault-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string write(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return path(name);
  }
  // A file of size bytes that are all NUL, without writing them: a hole.
  std::string sparse(const std::string& name, off_t size) const {
    const std::string file = write(name, "");
    EXPECT_EQ(truncate(file.c_str(), size), 0);
    return file;
  }
  std::string fifo(const std::string& name) const {
    const std::string file = path(name);
    EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
    return file;
  }

 private:
  fs::path dir_;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

bool isFrame(const std::string& line, const std::string& file, const std::string& procname) {
  return std::regex_match(line, std::regex(std::regex_replace(file, std::regex(R"(\.)"), R"(\.)") +
                                           R"(\([1-9][0-9]*\) +)" + procname));
}

// A live-trace signal report: header, the entry and main outermost, then the
// frames named, ending with the innermost, and the signal's line last.
void expectSignalReport(const ProcessResult& result, const std::vector<std::pair<std::string, std::string>>& inner,
                        const std::string& signalLine) {
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.termSignal, 0);
  const std::vector<std::string> lines = linesOf(result.err);
  ASSERT_EQ(lines.size(), 4 + inner.size()) << result.err;
  EXPECT_EQ(lines[0], "Traceback (most recent call last)");
  EXPECT_TRUE(isFrame(lines[1], "src/monowords.cpp", "monowords")) << lines[1];
  EXPECT_TRUE(isFrame(lines[2], "src/driver.cpp", "main")) << lines[2];
  for (size_t i = 0; i < inner.size(); ++i) {
    EXPECT_TRUE(isFrame(lines[3 + i], inner[i].first, inner[i].second)) << lines[3 + i];
  }
  EXPECT_EQ(lines.back(), signalLine);
  EXPECT_EQ(result.err.back(), '\n');
}

// Distinct lowercase words whose letters never decrease, as many as asked.
std::string monotoneWords(size_t count) {
  std::string text;
  std::string word = "a";
  for (size_t made = 0; made < count; ++made) {
    text += word;
    text += '\n';
    // The next word in the order of length, then of letters, that stays monotone.
    size_t i = word.size();
    while (i > 0 && word[i - 1] == 'z') --i;
    if (i == 0) {
      word.assign(word.size() + 1, 'a');
    } else {
      const char next = static_cast<char>(word[i - 1] + 1);
      for (size_t k = i - 1; k < word.size(); ++k) word[k] = next;
    }
  }
  return text;
}

TEST_F(FaultTest, AReaderThatExitsAtOnceEndsTheOutputWithSigpipe) {
  // About 2 MB of output: far more than a pipe holds, so a write meets the gone reader.
  const std::string words = write("words.txt", monotoneWords(300000));
  ProcessResult result = runProcess({"/bin/bash", "-c", R"("$0" "$1" | head -c 1 >/dev/null; exit "${PIPESTATUS[0]}")",
                                     monowordsBinary(), "-t:" + words});
  expectSignalReport(result, {{"src/wordset/word_set.h", "forEachMarkedWord"}, {"src/runtime/line_output.cpp", "echoBinSafe"}},
                     "SIGPIPE: Pipe closed.");
}

// Waits until the reader has taken every byte written into the FIFO.
void waitUntilDrained(int writer) {
  for (int waited = 0; waited < 10000; ++waited) {
    int unread = 0;
    ASSERT_EQ(ioctl(writer, FIONREAD, &unread), 0);
    if (unread == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FAIL() << "the program does not read the FIFO";
}

TEST_F(FaultTest, AnInterruptWhileReadingAFifoReportsTheReadingFrames) {
  const std::string input = fifo("input");
  ProcessOptions options;
  options.whileRunning = [&](int pid) {
    // Opening for writing waits for the program to open the FIFO for reading.
    const int writer = open(input.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "partial", 7), 7);
    // The bytes are gone from the FIFO, and fewer than a chunk came, so the
    // program waits inside the read for more.
    waitUntilDrained(writer);
    kill(pid, SIGINT);
    close(writer);
  };
  ProcessResult result = runProcess({monowordsBinary(), "-t:" + input}, options);
  EXPECT_EQ(result.out, "");
  expectSignalReport(result,
                     {{"src/runtime/read_file.cpp", "readFile"},
                      {"src/runtime/read_file.cpp", "readAll"},
                      {"src/runtime/read_file.cpp", "readAllBuffer"}},
                     "SIGINT: Interrupted by Ctrl-C.");
}

bool havePrlimit() { return std::system("command -v prlimit >/dev/null 2>&1") == 0; }

TEST_F(FaultTest, ExhaustedMemoryGivesExactlyOutOfMemoryOnce) {
  if (sanitizedBuild()) GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
  if (!havePrlimit()) GTEST_SKIP() << "prlimit (util-linux) is not installed";
  struct Case {
    const char* what;
    off_t size;
  };
  // Under a 600 MiB address space: a 1 GiB file cannot be held at all; a
  // 400 MiB file of NUL bytes is held, and is one word that the set cannot copy.
  const Case cases[] = {{"reading", off_t{1} << 30}, {"storing the word", off_t{400} << 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = sparse("big", c.size);
    ProcessOptions options;
    options.prefix = {"prlimit", "--as=" + std::to_string(600 << 20), "--"};
    ProcessResult result = runProcess({monowordsBinary(), "-t:" + file}, options);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "out of memory");
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(FaultTest, AClosedStandardErrorLosesOnlyTheReport) {
  const std::string words = write("words.txt", "Bee zoo\nmoo ALMOST\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string out;
    int status;
  };
  const Case cases[] = {
      {"a missing file", {"-t:" + path("missing.txt")}, "", 1},
      // The readable file may be opened on descriptor 2; the report must not land in it.
      {"a readable then a missing file", {"-t:" + words, "-t:" + path("missing.txt")}, "", 1},
      {"a successful run", {"-t:" + words}, "almost\nmoo\nbee\n\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> argv = {monowordsBinary()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    ProcessOptions options;
    options.closeStderr = true;
    ProcessResult result = runProcess(argv, options);
    EXPECT_EQ(result.exitStatus, c.status);
    EXPECT_EQ(result.termSignal, 0);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(fileContents(words), "Bee zoo\nmoo ALMOST\n");
  }
}

TEST_F(FaultTest, ASingleTokenOf64MiBIsOneWord) {
  // Capitals, so the token goes through the lowercasing and not around it.
  const std::string token(64 << 20, 'M');
  ProcessResult result = runProcess({monowordsBinary(), "-t:" + write("token", token)});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == std::string(64 << 20, 'm') + "\n") << "output of " << result.out.size() << " bytes";
}

TEST_F(FaultTest, OnlySeparatorsGiveTheEmptyWordOnce) {
  // Three million separators: three million and one empty tokens, one empty word.
  std::string separators;
  for (int i = 0; i < 500000; ++i) separators += " \t\n\v\f\r";
  ProcessResult result = runProcess({monowordsBinary(), "-t:" + write("separators", separators)});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "\n");
}

TEST_F(FaultTest, OneLongLineOfNulBytesIsOneWordAndTheEmptyWord) {
  const std::string text = std::string(8 << 20, '\0') + "\n";
  ProcessResult result = runProcess({monowordsBinary(), "-t:" + write("nuls", text)});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  // NUL bytes are neither separators nor letters, and equal bytes never decrease.
  const std::vector<std::string> lines = linesOf(result.out);
  EXPECT_TRUE((std::set<std::string>(lines.begin(), lines.end()) ==
               std::set<std::string>{std::string(8 << 20, '\0'), ""}));
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_TRUE(result.out == referenceOutput({text})) << "not in the slot order of the reference model";
}

TEST_F(FaultTest, EveryByteValueOnceInOrder) {
  std::string text;
  for (int byte = 0; byte < 256; ++byte) text.push_back(static_cast<char>(byte));
  ProcessResult result = runProcess({monowordsBinary(), "-t:" + write("bytes", text)});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  // The separators 9 to 13 and 32 cut the bytes into 0-8, four empty tokens,
  // 14-31 and 33-255. The first two rise; the last holds bytes of 0x80 and
  // above, which lowercase into sequences that fall.
  std::string low, middle;
  for (int byte = 0; byte <= 8; ++byte) low.push_back(static_cast<char>(byte));
  for (int byte = 14; byte <= 31; ++byte) middle.push_back(static_cast<char>(byte));
  const std::vector<std::string> lines = linesOf(result.out);
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), (std::set<std::string>{low, middle, ""}));
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_TRUE(result.out == referenceOutput({text})) << "not in the slot order of the reference model";
}

TEST_F(FaultTest, AFifoThatGrowsWhileItIsReadIsReadToItsEnd) {
  const std::string input = fifo("input");
  // Pieces that end short of, exactly at and across the 4000-byte chunks of the read.
  const std::vector<std::string> pieces = {monotoneWords(600).substr(0, 3999), "x\n",
                                           std::string(4000, 'Q'), monotoneWords(3000)};
  std::string all;
  for (const std::string& piece : pieces) all += piece;
  ProcessOptions options;
  options.whileRunning = [&](int) {
    const int writer = open(input.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    for (const std::string& piece : pieces) {
      ASSERT_EQ(::write(writer, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
      waitUntilDrained(writer);
    }
    close(writer);
  };
  ProcessResult result = runProcess({monowordsBinary(), "-t:" + input}, options);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == referenceOutput({all})) << result.out.substr(0, 200);
}

}  // namespace
}  // namespace monowords::testing
