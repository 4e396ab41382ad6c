// The whole program in-process on fuzzed file texts and a fuzzed command line,
// against the reference route of tests/support/reference_route.h. Standard
// output must match byte for byte.
//
// Input: one or two file texts, the order and spelling of the options that
// name them, then extra arguments cut at a chosen byte. The file options come
// first and carry their values attached, so no extra argument can take them as
// its value; extra arguments hold no "t" byte, so none of them names a file
// (every key that names one, "t" or "text", holds a "t").
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/process_args_fixture.h"
#include "driver.h"
#include "fuzz_check.h"
#include "runtime/failure.h"
#include "support/reference_route.h"

namespace {

using monowords::fuzzing::fuzzCheck;
using monowords::testing::referenceOutput;

// A file that lives in memory only, named by its path under /proc/self/fd:
// each input rewrites the program's files and its output, and a file
// system's truncations and write-back on close cost more than a whole run
// of the program on a small input.
class MemoryFile {
 public:
  explicit MemoryFile(const char* name) : fd_(memfd_create(name, 0)) {
    fuzzCheck(fd_ >= 0, "cannot create a file in memory");
  }
  ~MemoryFile() { close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int fd() const { return fd_; }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

  void write(const std::string& content) const {
    // The offset is shared with the program's standard output.
    fuzzCheck(ftruncate(fd_, 0) == 0 && lseek(fd_, 0, SEEK_SET) == 0, "cannot empty a file in memory");
    for (size_t done = 0; done < content.size();) {
      const ssize_t written = pwrite(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
      fuzzCheck(written > 0, "cannot write a file in memory");
      done += static_cast<size_t>(written);
    }
  }

  std::string read() const {
    struct stat status;
    fuzzCheck(fstat(fd_, &status) == 0, "cannot read a file in memory");
    std::string content(static_cast<size_t>(status.st_size), '\0');
    for (size_t done = 0; done < content.size();) {
      const ssize_t got = pread(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
      fuzzCheck(got > 0, "cannot read a file in memory");
      done += static_cast<size_t>(got);
    }
    return content;
  }

 private:
  int fd_;
};

// Runs the program's main with standard output sent to a file, and gives
// back what it printed.
std::string programOutput(const std::vector<std::string>& argv) {
  static const MemoryFile out("out");
  out.write({});
  monowords::cmdline::FakeProcessArgs processArgs(argv);
  std::fflush(stdout);
  const int savedStdout = dup(1);
  fuzzCheck(savedStdout >= 0 && dup2(out.fd(), 1) == 1, "cannot redirect standard output");
  try {
    monowords::main();
  } catch (const monowords::runtime::Failure& failure) {
    std::fprintf(stderr, "%s [%s]\n", failure.msg.c_str(), failure.name);
    fuzzCheck(false, "the program raised a failure on readable files");
  }
  std::fflush(stdout);
  dup2(savedStdout, 1);
  close(savedStdout);
  return out.read();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  static const MemoryFile files[] = {MemoryFile("a.txt"), MemoryFile("b.txt")};
  const std::string contents[] = {input.ConsumeRandomLengthString(), input.ConsumeRandomLengthString()};
  for (size_t i = 0; i < std::size(files); ++i) files[i].write(contents[i]);

  static const char* const kSpellings[] = {"-t:", "-t=", "--t:", "--text:", "--text=", "-t : ", "--text = "};
  std::vector<std::string> argv = {"monowords"};
  std::vector<std::string> texts;
  const size_t named = input.ConsumeIntegralInRange<size_t>(1, 3);
  for (size_t i = 0; i < named; ++i) {
    const size_t file = input.ConsumeIntegralInRange<size_t>(0, std::size(files) - 1);
    argv.push_back(input.PickValueInArray(kSpellings) + files[file].path());
    texts.push_back(contents[file]);
  }
  const char cut = input.ConsumeIntegral<char>();
  const std::string extras = input.ConsumeRemainingBytesAsString();
  if (!extras.empty()) argv.emplace_back();
  for (char byte : extras) {
    if (byte == cut) {
      argv.emplace_back();
    } else if (byte != '\0') {
      argv.back().push_back(byte == 't' ? 'u' : byte);
    }
  }

  fuzzCheck(programOutput(argv) == referenceOutput(texts), "the output differs from the reference route");
  return 0;
}
