#include "text/separator_scan.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/cpu_features.h"
#include "support/named_routine.h"

namespace monowords::text {
namespace {

using NamedScan = ::monowords::testing::NamedRoutine<SeparatorScan>;

// Every scan this processor can run.
std::vector<NamedScan> availableScans() {
  std::vector<NamedScan> scans = {{"plain", scanSeparatorsPlain}, {"16 bytes a step", scanSeparators16}};
#if defined(__x86_64__)
  if (runtime::detectCpuFeatures().avx2) scans.push_back({"avx2", scanSeparatorsAvx2});
#endif
  return scans;
}

// The positions, byte by byte, as the rule states the separators.
std::vector<uint32_t> referencePositions(const std::string& text) {
  std::vector<uint32_t> positions;
  for (size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r') {
      positions.push_back(static_cast<uint32_t>(i));
    }
  }
  return positions;
}

// The text is copied to a buffer of its exact size, and the positions go to
// an array of exactly the room the scan may use: the sanitizers see any
// byte read or entry written outside them.
std::vector<uint32_t> scanned(SeparatorScan scan, const std::string& text) {
  std::vector<char> bytes(text.begin(), text.end());
  std::vector<uint32_t> positions(text.size() + kScanSlack);
  const size_t found = scan(bytes.data(), bytes.size(), positions.data());
  positions.resize(found);
  return positions;
}

TEST(SeparatorScan, FindsExactlyTheSixWhitespaceBytes) {
  for (const NamedScan& s : availableScans()) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text(70, 'a');
      text[byte % 70] = static_cast<char>(byte);
      EXPECT_EQ(scanned(s.routine, text), referencePositions(text)) << s.name << " byte " << byte;
    }
  }
}

TEST(SeparatorScan, EveryScanGivesThePositionsOfTheRuleAtEveryLength) {
  // Lengths around the 64-byte blocks, runs of separators (more than eight
  // and more than sixteen in a block), and bytes close to separators.
  const char alphabet[] = {' ', '\t', '\n', '\v', '\f', '\r', 'a', 'Z', '\0', '\x08',
                           '\x0e', '\x1f', '!', '\x80', '\xa0', '\xff', '\x89', '\xad'};
  std::mt19937 random(2024);
  for (const NamedScan& s : availableScans()) {
    for (size_t length = 0; length < 300; ++length) {
      for (int round = 0; round < 8; ++round) {
        std::string text(length, '\0');
        const bool dense = round % 2 == 0;
        for (char& byte : text) byte = alphabet[random() % (dense ? 6 : sizeof alphabet)];
        ASSERT_EQ(scanned(s.routine, text), referencePositions(text)) << s.name << " length " << length;
      }
    }
  }
}

TEST(SeparatorScan, TheChosenScanIsOneOfThem) {
  const SeparatorScan chosen = separatorScanFor(runtime::detectCpuFeatures());
  bool known = false;
  for (const NamedScan& s : availableScans()) known |= s.routine == chosen;
  EXPECT_TRUE(known);
  EXPECT_EQ(separatorScanFor(runtime::CpuFeatures{}), availableScans()[availableScans().size() > 1 ? 1 : 0].routine)
      << "without optional instruction sets: SSE2 on x86-64, plain elsewhere";
}

}  // namespace
}  // namespace monowords::text
