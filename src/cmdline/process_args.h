// The process arguments as the operating system delivered them, recorded by
// the process entry before anything else runs and never changed afterwards.
#pragma once

#include <cstdint>
#include <string>

namespace monowords::cmdline {

extern int32_t cmdCount;
extern char** cmdLine;

void recordProcessArgs(int argc, char** argv);

// The number of arguments after the program name: cmdCount - 1, so -1 for a
// process started with an empty argument vector.
int64_t paramCount();

// A copy of argument i (0 is the program name), up to its terminating NUL.
// An index outside 0 .. cmdCount - 1 raises IndexError.
std::string paramStr(int64_t i);

}  // namespace monowords::cmdline
