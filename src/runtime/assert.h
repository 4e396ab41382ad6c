// Assertions whose failure ends the run with an AssertionError report naming
// the source position and the failed condition.
#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

namespace monowords::runtime {

[[noreturn]] void failedAssertImpl(std::string_view message);
[[noreturn]] void raiseAssert(std::string_view message);

// Where an assertion stands.
struct SourcePosition {
  const char* file;
  uint32_t line;
  uint32_t column;
};

// Builds "file(line, column) `condition` explanation" and fails with it.
[[noreturn]] void failAssertion(const SourcePosition& where, std::string_view condition,
                                std::string_view explanation);

}  // namespace monowords::runtime

// std::source_location over the GNU library needs a built-in that clang 14
// lacks; clang's own position built-ins give the same file, line and column.
#if defined(__clang__) && !__has_builtin(__builtin_source_location)
#define MW_SOURCE_POSITION() \
  (::monowords::runtime::SourcePosition{__builtin_FILE(), __builtin_LINE(), __builtin_COLUMN()})
#else
#define MW_SOURCE_POSITION()                                                                 \
  (::monowords::runtime::SourcePosition{std::source_location::current().file_name(),         \
                                        std::source_location::current().line(),              \
                                        std::source_location::current().column()})
#endif

#define MW_ASSERT_MSG(condition, explanation)                                                   \
  do {                                                                                          \
    if (!(condition)) [[unlikely]]                                                              \
      ::monowords::runtime::failAssertion(MW_SOURCE_POSITION(), #condition, explanation);       \
  } while (0)

#define MW_ASSERT(condition) MW_ASSERT_MSG(condition, "")
