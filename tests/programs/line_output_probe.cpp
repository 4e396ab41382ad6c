// A test-only program that prints lines with echoBinSafe. It starts up like
// monowords, so a failed write ends it with the runtime's report.
//   line_output_probe MODE HEX...
// Each HEX argument is the bytes of one line in hexadecimal (so lines can hold
// NUL); "" is the empty line. MODE is one of
//   plain        print the lines
//   sizes        after each line, write the size of the file on standard output
//                to standard error, one decimal per line
//   closed-pipe  print into a pipe whose reading end is already closed
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "process_start.h"
#include "runtime/frames.h"
#include "runtime/line_output.h"

namespace {

using namespace monowords::runtime;

std::string fromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

void redirectStdoutToClosedPipe() {
  int ends[2];
  if (pipe(ends) != 0) return;
  close(ends[0]);
  dup2(ends[1], STDOUT_FILENO);
  close(ends[1]);
}

void probe(int argc, char** argv) {
  MW_FRAME("probe");
  MW_AT(); std::string_view mode = argc > 1 ? argv[1] : "plain";
  if (mode == "closed-pipe") redirectStdoutToClosedPipe();
  for (int i = 2; i < argc; ++i) {
    MW_AT(); std::string line = fromHex(argv[i]);
    std::string_view word = line;
    echoBinSafe({&word, 1});
    if (mode == "sizes") {
      struct stat status;
      fstat(STDOUT_FILENO, &status);
      std::fprintf(stderr, "%lld\n", static_cast<long long>(status.st_size));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  static constexpr FrameSite kTopLevel{"line_output_probe", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [&](FrameScope& frame) {
    MW_AT_IN(frame); probe(argc, argv);
  });
}
