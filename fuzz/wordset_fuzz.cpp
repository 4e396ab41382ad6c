// The word set on any sequence of words: after every insertion its capacity
// and count equal those of the plain reference model, at the end every word
// sits in the model's slot, and lookups find exactly the words added.
//
// Input: byte 0 picks the initial capacity (a power of two from 1 to 64)
// and, with its top bit set, turns every word into a 16-byte word of one
// shared code (the piece, padded, as the first 8-byte group, and a second
// group that brings the hash to the same state); byte 1 is the byte at which
// the rest is cut into words.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "wordset/reference_set.h"
#include "wordset/word_set.h"

namespace {

using monowords::fuzzing::fuzzCheck;
namespace ws = monowords::wordset;

void checkSameSize(const ws::HashSet& set, const ws::testing::ReferenceSet& model) {
  fuzzCheck(set.data.size() == model.capacity(), "the capacity differs from the model");
  fuzzCheck(set.counter == model.count(), "the word count differs from the model");
}

void checkSameSlots(const ws::HashSet& set, const ws::testing::ReferenceSet& model) {
  checkSameSize(set, model);
  const auto expected = model.slots();
  size_t next = 0;
  for (int64_t i = 0; i < set.data.size(); ++i) {
    if (!ws::isFilled(set.data[i].code)) continue;
    fuzzCheck(next < expected.size(), "a slot is filled that the model leaves empty");
    fuzzCheck(expected[next].first == i, "a word sits in another slot than in the model");
    fuzzCheck(set.data[i].word.view() == expected[next].second, "a slot holds another word");
    ++next;
  }
  fuzzCheck(next == expected.size(), "a slot is empty that the model fills");
}

// A 16-byte word whose hash is the same for every piece: the first group
// holds the piece's first 8 bytes, and the second undoes the mix step, whose
// r = h + v, r += r << 10, r ^= r >> 6 can be undone for v.
std::string wordOfOneCode(std::string_view piece) {
  constexpr uint64_t kState = 0x0123456789ABCDEF;
  uint64_t unshifted = kState;
  for (int pass = 0; pass < 11; ++pass) unshifted = kState ^ (unshifted >> 6);
  uint64_t inverseOf1025 = 1025;
  for (int step = 0; step < 6; ++step) inverseOf1025 *= 2 - 1025 * inverseOf1025;
  uint64_t first = 0;
  std::memcpy(&first, piece.data(), std::min<size_t>(piece.size(), 8));
  const uint64_t second = unshifted * inverseOf1025 - ws::hashMix(0, first);
  std::string word(16, '\0');
  std::memcpy(word.data(), &first, 8);
  std::memcpy(word.data() + 8, &second, 8);
  return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int64_t initialSize = int64_t{1} << (data[0] % 7);
  const bool oneCode = (data[0] & 0x80) != 0;
  const char cut = static_cast<char>(data[1]);
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);

  ws::HashSet set = ws::initHashSet(initialSize);
  ws::testing::ReferenceSet model(initialSize);
  std::set<std::string, std::less<>> added;
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(rest.find(cut, start), rest.size());
    const std::string_view piece = rest.substr(start, end - start);
    const std::string word = oneCode ? wordOfOneCode(piece) : std::string(piece);
    ws::incl(set, word);
    model.add(word);
    added.emplace(word);
    checkSameSize(set, model);
    if (end == rest.size()) break;
    start = end + 1;
  }
  checkSameSlots(set, model);

  ws::HashCode code;
  for (const std::string& word : added) {
    fuzzCheck(ws::rawGet(set, word, code) >= 0, "an added word is not found");
    // The word with one more byte may or may not have been added as well.
    const std::string longer = word + cut;
    fuzzCheck((ws::rawGet(set, longer, code) >= 0) == added.contains(longer),
              "a lookup disagrees with the words added");
    fuzzCheck(ws::rawGet(set, longer, code) == model.lookUp(longer), "a lookup stops elsewhere than the model's");
  }
  return 0;
}
