/*
 * Holds the frame chain's start, null before any dynamic initialiser runs.
 */
#include "runtime/frames.h"

namespace monowords::runtime {

const Frame* frameHead = nullptr;

}  // namespace monowords::runtime
