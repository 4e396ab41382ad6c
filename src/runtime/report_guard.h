// The one report of a failed run. Whatever ends the run (an unhandled
// failure, exhausted memory, a fatal signal, a start the system refuses),
// the report that begins first is the only one: it is written whole, and
// whatever would report after it (a signal that arrives while it is
// written, memory that runs out while the process ends) finds the report
// taken and writes nothing.
#pragma once

namespace monowords::runtime {

// Takes the right to write the run's report; true for the first caller
// only. Lock-free, so a signal handler can take it too.
bool takeReport() noexcept;

}  // namespace monowords::runtime
