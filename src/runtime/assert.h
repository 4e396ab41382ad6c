// Assertions whose failure ends the run with an AssertionError report naming
// the source position and the failed condition.
#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

namespace monowords::runtime {

[[noreturn]] void failedAssertImpl(std::string_view message);
[[noreturn]] void raiseAssert(std::string_view message);

// Builds "file(line, column) `condition` explanation" and fails with it.
[[noreturn]] void failAssertion(const std::source_location& where, std::string_view condition,
                                std::string_view explanation);

}  // namespace monowords::runtime

#define MW_ASSERT_MSG(condition, explanation)                                                   \
  do {                                                                                          \
    if (!(condition)) [[unlikely]]                                                              \
      ::monowords::runtime::failAssertion(std::source_location::current(), #condition,           \
                                          explanation);                                         \
  } while (0)

#define MW_ASSERT(condition) MW_ASSERT_MSG(condition, "")
