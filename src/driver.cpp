#include "driver.h"

#include "runtime/frames.h"

namespace monowords {

void main() {
  MW_FRAME("main");
  MW_LINE();
}

}  // namespace monowords
