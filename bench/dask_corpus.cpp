// Writes one part of the corpora that bench/dask measures: a numbered
// variant of a prose text, so that a corpus of many parts keeps adding words
// as it grows (a text repeated adds none after its first copy).
//
//   dask_corpus PROSE NUMBER BYTES OUTFILE
//
// The part is PROSE with one token in eight, picked at random from a seed of
// NUMBER, followed by a suffix that spells NUMBER in letters ("q" and its
// base-26 digits), cut at exactly BYTES bytes, the last of them a line feed.
// Separators are copied as they are. Kept out of the normal build: bench/dask
// compiles it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// splitmix64: one token's pick from the part's seed and the token's index.
std::uint64_t mix(std::uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string suffixOf(std::uint64_t number) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('a' + number % 26));
    number /= 26;
  } while (number != 0);
  return "q" + digits;
}

void writePart(const char* prosePath, std::uint64_t number, std::uint64_t limit, const char* outPath) {
  std::FILE* in = std::fopen(prosePath, "rb");
  if (in == nullptr) throw std::runtime_error(std::string("cannot read ") + prosePath);
  std::FILE* out = std::fopen(outPath, "wb");
  if (out == nullptr) throw std::runtime_error(std::string("cannot create ") + outPath);
  const std::string suffix = suffixOf(number);
  const std::uint64_t seed = mix(number + 1);
  std::vector<char> input(1 << 20);
  std::string output;
  output.reserve((1 << 20) * 2);
  std::uint64_t written = 0;
  std::uint64_t token = 0;
  bool inToken = false;
  auto flush = [&] {
    if (written + output.size() >= limit) {
      output.resize(limit - written);
      output.back() = '\n';
    }
    if (std::fwrite(output.data(), 1, output.size(), out) != output.size())
      throw std::runtime_error("cannot write the output file");
    written += output.size();
    output.clear();
  };
  while (written < limit) {
    const std::size_t count = std::fread(input.data(), 1, input.size(), in);
    if (count == 0) {
      std::rewind(in);  // a part longer than the prose goes round it again
      continue;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const char c = input[i];
      if (isSeparator(c)) {
        if (inToken && (mix(seed ^ token) & 7) == 0) output += suffix;
        inToken = false;
        ++token;
      } else {
        inToken = true;
      }
      output += c;
    }
    flush();
  }
  std::fclose(in);
  if (std::fclose(out) != 0) throw std::runtime_error("cannot finish the output file");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: dask_corpus PROSE NUMBER BYTES OUTFILE\n");
    return 2;
  }
  try {
    writePart(argv[1], std::strtoull(argv[2], nullptr, 10), std::strtoull(argv[3], nullptr, 10), argv[4]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dask_corpus: %s\n", e.what());
    return 1;
  }
  return 0;
}
