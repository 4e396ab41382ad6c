// The word set, fed as the word phase feeds it (inclKnown, in batches, the
// codes known), against std::unordered_set<std::string> on the same words:
// 10 million distinct short words, 20 million words drawn from 100 thousand
// distinct ones, 4 million eight-digit numbers (whose codes share their low
// bits, so they fill long runs of slots), and 200 thousand words of 16 bytes
// that all have one code. Time covers the insertions only; peak_MiB is the
// growth of the peak resident memory while one set is built, measured in a
// child process so that neither set nor the other runs disturb it.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/split.h"
#include "wordset/word_set.h"
#include "wordset/words_of_one_code.h"

namespace {

using monowords::wordset::HashSet;
using monowords::wordset::KnownWord;

// The words for one run, as views into one text.
struct Words {
  std::string text;
  std::vector<std::string_view> views;
};

// Distinct words for distinct numbers: bijective base 26 over a-z.
void appendWordFor(std::string& text, uint64_t number) {
  char letters[16];
  int length = 0;
  for (uint64_t n = number + 1; n > 0; n = (n - 1) / 26) letters[length++] = static_cast<char>('a' + (n - 1) % 26);
  text.append(letters, static_cast<size_t>(length));
}

// Five- and six-letter words: the numbers skip the 475254 shorter ones.
constexpr uint64_t kFirstFiveLetterWord = 26 + 676 + 17576 + 456976;

Words makeWords(const std::vector<uint64_t>& numbers) {
  Words words;
  words.text.reserve(numbers.size() * 7);
  std::vector<size_t> ends;
  ends.reserve(numbers.size());
  for (uint64_t number : numbers) {
    appendWordFor(words.text, kFirstFiveLetterWord + number);
    ends.push_back(words.text.size());
  }
  words.views.reserve(numbers.size());
  size_t start = 0;
  for (size_t end : ends) {
    words.views.emplace_back(words.text.data() + start, end - start);
    start = end;
  }
  return words;
}

// 10 million distinct words in a scrambled order (the multiplier is prime to 10^7).
const Words& distinctWords() {
  static const Words words = [] {
    constexpr uint64_t kCount = 10'000'000;
    std::vector<uint64_t> numbers(kCount);
    for (uint64_t k = 0; k < kCount; ++k) numbers[k] = k * 2654435761u % kCount;
    return makeWords(numbers);
  }();
  return words;
}

// 20 million draws from 100 thousand distinct words.
const Words& repeatedWords() {
  static const Words words = [] {
    std::mt19937_64 random(7);
    std::vector<uint64_t> numbers(20'000'000);
    for (uint64_t& number : numbers) number = random() % 100'000;
    return makeWords(numbers);
  }();
  return words;
}

// 10000000 to 13999999.
const Words& eightDigitNumbers() {
  static const Words words = [] {
    constexpr int kCount = 4'000'000;
    Words words;
    for (int n = 0; n < kCount; ++n) words.text += std::to_string(10'000'000 + n);
    for (int n = 0; n < kCount; ++n) words.views.emplace_back(words.text.data() + 8 * n, 8);
    return words;
  }();
  return words;
}

// Words of 16 bytes that all have one code.
const Words& wordsOfOneCode() {
  static const Words words = [] {
    constexpr size_t kCount = 200'000;
    Words words;
    for (size_t n = 0; n < kCount; ++n) {
      words.text += monowords::wordset::testing::wordOfState(0x6161616161616161 + n, 0x0123456789ABCDEF);
    }
    for (size_t n = 0; n < kCount; ++n) words.views.emplace_back(words.text.data() + 16 * n, 16);
    return words;
  }();
  return words;
}

// The words with the codes the set stores, hashed beforehand, in batches of
// the size the word phase hands the set.
std::vector<KnownWord> knownWordsOf(const Words& words) {
  std::vector<KnownWord> known;
  known.reserve(words.views.size());
  for (std::string_view word : words.views) known.push_back({word, monowords::wordset::storedCodeOf(word)});
  return known;
}

int64_t buildWordSet(const std::vector<KnownWord>& known) {
  constexpr size_t kBatch = monowords::text::WindowedSplit::kMaxTokens;
  HashSet set = monowords::wordset::initHashSet(64);
  for (size_t first = 0; first < known.size(); first += kBatch) {
    monowords::wordset::inclKnown(set, std::span(known).subspan(first, std::min(kBatch, known.size() - first)));
  }
  return set.counter;
}

int64_t buildUnorderedSet(const std::vector<KnownWord>& known) {
  std::unordered_set<std::string> set;
  for (const KnownWord& word : known) set.insert(std::string(word.word));
  return static_cast<int64_t>(set.size());
}

int64_t statusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(std::strlen(field)));
  }
  return -1;
}

// Peak resident memory added by build, in MiB, or -1 when it cannot be measured.
double peakMiBOf(int64_t (*build)(const std::vector<KnownWord>&), const std::vector<KnownWord>& words) {
  malloc_trim(0);  // memory freed by earlier runs must not be reused already resident
  int channel[2];
  if (pipe(channel) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    int64_t growth = -1;
    // Writing 5 resets the peak to the current resident size.
    if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
      bool reset = std::fputs("5", clear) >= 0;
      reset = std::fclose(clear) == 0 && reset;
      if (reset) {
        int64_t before = statusKiB("VmHWM:");
        benchmark::DoNotOptimize(build(words));
        growth = statusKiB("VmHWM:") - before;
      }
    }
    ssize_t ignored = write(channel[1], &growth, sizeof growth);
    (void)ignored;
    _exit(0);
  }
  close(channel[1]);
  int64_t growth = -1;
  if (read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
  close(channel[0]);
  waitpid(child, nullptr, 0);
  return growth < 0 ? -1 : static_cast<double>(growth) / 1024;
}

void runInsertions(benchmark::State& state, int64_t (*build)(const std::vector<KnownWord>&), const Words& text) {
  const std::vector<KnownWord> words = knownWordsOf(text);
  state.counters["peak_MiB"] = peakMiBOf(build, words);
  int64_t distinct = 0;
  for (auto _ : state) distinct = build(words);
  state.counters["distinct"] = static_cast<double>(distinct);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
}

void BM_WordSetDistinct10M(benchmark::State& state) { runInsertions(state, buildWordSet, distinctWords()); }
void BM_UnorderedSetDistinct10M(benchmark::State& state) {
  runInsertions(state, buildUnorderedSet, distinctWords());
}
void BM_WordSetRepeated20M(benchmark::State& state) { runInsertions(state, buildWordSet, repeatedWords()); }
void BM_UnorderedSetRepeated20M(benchmark::State& state) {
  runInsertions(state, buildUnorderedSet, repeatedWords());
}

void BM_WordSetNumbers4M(benchmark::State& state) { runInsertions(state, buildWordSet, eightDigitNumbers()); }
void BM_UnorderedSetNumbers4M(benchmark::State& state) {
  runInsertions(state, buildUnorderedSet, eightDigitNumbers());
}
void BM_WordSetOneCode200K(benchmark::State& state) { runInsertions(state, buildWordSet, wordsOfOneCode()); }
void BM_UnorderedSetOneCode200K(benchmark::State& state) {
  runInsertions(state, buildUnorderedSet, wordsOfOneCode());
}

BENCHMARK(BM_WordSetDistinct10M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnorderedSetDistinct10M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WordSetRepeated20M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnorderedSetRepeated20M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WordSetNumbers4M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnorderedSetNumbers4M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WordSetOneCode200K)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnorderedSetOneCode200K)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
