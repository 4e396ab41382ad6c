// One of the routines of a family that the program picks from at run time
// (scans, hashes), with the name a failing test prints.
#pragma once

namespace monowords::testing {

template <typename Routine>
struct NamedRoutine {
  const char* name;
  Routine routine;
};

}  // namespace monowords::testing
