// Lowercasing any bytes: the fast conversion equals the plain decode-and-search
// route, a text said to be lowercase already comes back unchanged, a second
// pass changes nothing, and the result is made of shortest-form
// sequences in which every byte of 0x80 or above follows a larger lead byte.
//
// The second pass is stable for every input, ill-formed ones included: the
// first pass writes only complete shortest-form sequences (a cut sequence
// becomes U+FFFD, stray bytes become the code point of their own number), a
// second decode reads back exactly those code points, and the simple
// lowercase mapping sends every code point to one that maps to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "support/lowercase_reference.h"
#include "text/lowercase.h"

namespace {

using monowords::fuzzing::fuzzCheck;

// The number of bytes a lead byte announces; 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  if (lead < 0xFC) return 5;
  if (lead < 0xFE) return 6;
  return 0;
}

void checkSequences(std::string_view lowered) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(lowered.data());
  size_t position = 0;
  while (position < lowered.size()) {
    const int length = sequenceLength(bytes[position]);
    fuzzCheck(length > 0, "a byte of 0x80 or above stands outside a sequence");
    fuzzCheck(position + static_cast<size_t>(length) <= lowered.size(), "a cut sequence in the result");
    if (length > 1) {
      fuzzCheck(bytes[position + 1] < bytes[position], "a second byte is not below its lead byte");
      for (int k = 1; k < length; ++k) {
        fuzzCheck((bytes[position + k] & 0xC0) == 0x80, "a sequence byte is not a continuation byte");
      }
    }
    position += static_cast<size_t>(length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string lowered = monowords::text::toLower(text);
  fuzzCheck(lowered == monowords::text::toLowerReference(text), "toLower differs from toLowerReference");

  // One buffer across all inputs, as the program reuses it from token to token.
  static monowords::text::LowerBuffer buffer;
  fuzzCheck(monowords::text::toLowerInto(text, buffer) == lowered, "toLowerInto differs from toLower");

  if (monowords::text::isLowerAscii(text)) fuzzCheck(lowered == text, "lowercase ASCII changed");
  if (monowords::text::isKnownLower(text)) fuzzCheck(lowered == text, "a text known to be lowercase changed");
  fuzzCheck(monowords::text::toLower(lowered) == lowered, "a second pass changed the result");
  checkSequences(lowered);
  return 0;
}
