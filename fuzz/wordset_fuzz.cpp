// The word set on any sequence of words: after every insertion its capacity
// and count equal those of the plain reference model, at the end every word
// sits in the model's slot, and lookups find exactly the words added.
//
// Input: byte 0 picks the initial capacity (a power of two from 1 to 64)
// with its low three bits; its bit 0x40 adds the words in batches with
// inclKnown, as the word phase does, instead of one incl each; its top bit
// turns every word into a 16-byte word of one shared code (the piece,
// padded, as the first 8-byte group, and a second group that brings the
// hash to the state held in bytes 2 to 9, which then start the words).
// Byte 1 is the byte at which the rest is cut into words.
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
#include "wordset/words_of_one_code.h"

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

// A 16-byte word of the shared code for the piece.
std::string wordOfOneCode(std::string_view piece, uint64_t state) {
  uint64_t first = 0;
  std::memcpy(&first, piece.data(), std::min<size_t>(piece.size(), 8));
  return ws::testing::wordOfState(first, state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int64_t initialSize = int64_t{1} << (data[0] % 8 % 7);
  const bool inBatches = (data[0] & 0x40) != 0;
  const bool oneCode = (data[0] & 0x80) != 0;
  const char cut = static_cast<char>(data[1]);
  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  uint64_t state = 0;
  if (oneCode) {
    if (rest.size() < 8) return 0;
    std::memcpy(&state, rest.data(), 8);
    rest.remove_prefix(8);
  }

  std::vector<std::string> words;
  for (size_t start = 0;;) {
    const size_t end = std::min(rest.find(cut, start), rest.size());
    const std::string_view piece = rest.substr(start, end - start);
    words.push_back(oneCode ? wordOfOneCode(piece, state) : std::string(piece));
    if (end == rest.size()) break;
    start = end + 1;
  }

  ws::HashSet set = ws::initHashSet(initialSize);
  ws::testing::ReferenceSet model(initialSize);
  std::set<std::string, std::less<>> added;
  // Batches of a length taken from the cut byte, so that growth falls
  // anywhere in one.
  const size_t batch = inBatches ? 1 + static_cast<unsigned char>(cut) % 61 : 1;
  for (size_t first = 0; first < words.size(); first += batch) {
    const size_t end = std::min(words.size(), first + batch);
    if (inBatches) {
      std::vector<ws::KnownWord> known;
      for (size_t i = first; i < end; ++i) known.push_back({words[i], ws::storedCodeOf(words[i])});
      ws::inclKnown(set, known);
    } else {
      ws::incl(set, words[first]);
    }
    for (size_t i = first; i < end; ++i) {
      model.add(words[i]);
      added.emplace(words[i]);
    }
    checkSameSize(set, model);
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
