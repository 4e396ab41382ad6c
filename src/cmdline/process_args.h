// The process arguments as the operating system delivered them, recorded by
// the process entry before anything else runs and never changed afterwards.
#pragma once

#include <cstdint>

namespace monowords::cmdline {

extern int32_t cmdCount;
extern char** cmdLine;

void recordProcessArgs(int argc, char** argv);

}  // namespace monowords::cmdline
