// Splitting any bytes as the word phase does, a window at a time, with the
// separator scan of every path this processor runs: k separators give k + 1
// tokens, no token holds a separator, and the tokens joined by the
// separators between them give the text back.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "runtime/cpu_features.h"
#include "support/reference_route.h"
#include "text/split.h"
#include "wordphase/kernels/kernels.h"

namespace {

using monowords::fuzzing::fuzzCheck;
using monowords::testing::isWhitespaceByte;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string separators;
  for (char byte : text) {
    if (isWhitespaceByte(byte)) separators.push_back(byte);
  }

  static const monowords::runtime::CpuFeatures cpu = monowords::runtime::detectCpuFeatures();
  for (const monowords::wordphase::WordPhaseKernels* path : monowords::wordphase::kernelPaths()) {
    if (!cpu.hasAll(path->needs)) continue;
    monowords::text::WindowedSplit split(path->scanSeparators);
    std::string joined;
    size_t tokens = 0;
    split.split(text, [&](std::span<const std::string_view> group) {
      for (const std::string_view token : group) {
        fuzzCheck(token.empty() || (token.data() >= text.data() && token.data() + token.size() <= text.data() + size),
                  "a token lies outside the text");
        for (char byte : token) fuzzCheck(!isWhitespaceByte(byte), "a token holds a separator");
        fuzzCheck(tokens <= separators.size(), "more tokens than separators plus one");
        if (tokens > 0) joined.push_back(separators[tokens - 1]);
        joined.append(token);
        ++tokens;
      }
    });
    fuzzCheck(tokens == separators.size() + 1, "k separators did not give k + 1 tokens");
    fuzzCheck(joined == text, "tokens and separators do not give the text back");
  }
  return 0;
}
