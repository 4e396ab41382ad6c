// The whole program in-process on fuzzed file texts and a fuzzed command line,
// against the reference route of tests/support/reference_route.h. Standard
// output must match byte for byte.
//
// Input: one or two file texts, the order and spelling of the options that
// name them, then extra arguments cut at a chosen byte. The file options come
// first and carry their values attached, so no extra argument can take them as
// its value; extra arguments hold no "t" byte, so none of them names a file
// (every key that names one, "t" or "text", holds a "t").
#include <fcntl.h>
#include <unistd.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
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
namespace fs = std::filesystem;

// The files of every run, removed when the fuzzer exits.
class WorkDir {
 public:
  WorkDir() : path_(fs::temp_directory_path() / ("monowords-program-fuzz-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~WorkDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& workDir() {
  static const WorkDir dir;
  return dir.path();
}

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::string readWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Runs the program's main with standard output sent to a file, and gives
// back what it printed.
std::string programOutput(const std::vector<std::string>& argv) {
  const fs::path outPath = workDir() / "out";
  monowords::cmdline::FakeProcessArgs processArgs(argv);
  std::fflush(stdout);
  const int savedStdout = dup(1);
  const int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  fuzzCheck(savedStdout >= 0 && outFd >= 0, "cannot redirect standard output");
  dup2(outFd, 1);
  close(outFd);
  try {
    monowords::main();
  } catch (const monowords::runtime::Failure& failure) {
    std::fprintf(stderr, "%s [%s]\n", failure.msg.c_str(), failure.name);
    fuzzCheck(false, "the program raised a failure on readable files");
  }
  std::fflush(stdout);
  dup2(savedStdout, 1);
  close(savedStdout);
  return readWhole(outPath);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<fs::path> files = {workDir() / "a.txt", workDir() / "b.txt"};
  const std::vector<std::string> contents = {input.ConsumeRandomLengthString(), input.ConsumeRandomLengthString()};
  for (size_t i = 0; i < files.size(); ++i) writeFile(files[i], contents[i]);

  static const char* const kSpellings[] = {"-t:", "-t=", "--t:", "--text:", "--text=", "-t : ", "--text = "};
  std::vector<std::string> argv = {"monowords"};
  std::vector<std::string> texts;
  const size_t named = input.ConsumeIntegralInRange<size_t>(1, 3);
  for (size_t i = 0; i < named; ++i) {
    const size_t file = input.ConsumeIntegralInRange<size_t>(0, files.size() - 1);
    argv.push_back(input.PickValueInArray(kSpellings) + files[file].string());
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
