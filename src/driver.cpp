#include "driver.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/opt_parser.h"
#include "monotone.h"
#include "runtime/checked.h"
#include "runtime/file_text.h"
#include "runtime/frames.h"
#include "runtime/line_output.h"
#include "runtime/read_file.h"
#include "wordphase/word_collector.h"
#include "wordset/word_set.h"

namespace monowords {
namespace {

// Options with either of these keys name a file to read; keys are compared
// byte for byte, so -T and --TEXT are other options.
bool namesTextFile(std::string_view key) { return key == "t" || key == "text"; }

}  // namespace

void main() {
  MW_FRAME("main");
  // The empty command line stands for the process arguments. No option is
  // marked as taking no value, and a long option that ends in ':' or '='
  // takes the next argument as its value.
  const std::string_view processArguments = "";
  const cmdline::ByteSet shortNoVal{};
  const std::vector<std::string> longNoVal{};
  const bool allowWhitespaceAfterColon = true;
  MW_AT(); cmdline::OptParser parser =
      cmdline::initOptParser(processArguments, shortNoVal, longNoVal, allowWhitespaceAfterColon);
  // Declared before the set, which refers to words in them, so that they
  // outlive it.
  std::vector<runtime::FileText> texts;
  MW_AT(); wordset::HashSet words = wordset::initHashSet(64);

  // Every file is read before anything is printed, so a file that cannot be
  // read leaves standard output empty.
  for (;;) {
    MW_AT(); cmdline::next(parser);
    if (parser.kind == cmdline::cmdEnd) break;
    if (parser.kind == cmdline::cmdArgument) continue;
    if (namesTextFile(parser.key)) {
      MW_AT(); texts.push_back(runtime::readFile(parser.val));
    }
  }

  int64_t textBytes = 0;
  for (const runtime::FileText& text : texts) textBytes = runtime::checkedAdd(textBytes, text.size());
  // Each word on its way into the set is tested with isMonotone, in the
  // cache, and a new one is stored with the answer as its mark.
  wordphase::WordCollector collector(words, textBytes, &markMonotonePadded);
  for (const runtime::FileText& text : texts) {
    // The texts stay until the words are printed, so the set refers to the
    // words that are tokens of them instead of copying them.
    MW_AT(); collector.addText(text.view(), wordphase::WordCollector::TextStays::whileTheSetLives);
  }

  // The monotone words are printed in slot order, the order of the set
  // after all insertions.
  MW_AT(); wordset::forEachMarkedWord(words, [](std::string_view word) {
    const std::array<std::string_view, 1> line = {word};
    runtime::echoBinSafe(line);
  });
}

}  // namespace monowords
