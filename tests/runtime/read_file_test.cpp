#include "runtime/read_file.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/failure_of.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/failure.h"
#include "runtime/frames.h"
#include "support/run_process.h"

namespace monowords::runtime {
namespace {

using monowords::testing::runProcess;
using monowords::testing::testProgram;

// A fresh directory for the files of one test, removed afterwards.
class ReadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "read_file_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& bytes) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
};

std::string patterned(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 256) & 0xFF);
  return bytes;
}

std::string asString(const FileText& text) { return std::string(text.view()); }

// Built with += because g++ 12 warns falsely on "literal" + std::string.
std::string joined(std::string_view first, std::string_view second) {
  std::string text(first);
  text += second;
  return text;
}

using ::monowords::testing::failureOf;

std::vector<std::string> procnames(const Failure& failure) {
  std::vector<std::string> names;
  for (const TraceEntry& entry : failure.trace) names.emplace_back(entry.procname);
  return names;
}

// The descriptor the next open would get: equal before and after a call
// unless the call left a stream open.
int lowestFreeDescriptor() {
  int fd = ::open("/dev/null", O_RDONLY);
  ::close(fd);
  return fd;
}

TEST_F(ReadFileTest, ReturnsRegularFilesByteForByte) {
  const std::string kContents[] = {
      "",
      "Bee zoo\nmoo ALMOST\n",
      std::string("a\0b\r\n\0\0\r\r\n\n", 12),
      std::string(4000, 'x'),
      patterned(8000),
      patterned(1 << 20),
  };
  for (const std::string& content : kContents) {
    std::string file = write("file", content);
    EXPECT_EQ(asString(readFile(file)), content) << content.size() << " bytes";
  }
}

TEST_F(ReadFileTest, ReadsAFifoInChunksUpToEndOfFile) {
  std::string fifo = path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (size_t size : {0, 1, 3999, 4000, 4001, 8000, 10007, 70000, 3 << 20}) {
    std::string content = patterned(size);
    // This writer writes nothing: the stream is closed unread, and a write
    // racing with that close would raise SIGPIPE.
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary); });
    FILE* stream = nullptr;
    ASSERT_TRUE(open(stream, fifo, 0, -1));
    EXPECT_EQ(rawFileSize(stream), -1) << "a FIFO has no size";
    close(stream);
    writer.join();

    std::thread secondWriter([&] { std::ofstream(fifo, std::ios::binary) << content; });
    EXPECT_EQ(asString(readFile(fifo)), content) << size << " bytes";
    secondWriter.join();
  }
}

TEST_F(ReadFileTest, RefusesWhatCannotBeOpenedWithTheNameAndTheTraceOfReadFile) {
  struct Case {
    std::string name;
    std::string why;
  };
  const Case kCases[] = {
      {dir_, "a directory, which fopen opens"},
      {"/", "the root directory"},
      {path("missing"), "a missing file"},
      {"", "the empty name"},
      {path("missing/below"), "below a missing directory"},
  };
  for (const Case& c : kCases) {
    int freeBefore = lowestFreeDescriptor();
    Failure failure = failureOf([&] {
      MW_FRAME("caller");
      MW_AT(); readFile(c.name);
    });
    EXPECT_STREQ(failure.name, "IOError") << c.why;
    EXPECT_EQ(failure.msg, joined("cannot open: ", c.name)) << c.why;
    EXPECT_EQ(procnames(failure), (std::vector<std::string>{"caller", "readFile"})) << c.why;
    EXPECT_EQ(lowestFreeDescriptor(), freeBefore) << c.why << ": a stream was left open";
  }
}

TEST_F(ReadFileTest, RefusesAFileWithoutReadPermission) {
  std::string file = write("secret", "hidden\n");
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  // The unprivileged user must be able to reach the file, only not read it.
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  constexpr int kSkipped = 77;
  int messagePipe[2];
  ASSERT_EQ(pipe(messagePipe), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(messagePipe[0]);
    if (geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kSkipped);
    }
    if (access(file.c_str(), F_OK) != 0 || access(file.c_str(), R_OK) == 0) _exit(kSkipped);
    try {
      readFile(file);
    } catch (const Failure& failure) {
      ssize_t written = ::write(messagePipe[1], failure.msg.data(), failure.msg.size());
      _exit(written == static_cast<ssize_t>(failure.msg.size()) ? 0 : 1);
    }
    _exit(2);
  }
  ::close(messagePipe[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = ::read(messagePipe[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(messagePipe[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kSkipped) {
    GTEST_SKIP() << "cannot run as a user without the right to read the file";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "readFile read a file it had no permission for";
  EXPECT_EQ(message, joined("cannot open: ", file));
}

TEST(ReadFile, ReadErrorIsRaisedWithErrnoTextAndTheStreamClosed) {
  // The first page of the address space is never mapped, so reading the
  // process's memory from offset 0 fails.
  int freeBefore = lowestFreeDescriptor();
  Failure failure = failureOf([] {
    MW_FRAME("caller");
    MW_AT(); readFile("/proc/self/mem");
  });
  EXPECT_STREQ(failure.name, "IOError");
  EXPECT_EQ(failure.msg, "errno: 5 `Input/output error`");
  EXPECT_EQ(procnames(failure), (std::vector<std::string>{"caller", "readFile", "readAll", "readAllBuffer",
                                                          "checkErr", "raiseEIO"}));
  for (size_t i = 1; i < failure.trace.size(); ++i) {
    EXPECT_STREQ(failure.trace[i].filename, "src/runtime/read_file.cpp");
    EXPECT_GT(failure.trace[i].line, 0) << failure.trace[i].procname;
  }
  EXPECT_EQ(lowestFreeDescriptor(), freeBefore) << "the stream was left open";
  EXPECT_EQ(frameHead, nullptr);
}

TEST_F(ReadFileTest, KeepsOnlyTheBytesOfAFileThatShrankAfterTheProbe) {
  std::string content = patterned(10);
  FILE* stream = std::fopen(write("short", content).c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  FileText text = readAllFile(stream, 20);
  std::fclose(stream);
  EXPECT_EQ(asString(text), content);
}

TEST_F(ReadFileTest, ReadsOnInChunksWhenTheFileGrewAfterTheProbe) {
  for (size_t size : {6, 4005, 8005, 20000}) {
    std::string content = patterned(size);
    FILE* stream = std::fopen(write("long", content).c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    FileText text = readAllFile(stream, 5);
    std::fclose(stream);
    EXPECT_EQ(asString(text), content) << size << " bytes";
  }
}

TEST(ReadFile, ReadErrorAfterTheFileGrewIsTracedThroughBothPaths) {
  // Three pages with the middle one unmapped: reading the process's memory
  // from the first page succeeds up to the hole, then fails.
  const long page = sysconf(_SC_PAGESIZE);
  char* pages = static_cast<char*>(mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE,
                                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(pages, MAP_FAILED);
  ASSERT_EQ(munmap(pages + page, page), 0);
  FILE* stream = std::fopen("/proc/self/mem", "rb");
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(fseeko(stream, reinterpret_cast<off_t>(pages), SEEK_SET), 0);
  Failure failure = failureOf([&] {
    MW_FRAME("caller");
    MW_AT(); readAllFile(stream, 10);
  });
  std::fclose(stream);
  munmap(pages, page);
  munmap(pages + 2 * page, page);
  EXPECT_EQ(failure.msg, "errno: 5 `Input/output error`");
  EXPECT_EQ(procnames(failure),
            (std::vector<std::string>{"caller", "readAllFile", "readAllBuffer", "checkErr", "raiseEIO"}));
}

TEST_F(ReadFileTest, RawFileSizeSeeksBackToWhereTheStreamWas) {
  FILE* stream = std::fopen(write("sized", patterned(5000)).c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(fseeko(stream, 1234, SEEK_SET), 0);
  EXPECT_EQ(rawFileSize(stream), 5000);
  EXPECT_EQ(ftello(stream), 1234);
  EXPECT_EQ(std::fgetc(stream), static_cast<unsigned char>(patterned(5000)[1234]));
  std::fclose(stream);
}

TEST_F(ReadFileTest, ReadAllGoesOnFromTheCurrentPosition) {
  std::string content = patterned(9000);
  FILE* stream = std::fopen(write("partly", content).c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(fseeko(stream, 100, SEEK_SET), 0);
  EXPECT_EQ(asString(readAll(stream)), content.substr(100));
  std::fclose(stream);
}

TEST_F(ReadFileTest, StandardInputIsReadWithoutProbingItsSize) {
  std::string content = "first line\nsecond line\n";
  std::string file = write("input", content);

  // A probe seeks, and seeking drops a pushed-back byte: so it shows on any
  // other stream...
  FILE* stream = std::fopen(file.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  std::fgetc(stream);
  std::ungetc('X', stream);
  EXPECT_EQ(asString(readAll(stream)), content);
  std::fclose(stream);

  // ...but standard input, here the same regular file, keeps it.
  auto result = runProcess({"sh", "-c", "exec \"$0\" --stdin < \"$1\"", testProgram("read_file_probe"), file});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, joined("X", content.substr(1)));
}

TEST_F(ReadFileTest, OpenSetsTheBufferingItIsAskedFor) {
  std::string file = write("buffered", patterned(3000));
  struct Case {
    int64_t bufferSize;
    off_t offsetAfterOneByte;  // where the descriptor stands after one fgetc
  };
  const Case kCases[] = {
      {0, 1},            // unbuffered: one byte at a time
      {-1, 3000},        // the default buffer takes in the small file at once
      {int64_t{1} << 31, 3000},  // too large: the default too
  };
  for (const Case& c : kCases) {
    FILE* stream = nullptr;
    ASSERT_TRUE(open(stream, file, 0, c.bufferSize));
    EXPECT_EQ(std::fgetc(stream), static_cast<unsigned char>(patterned(1)[0]));
    EXPECT_EQ(lseek(fileno(stream), 0, SEEK_CUR), c.offsetAfterOneByte) << c.bufferSize;
    close(stream);
  }
}

TEST_F(ReadFileTest, OpenTakesItsModeFromTheTable) {
  std::string file = write("modes", "old");
  FILE* stream = nullptr;
  ASSERT_TRUE(open(stream, file, 0, -1));  // "rb" reads and does not write
  EXPECT_EQ(std::fgetc(stream), 'o');
  EXPECT_EQ(std::fputc('x', stream), EOF);
  close(stream);
  ASSERT_TRUE(open(stream, file, 3, -1));  // "r+b" writes in place
  std::fputc('O', stream);
  close(stream);
  EXPECT_EQ(asString(readFile(file)), "Old");

  ASSERT_TRUE(open(stream, file, 4, -1));  // "ab" appends
  std::fputs("+new", stream);
  close(stream);
  EXPECT_EQ(asString(readFile(file)), "Old+new");

  ASSERT_TRUE(open(stream, file, 1, -1));  // "wb" truncates
  close(stream);
  EXPECT_EQ(asString(readFile(file)), "");

  Failure failure = failureOf([&] { open(stream, file, 5, -1); });
  EXPECT_STREQ(failure.name, "IndexError");
  EXPECT_EQ(failure.msg, "index 5 not in 0 .. 4");
}

TEST(ReadFile, IsDirLooksAtTheFileTypeBitsOnly) {
  struct Case {
    mode_t mode;
    bool directory;
  };
  const Case kCases[] = {
      {S_IFDIR | 0755, true},  {S_IFDIR, true},          {S_IFREG | 0644, false},
      {S_IFBLK | 0660, false}, {S_IFSOCK | 0777, false}, {S_IFCHR | 0620, false},
      {S_IFIFO | 0644, false}, {S_IFLNK | 0777, false},  {S_IFDIR | S_ISVTX | 01777, true},
  };
  for (const Case& c : kCases) EXPECT_EQ((S_ISDIR)(c.mode), c.directory) << std::oct << c.mode;
}

TEST(ReadFile, ReportsAFailureAsTheRuntimeReportsItWithExitStatusOne) {
  auto result = runProcess({testProgram("read_file_probe"), "/proc/self/mem"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  const std::string kLastLine = "Error: unhandled exception: errno: 5 `Input/output error` [IOError]\n";
  ASSERT_GE(result.err.size(), kLastLine.size());
  EXPECT_EQ(result.err.substr(result.err.size() - kLastLine.size()), kLastLine);
  std::vector<std::string> names;
  std::string_view rest = result.err;
  for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    std::string_view line = rest.substr(0, end);
    if (line.starts_with("Error: ")) break;
    names.emplace_back(line.substr(line.rfind(' ') + 1));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"read_file_probe", "probe", "readFile", "readAll", "readAllBuffer",
                                             "checkErr", "raiseEIO"}));
}

}  // namespace
}  // namespace monowords::runtime
