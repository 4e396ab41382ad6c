/*
 * Both functions enter the hash frame once and leave the mixing to code that runs inside it.
 */
#include "wordset/string_hash.h"

#include "runtime/frames.h"

namespace monowords::wordset {

HashCode hash(std::string_view s) {
  MW_FRAME("hash");
  MW_AT(); return hashInCallersFrame(s);
}

void hashEach(HashEach batch, const std::string_view* words, size_t count, HashCode* codes) {
  MW_FRAME("hash");
  MW_AT(); batch(words, count, codes);
}

}  // namespace monowords::wordset
