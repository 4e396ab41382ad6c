// A frame records the line after its MW_LINE() as the line of the statement
// that follows, so that statement must begin right there: not after a blank
// line, a comment or the end of a block.
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_process.h"

namespace monowords::testing {
namespace {

namespace fs = std::filesystem;

std::string trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos ? "" : line.substr(first);
}

TEST(FrameLines, EveryLineMarkIsFollowedByItsStatement) {
  int marks = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sourcePath("src"))) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::istringstream source(fileContents(entry.path().string()));
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
      if (trimmed(line) != "MW_LINE();") continue;
      ++marks;
      std::string next;
      std::getline(source, next);
      const std::string statement = trimmed(next);
      EXPECT_FALSE(statement.empty() || statement.starts_with("//") || statement.starts_with("}"))
          << entry.path().string() << ":" << number << " is followed by: " << next;
      ++number;
    }
  }
  EXPECT_GT(marks, 0) << "no line marks found under " << sourcePath("src");
}

}  // namespace
}  // namespace monowords::testing
