// Writes the synthetic benchmark corpora used by bench/corpora.sh.
//
//   gen_corpus prose BYTES OUTFILE
//   gen_corpus distinct COUNT OUTFILE
//   gen_corpus nonascii BYTES OUTFILE WORDLIST...
//   gen_corpus structured OUTFILE
//   gen_corpus numbers COUNT OUTFILE
//   gen_corpus flood COUNT OUTFILE
//   gen_corpus codeflood CODES OUTFILE
//   gen_corpus floodcontrol COUNT OUTFILE
//
// Every corpus comes from a fixed seed and its own random generator, so the
// same command writes the same bytes on every run and every machine (the
// nonascii corpus also depends on the word lists it is given and on the C
// library's case table). Kept out of the normal build: bench/corpora.sh
// compiles it.
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

constexpr std::uint64_t kProseSeed = 0x70726f7365ULL;     // "prose"
constexpr std::uint64_t kDistinctSeed = 0x64697374ULL;    // "dist"
constexpr std::uint64_t kNonAsciiSeed = 0x6e6f6e6173ULL;  // "nonas"
constexpr std::uint64_t kFloodSeed = 0x666c6f6f64ULL;     // "flood"
constexpr std::uint64_t kControlSeed = 0x636f6e74ULL;     // "cont"
constexpr std::uint64_t kCodeFloodSeed = 0x636f646573ULL; // "codes"

// xoshiro256** seeded by splitmix64: defined bit for bit, unlike the
// standard library's distributions, so the corpora do not depend on it.
class Random {
 public:
  explicit Random(std::uint64_t seed) {
    for (auto& word : state_) {
      seed += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  // A number in [0, bound) for bound < 2^32; the bias is far below what matters here.
  std::uint32_t below(std::uint32_t bound) {
    return static_cast<std::uint32_t>(((next() >> 32) * bound) >> 32);
  }

  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

  bool chance(double probability) { return unit() < probability; }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::array<std::uint64_t, 4> state_{};
};

// Buffers output and writes it in large blocks. With a size limit the
// output stops at exactly that many bytes, the last of them a line feed.
class Output {
 public:
  explicit Output(const char* path, std::uint64_t limit = UINT64_MAX)
      : file_(std::fopen(path, "wb")), limit_(limit) {
    if (file_ == nullptr) throw std::runtime_error(std::string("cannot create ") + path);
    buffer_.reserve(kBlock + 4096);
  }
  ~Output() {
    if (file_ != nullptr) std::fclose(file_);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void put(std::string_view bytes) {
    if (bytes.size() >= limit_ - written_) {
      bytes = bytes.substr(0, limit_ - written_);
      buffer_.append(bytes);
      if (!buffer_.empty()) buffer_.back() = '\n';
    } else {
      buffer_.append(bytes);
    }
    written_ += bytes.size();
    if (buffer_.size() >= kBlock) flush();
  }
  void put(char byte) { put(std::string_view(&byte, 1)); }
  bool full() const { return written_ >= limit_; }

  void close() {
    flush();
    if (std::fclose(file_) != 0) throw std::runtime_error("cannot finish the output file");
    file_ = nullptr;
  }

 private:
  static constexpr std::size_t kBlock = 1 << 20;
  void flush() {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      throw std::runtime_error("cannot write the output file");
    buffer_.clear();
  }
  std::FILE* file_;
  std::uint64_t limit_;
  std::string buffer_;
  std::uint64_t written_ = 0;
};

// ---------------------------------------------------------------- prose

constexpr std::size_t kVocabularySize = 150000;
constexpr double kZipfExponent = 1.0;
constexpr std::size_t kLineWidth = 72;

// Builds English-looking words: frequent ranks are short, rare ranks long,
// letters alternate between consonant groups and vowels weighted roughly as
// in English.
class WordMaker {
 public:
  explicit WordMaker(Random& random) : random_(random) {}

  std::string make(std::size_t length) {
    static constexpr std::string_view kConsonants = "ttttnnnsssrrrhhdddllcccmmwwffggyppbbvkjxqz";
    static constexpr std::array<std::string_view, 12> kClusters = {
        "th", "sh", "ch", "st", "tr", "nd", "ng", "pl", "gr", "br", "ck", "wh"};
    static constexpr std::string_view kVowels = "eeeeeaaaaoooiiiuu";
    std::string word;
    bool vowel = random_.chance(0.35);
    while (word.size() < length) {
      if (vowel) {
        word += kVowels[random_.below(kVowels.size())];
        if (random_.chance(0.12)) word += kVowels[random_.below(kVowels.size())];
      } else if (random_.chance(0.15)) {
        word += kClusters[random_.below(kClusters.size())];
      } else {
        word += kConsonants[random_.below(kConsonants.size())];
      }
      vowel = !vowel;
    }
    word.resize(length);
    return word;
  }

 private:
  Random& random_;
};

std::vector<std::string> makeVocabulary(Random& random) {
  WordMaker maker(random);
  std::unordered_set<std::string> seen;
  std::vector<std::string> vocabulary;
  vocabulary.reserve(kVocabularySize);
  for (std::size_t rank = 0; rank < kVocabularySize; ++rank) {
    const double mean = 2.5 + 0.45 * std::log2(1.0 + static_cast<double>(rank));
    auto length = static_cast<std::size_t>(std::max(1.0, std::round(mean + 3.0 * random.unit() - 1.5)));
    for (int attempt = 0;; ++attempt) {
      if (attempt > 0 && attempt % 16 == 0) ++length;  // short lengths run out of new words
      std::string word = maker.make(length);
      if (random.chance(0.04)) word[0] = static_cast<char>(word[0] - 'a' + 'A');  // a name
      if (seen.insert(word).second) {
        vocabulary.push_back(std::move(word));
        break;
      }
    }
  }
  return vocabulary;
}

// Samples ranks with probability proportional to 1 / (rank + 1)^s; a guide
// table narrows the search in the cumulative weights.
class ZipfSampler {
 public:
  ZipfSampler(std::size_t count, double exponent) : cumulative_(count) {
    double total = 0;
    for (std::size_t rank = 0; rank < count; ++rank) {
      total += 1.0 / std::pow(static_cast<double>(rank + 1), exponent);
      cumulative_[rank] = total;
    }
    for (auto& value : cumulative_) value /= total;
    guide_.resize(kGuideSize + 1);
    std::size_t rank = 0;
    for (std::size_t bucket = 0; bucket <= kGuideSize; ++bucket) {
      const double floor = static_cast<double>(bucket) / kGuideSize;
      while (rank + 1 < count && cumulative_[rank] <= floor) ++rank;
      guide_[bucket] = rank;
    }
  }

  std::size_t sample(Random& random) const {
    const double u = random.unit();
    const auto bucket = static_cast<std::size_t>(u * kGuideSize);
    const auto first = cumulative_.begin() + static_cast<std::ptrdiff_t>(guide_[bucket]);
    const auto last = cumulative_.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(guide_[bucket + 1] + 1, cumulative_.size() - 1));
    return static_cast<std::size_t>(std::upper_bound(first, last, u) - cumulative_.begin());
  }

 private:
  static constexpr std::size_t kGuideSize = 1 << 16;
  std::vector<double> cumulative_;
  std::vector<std::size_t> guide_;
};

// Sentences of 4 to 28 words with a capital first letter, commas and other
// marks attached to words, lines wrapped at 72 columns and a blank line
// between paragraphs of 2 to 8 sentences.
void writeProse(std::uint64_t size, const char* path) {
  Random random(kProseSeed);
  const std::vector<std::string> vocabulary = makeVocabulary(random);
  const ZipfSampler zipf(vocabulary.size(), kZipfExponent);
  Output out(path, size);
  std::size_t column = 0;
  std::string word;
  while (!out.full()) {
    const std::uint32_t sentences = 2 + random.below(7);
    for (std::uint32_t s = 0; s < sentences; ++s) {
      const std::uint32_t words = 4 + random.below(25);
      for (std::uint32_t w = 0; w < words; ++w) {
        word = vocabulary[zipf.sample(random)];
        if (w == 0 && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
        if (random.chance(0.01)) word += "'s";
        if (w + 1 == words) {
          const double mark = random.unit();
          word += mark < 0.86 ? "." : mark < 0.94 ? "?" : "!";
        } else {
          const double mark = random.unit();
          if (mark < 0.08) word += ',';
          else if (mark < 0.09) word += ';';
          else if (mark < 0.095) word += ':';
        }
        if (column > 0 && column + 1 + word.size() > kLineWidth) {
          out.put('\n');
          column = 0;
        } else if (column > 0) {
          out.put(' ');
          ++column;
        }
        out.put(word);
        column += word.size();
      }
    }
    out.put("\n\n");
    column = 0;
  }
  out.close();
}

// ---------------------------------------------------------------- distinct

// Tokens of 5 to 13 lowercase letters, eight to a line. A token read as a
// base-27 number (letters 1 to 26) identifies it exactly, so a table of
// those numbers keeps every token distinct.
void writeDistinct(std::uint64_t count, const char* path) {
  Random random(kDistinctSeed);
  int capacityBits = 1;
  while ((std::uint64_t{1} << capacityBits) < count * 2) ++capacityBits;
  const std::size_t capacity = std::size_t{1} << capacityBits;
  std::vector<std::uint64_t> seen(capacity, 0);  // 0 is never a token's number
  const std::size_t mask = capacity - 1;
  Output out(path);
  char token[16];
  std::uint64_t made = 0;
  while (made < count) {
    const std::uint32_t length = 5 + random.below(9);
    std::uint64_t number = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
      const std::uint32_t letter = random.below(26);
      token[i] = static_cast<char>('a' + letter);
      number = number * 27 + letter + 1;
    }
    std::size_t slot = (number * 0x9e3779b97f4a7c15ULL) >> (64 - capacityBits);
    while (seen[slot] != 0 && seen[slot] != number) slot = (slot + 1) & mask;
    if (seen[slot] == number) continue;
    seen[slot] = number;
    ++made;
    out.put(std::string_view(token, length));
    out.put(made % 8 == 0 || made == count ? '\n' : ' ');
  }
  out.close();
}

// ---------------------------------------------------------------- nonascii

constexpr std::size_t kWordsPerList = 100000;

std::vector<std::string> readWordList(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.find_first_of(" \t\n\v\f\r") == std::string::npos) words.push_back(line);
  }
  return words;
}

std::u32string decodeUtf8(std::string_view bytes) {
  std::u32string result;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < bytes.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    result += point;
    i += extra + 1;
  }
  return result;
}

void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

enum class CaseVariant { asListed, lower, capitalized, upper };

std::string recase(std::string_view word, CaseVariant variant) {
  if (variant == CaseVariant::asListed) return std::string(word);
  std::string result;
  bool first = true;
  for (const char32_t point : decodeUtf8(word)) {
    const auto wide = static_cast<wint_t>(point);
    const bool upper = variant == CaseVariant::upper || (variant == CaseVariant::capitalized && first);
    appendUtf8(result, static_cast<char32_t>(upper ? std::towupper(wide) : std::towlower(wide)));
    first = false;
  }
  return result;
}

// Takes 100 000 words at random from each list and writes them in random
// order, each token as listed, lowercase, capitalised or uppercase, about a
// dozen to a line.
void writeNonAscii(std::uint64_t size, const char* path, const std::vector<const char*>& lists) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) throw std::runtime_error("the C.UTF-8 locale is missing");
  Random random(kNonAsciiSeed);
  std::vector<std::string> pool;
  for (const char* list : lists) {
    std::vector<std::string> words = readWordList(list);
    const std::size_t take = std::min(kWordsPerList, words.size());
    for (std::size_t i = 0; i < take; ++i) {
      const std::size_t j = i + random.below(static_cast<std::uint32_t>(words.size() - i));
      std::swap(words[i], words[j]);
      pool.push_back(std::move(words[i]));
    }
  }
  if (pool.empty()) throw std::runtime_error("the word lists are empty");
  Output out(path, size);
  std::uint32_t onLine = 0;
  while (!out.full()) {
    const std::string& word = pool[random.below(static_cast<std::uint32_t>(pool.size()))];
    const double pick = random.unit();
    const CaseVariant variant = pick < 0.55   ? CaseVariant::asListed
                                : pick < 0.75 ? CaseVariant::lower
                                : pick < 0.90 ? CaseVariant::capitalized
                                              : CaseVariant::upper;
    out.put(recase(word, variant));
    const bool lineEnd = ++onLine >= 12 + random.below(4);
    if (lineEnd) onLine = 0;
    out.put(lineEnd ? '\n' : ' ');
  }
  out.close();
}

// ---------------------------------------------------------------- structured

// Writes VALUE in decimal, zero-padded to WIDTH digits, then a line feed.
void putPadded(Output& out, std::uint64_t value, int width) {
  char digits[24];
  digits[width] = '\n';
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.put(std::string_view(digits, static_cast<std::size_t>(width) + 1));
}

constexpr std::uint64_t kFirstNumber = 10000000;
constexpr std::uint64_t kEightDigitNumbers = 90000000;

// Eight-digit numbers counting up from 10 000 000, one a line, as
// `seq 10000000 N` writes them.
void putNumbers(Output& out, std::uint64_t count) {
  if (count > kEightDigitNumbers) throw std::runtime_error("at most 90000000 eight-digit numbers");
  for (std::uint64_t i = 0; i < count; ++i) putPadded(out, kFirstNumber + i, 8);
}

void writeNumbers(std::uint64_t count, const char* path) {
  Output out(path);
  putNumbers(out, count);
  out.close();
}

// Every clock time of a day, 00:00:00 to 23:59:59.
void putClockTimes(Output& out) {
  char time[] = "00:00:00\n";
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      for (int second = 0; second < 60; ++second) {
        time[0] = static_cast<char>('0' + hour / 10);
        time[1] = static_cast<char>('0' + hour % 10);
        time[3] = static_cast<char>('0' + minute / 10);
        time[4] = static_cast<char>('0' + minute % 10);
        time[6] = static_cast<char>('0' + second / 10);
        time[7] = static_cast<char>('0' + second % 10);
        out.put(std::string_view(time, 9));
      }
    }
  }
}

// Every minute of the leap year 2024, as 2024-01-15T10:17.
void putTimestamps(Output& out) {
  static constexpr std::array<int, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  char stamp[] = "2024-01-01T00:00\n";
  auto putTwo = [&stamp](int at, int value) {
    stamp[at] = static_cast<char>('0' + value / 10);
    stamp[at + 1] = static_cast<char>('0' + value % 10);
  };
  for (int month = 1; month <= 12; ++month) {
    putTwo(5, month);
    for (int day = 1; day <= kDaysInMonth[static_cast<std::size_t>(month - 1)]; ++day) {
      putTwo(8, day);
      for (int hour = 0; hour < 24; ++hour) {
        putTwo(11, hour);
        for (int minute = 0; minute < 60; ++minute) {
          putTwo(14, minute);
          out.put(std::string_view(stamp, 17));
        }
      }
    }
  }
}

constexpr std::uint64_t kStructuredNumbers = 1000000;
constexpr std::uint64_t kStructuredIds = 1000000;

// Tokens that differ only in their last bytes, one a line, in five runs:
// 1 000 000 eight-digit numbers, the 86 400 clock times of a day, the
// 527 040 minutes of 2024 as ISO timestamps, and ids 0 to 999 999
// zero-padded to 8 and then to 16 digits.
void writeStructured(const char* path) {
  Output out(path);
  putNumbers(out, kStructuredNumbers);
  putClockTimes(out);
  putTimestamps(out);
  for (std::uint64_t id = 0; id < kStructuredIds; ++id) putPadded(out, id, 8);
  for (std::uint64_t id = 0; id < kStructuredIds; ++id) putPadded(out, id, 16);
  out.close();
}

// ---------------------------------------------------------------- flood

// The program's string hash, written here from its definition so that the
// flood corpus does not depend on the code it is meant to test. All
// arithmetic wraps modulo 2^64.
std::uint64_t mixStep(std::uint64_t h, std::uint64_t v) {
  std::uint64_t r = h + v;
  r += r << 10;
  r ^= r >> 6;
  return r;
}

std::uint64_t finishStep(std::uint64_t h) {
  std::uint64_t r = h * 9;
  r ^= r >> 11;
  r *= 32769;
  return r;
}

// Eight-byte groups read little-endian, then the remaining bytes one by one.
std::uint64_t stringHash(std::string_view bytes) {
  std::uint64_t h = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t group = 0;
    for (std::size_t k = 0; k < 8; ++k) group |= std::uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
    h = mixStep(h, group);
  }
  for (; i < bytes.size(); ++i) h = mixStep(h, static_cast<unsigned char>(bytes[i]));
  return finishStep(h);
}

// The r with mixStep(r, 0) == mixed: undoes the shift-xor, then the
// multiplication by 1025 (odd, so invertible modulo 2^64).
std::uint64_t unmixStep(std::uint64_t mixed) {
  std::uint64_t r = mixed;
  for (int shift = 6; shift < 64; shift *= 2) r ^= r >> shift;
  std::uint64_t inverse = 1;  // Newton's iteration doubles the correct low bits each step
  for (int step = 0; step < 6; ++step) inverse *= 2 - 1025 * inverse;
  return r * inverse;
}

// Fails unless stringHash gives the hash's documented values.
void checkStringHash() {
  struct Case {
    std::string_view bytes;
    std::uint64_t code;
  };
  static constexpr std::array<Case, 6> kCases = {{
      {"", 0},
      {"a", 0x00000006CA2E9442ULL},
      {"abc", 0x006CF406B6071F5BULL},
      {"abcdefgh", 0x696118DA22857578ULL},
      {"hello world", 0xB69DFF18ED7EB699ULL},
      {"\xFF\x80", 0x000047A5234E280AULL},
  }};
  for (const Case& c : kCases) {
    if (stringHash(c.bytes) != c.code) throw std::runtime_error("the string hash does not give its documented values");
  }
  if (unmixStep(mixStep(0x123456789abcdefULL, 0)) != 0x123456789abcdefULL)
    throw std::runtime_error("unmixStep does not undo the mix step");
}

// Lowercase letters and digits: no whitespace, and lowercasing leaves them as they are.
constexpr std::string_view kFloodAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
// The word whose hash code every flood word shares (it is one of them).
constexpr std::string_view kFloodTarget = "0123456789abcdef";
constexpr std::size_t kFloodWordSize = 16;

std::array<bool, 256> floodBytes() {
  std::array<bool, 256> allowed{};
  for (const char c : kFloodAlphabet) allowed[static_cast<unsigned char>(c)] = true;
  return allowed;
}

std::uint64_t group(std::string_view bytes) {
  std::uint64_t value = 0;
  for (std::size_t k = 0; k < 8; ++k) value |= std::uint64_t{static_cast<unsigned char>(bytes[k])} << (8 * k);
  return value;
}

std::string groupBytes(std::uint64_t value) {
  std::string bytes(8, '\0');
  for (std::size_t k = 0; k < 8; ++k) bytes[k] = static_cast<char>(value >> (8 * k));
  return bytes;
}

// Finds first groups whose matching second group, second = needed - mixStep(0, first),
// is in the alphabet too, so that both mix steps end in the same state.
// Byte j of mixStep(0, first) depends only on bytes 0 to j + 1 of first
// (the multiplication carries upward and the shift pulls bits down by 6),
// and byte j of the difference only on bytes 0 to j of both terms, so the
// search fixes first's bytes from the lowest and drops a branch as soon as
// a byte of second falls outside the alphabet.
class FloodSearch {
 public:
  FloodSearch(std::uint64_t needed, std::uint64_t count) : needed_(needed), count_(count) {}

  std::vector<std::uint64_t> run() {
    extend(0, 0);
    return std::move(found_);
  }

 private:
  bool secondByteFits(std::uint64_t first, int byte) const {
    return allowed_[((needed_ - mixStep(0, first)) >> (8 * byte)) & 0xFF];
  }

  void extend(int byte, std::uint64_t first) {
    for (const char c : kFloodAlphabet) {
      if (found_.size() == count_) return;
      const std::uint64_t next = first | std::uint64_t{static_cast<unsigned char>(c)} << (8 * byte);
      if (byte >= 1 && !secondByteFits(next, byte - 1)) continue;
      if (byte < 7) {
        extend(byte + 1, next);
      } else if (secondByteFits(next, 7)) {
        found_.push_back(next);
      }
    }
  }

  std::array<bool, 256> allowed_ = floodBytes();
  std::uint64_t needed_;
  std::uint64_t count_;
  std::vector<std::uint64_t> found_;
};

// The bytes of the first group that need - mixStep(0, first) completes to
// a word of the hash code that needed leads to.
std::string floodWord(std::uint64_t needed, std::uint64_t first) {
  return groupBytes(first) + groupBytes(needed - mixStep(0, first));
}

// The mix state after its first group that a word of the same hash code as
// target must reach with its second.
std::uint64_t neededFor(std::string_view target) {
  return unmixStep(mixStep(mixStep(0, group(target)), group(target.substr(8))));
}

// Writes the words one a line, each checked to have its code, to stay in
// the alphabet and not to repeat.
void writeCheckedWords(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& neededAndFirsts,
                       const std::vector<std::uint64_t>& codes, const char* path) {
  const std::array<bool, 256> allowed = floodBytes();
  std::unordered_set<std::string> seen;
  seen.reserve(neededAndFirsts.size());
  Output out(path);
  for (std::size_t i = 0; i < neededAndFirsts.size(); ++i) {
    const std::string word = floodWord(neededAndFirsts[i].first, neededAndFirsts[i].second);
    if (stringHash(word) != codes[i]) throw std::runtime_error("a flood word has another hash code: " + word);
    if (!std::all_of(word.begin(), word.end(), [&](char c) { return allowed[static_cast<unsigned char>(c)]; }))
      throw std::runtime_error("a flood word leaves the alphabet: " + word);
    if (!seen.insert(word).second) throw std::runtime_error("a flood word repeats: " + word);
    out.put(word);
    out.put('\n');
  }
  out.close();
}

template <typename T>
void shuffle(std::vector<T>& items, Random& random) {
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random.below(static_cast<std::uint32_t>(i))]);
}

// COUNT distinct words of 16 lowercase letters and digits that all have
// the full hash code of kFloodTarget, in random order, one a line; each
// word is checked against the hash before it is written.
void writeFlood(std::uint64_t count, const char* path) {
  checkStringHash();
  const std::uint64_t code = stringHash(kFloodTarget);
  const std::uint64_t needed = neededFor(kFloodTarget);
  std::vector<std::uint64_t> firsts = FloodSearch(needed, count).run();
  if (firsts.size() < count)
    throw std::runtime_error("only " + std::to_string(firsts.size()) + " flood words exist");
  Random random(kFloodSeed);
  shuffle(firsts, random);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> words;
  for (const std::uint64_t first : firsts) words.emplace_back(needed, first);
  writeCheckedWords(words, std::vector<std::uint64_t>(words.size(), code), path);
}

constexpr std::uint64_t kWordsPerFloodCode = 1000;

// CODES times 1000 distinct words of 16 lowercase letters and digits: for
// each of CODES random words of that kind, 1000 that share its full hash
// code; all of them in random order, one a line, each checked against the
// hash before it is written.
void writeCodeFlood(std::uint64_t codeCount, const char* path) {
  checkStringHash();
  Random random(kCodeFloodSeed);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> words;
  std::vector<std::uint64_t> codeOf;
  std::unordered_set<std::uint64_t> codesSeen;
  std::string target(kFloodWordSize, '\0');
  while (codesSeen.size() < codeCount) {
    for (char& c : target) c = kFloodAlphabet[random.below(static_cast<std::uint32_t>(kFloodAlphabet.size()))];
    const std::uint64_t code = stringHash(target);
    if (!codesSeen.insert(code).second) continue;
    const std::uint64_t needed = neededFor(target);
    const std::vector<std::uint64_t> firsts = FloodSearch(needed, kWordsPerFloodCode).run();
    if (firsts.size() < kWordsPerFloodCode) {
      codesSeen.erase(code);
      continue;
    }
    for (const std::uint64_t first : firsts) words.emplace_back(needed, first);
  }
  // The codes of the words, kept beside them through the shuffle.
  std::vector<std::size_t> order(words.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  shuffle(order, random);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> shuffled;
  shuffled.reserve(words.size());
  for (const std::size_t i : order) {
    shuffled.push_back(words[i]);
    codeOf.push_back(stringHash(floodWord(words[i].first, words[i].second)));
  }
  writeCheckedWords(shuffled, codeOf, path);
}

// COUNT distinct random words of the flood words' size and alphabet, one a
// line: what the flood costs when the codes do not collide.
void writeFloodControl(std::uint64_t count, const char* path) {
  Random random(kControlSeed);
  std::unordered_set<std::string> seen;
  seen.reserve(count);
  Output out(path);
  std::string word(kFloodWordSize, '\0');
  while (seen.size() < count) {
    for (char& c : word) c = kFloodAlphabet[random.below(static_cast<std::uint32_t>(kFloodAlphabet.size()))];
    if (!seen.insert(word).second) continue;
    out.put(word);
    out.put('\n');
  }
  out.close();
}

std::uint64_t parseCount(const char* text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0' || value == 0) throw std::runtime_error(std::string("not a positive count: ") + text);
  return value;
}

int usage() {
  std::fputs(
      "usage: gen_corpus prose BYTES OUTFILE\n"
      "       gen_corpus distinct COUNT OUTFILE\n"
      "       gen_corpus nonascii BYTES OUTFILE WORDLIST...\n"
      "       gen_corpus structured OUTFILE\n"
      "       gen_corpus numbers COUNT OUTFILE\n"
      "       gen_corpus flood COUNT OUTFILE\n"
      "       gen_corpus codeflood CODES OUTFILE\n"
      "       gen_corpus floodcontrol COUNT OUTFILE\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string_view mode = argv[1];
  try {
    if (mode == "structured") {
      if (argc != 3) return usage();
      writeStructured(argv[2]);
      return 0;
    }
    if (argc < 4) return usage();
    const std::uint64_t amount = parseCount(argv[2]);
    if (mode == "prose" && argc == 4) {
      writeProse(amount, argv[3]);
    } else if (mode == "distinct" && argc == 4) {
      writeDistinct(amount, argv[3]);
    } else if (mode == "nonascii" && argc > 4) {
      writeNonAscii(amount, argv[3], std::vector<const char*>(argv + 4, argv + argc));
    } else if (mode == "numbers" && argc == 4) {
      writeNumbers(amount, argv[3]);
    } else if (mode == "flood" && argc == 4) {
      writeFlood(amount, argv[3]);
    } else if (mode == "codeflood" && argc == 4) {
      writeCodeFlood(amount, argv[3]);
    } else if (mode == "floodcontrol" && argc == 4) {
      writeFloodControl(amount, argv[3]);
    } else {
      return usage();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "gen_corpus: %s\n", error.what());
    return 1;
  }
  return 0;
}
