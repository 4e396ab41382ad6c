/*
 * Picks the run's single reporter with one atomic flag that is never cleared.
 */
#include "runtime/report_guard.h"

#include <atomic>

namespace monowords::runtime {
namespace {

std::atomic_flag reportTaken = ATOMIC_FLAG_INIT;

}  // namespace

bool takeReport() noexcept { return !reportTaken.test_and_set(); }

}  // namespace monowords::runtime
