// Exhausted memory ends the run with exactly "out of memory" on standard
// error (no line feed, no trace) and exit status 1; when memory runs out
// while another report is written, that report stays the only one.
#pragma once

namespace monowords::runtime {

[[noreturn]] void raiseOutOfMem() noexcept;

// Makes every failed operator new end the run through raiseOutOfMem.
void installOutOfMemoryHandler();

}  // namespace monowords::runtime
