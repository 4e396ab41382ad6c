// How far the batch routines of the word phase may read from the start of a
// text they are given: they test and hash short texts in whole blocks, past
// their ends. The one who hands texts to them sees to the room.
#pragma once

#include <cstddef>

namespace monowords::runtime {

// A text handed to a batch routine is empty, or its bytes from its start up
// to this many are readable, whatever its length: a text at least this long
// has them by itself, a shorter one lies in a buffer with room after it.
// An empty text may lie anywhere and is never read.
inline constexpr size_t kReadAheadBytes = 32;

}  // namespace monowords::runtime
