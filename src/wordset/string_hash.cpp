#include "wordset/string_hash.h"

#include "runtime/frames.h"

namespace monowords::wordset {

const runtime::FrameSite kHashSite{"hash", __FILE__};

HashCode hash(std::string_view s) {
  MW_FRAME("hash");
  MW_AT(); return hashInCallersFrame(s);
}

void hashEach(runtime::ReusedFrame& frame, HashEach batch, const std::string_view* words, size_t count,
              HashCode* codes) {
  runtime::ReusedFrameScope scope(frame);
  MW_AT_IN(scope); batch(words, count, codes);
}

}  // namespace monowords::wordset
