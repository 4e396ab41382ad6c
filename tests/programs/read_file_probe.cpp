// A test-only program that reads the files named by its arguments with
// readFile and writes their bytes to standard output. It starts up like
// monowords, so a failure ends it with the runtime's report.
//   read_file_probe NAME...        read each file
//   read_file_probe --stdin        read standard input with readAll after
//                                  pushing back an X in place of its first byte
#include <cstdio>
#include <string_view>

#include "process_start.h"
#include "runtime/frames.h"
#include "runtime/read_file.h"

namespace {

using namespace monowords::runtime;

void writeOut(const FileText& text) { std::fwrite(text.view().data(), 1, text.view().size(), stdout); }

void probe(int argc, char** argv) {
  MW_FRAME("probe");
  MW_AT(); if (argc == 2 && std::string_view(argv[1]) == "--stdin") {
    // Seeking the stream would drop the pushed-back byte.
    std::fgetc(stdin);
    std::ungetc('X', stdin);
    writeOut(readAll(stdin));
    return;
  }
  for (int i = 1; i < argc; ++i) {
    MW_AT(); writeOut(readFile(argv[i]));
  }
}

}  // namespace

int main(int argc, char** argv) {
  static constexpr FrameSite kTopLevel{"read_file_probe", __FILE__};
  return monowords::runTopLevel(argc, argv, kTopLevel, [&](FrameScope& frame) {
    MW_AT_IN(frame); probe(argc, argv);
  });
}
