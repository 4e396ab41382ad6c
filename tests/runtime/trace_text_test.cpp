#include <algorithm>
#include "runtime/trace_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace monowords::runtime {
namespace {

struct StringSink {
  std::string text;
  void append(const char* data, size_t size) { text.append(data, size); }
};

TEST(TraceEntry, PadsTheProcedureNameToColumn26WithAtLeastOneBlank) {
  struct Case {
    const char* filename;
    int64_t line;
    std::string expected;
  };
  const Case kCases[] = {
      // 8 characters of file part: 17 blanks.
      {"a.cpp", 7, "a.cpp(7)" + std::string(17, ' ') + "proc\n"},
      // Line 0 is not shown.
      {"a.cpp", 0, "a.cpp" + std::string(20, ' ') + "proc\n"},
      // Negative lines are not shown either.
      {"a.cpp", -3, "a.cpp" + std::string(20, ' ') + "proc\n"},
      // 24 characters: one blank, and the name still starts in column 26.
      {"src/runtime/abcdefgh.cpp", 0, "src/runtime/abcdefgh.cpp proc\n"},
      // Exactly 25 characters: at least one blank.
      {"src/runtime/abcdefg.c", 41, "src/runtime/abcdefg.c(41) proc\n"},
      // Longer than 25: exactly one blank.
      {"src/runtime/read_file.cpp", 141, "src/runtime/read_file.cpp(141) proc\n"},
      {"", 0, std::string(25, ' ') + "proc\n"},
  };
  for (const Case& c : kCases) {
    StringSink sink;
    appendTraceEntry(sink, c.filename, c.line, "proc");
    EXPECT_EQ(sink.text, c.expected) << c.filename << " line " << c.line;
  }
}

TEST(TraceEntry, NameStartsInColumn26BelowTheRule) {
  StringSink sink;
  appendTraceEntry(sink, "src/x.cpp", 123456, "main");
  EXPECT_EQ(sink.text.find("main"), kProcnameColumn - 1);
}

std::string procName(int i) {
  std::string name = "p";
  name += std::to_string(i);
  return name;
}

// A chain of count frames; frame i (oldest first) is named "p<i>" at line i + 1.
class FakeChain {
 public:
  explicit FakeChain(int count) : names_(count), sites_(count), frames_(count) {
    for (int i = 0; i < count; ++i) {
      names_[i] = procName(i);
      sites_[i] = {names_[i].c_str(), "f.cpp"};
      frames_[i] = {i == 0 ? nullptr : &frames_[i - 1], &sites_[i], i + 1};
    }
  }
  const Frame* head() const { return frames_.empty() ? nullptr : &frames_.back(); }

 private:
  std::vector<std::string> names_;
  std::vector<FrameSite> sites_;
  std::vector<Frame> frames_;
};

std::string entryFor(int i) {
  StringSink sink;
  appendTraceEntry(sink, "f.cpp", i + 1, procName(i).c_str());
  return sink.text;
}

std::string expectedLiveTrace(int count) {
  if (count == 0) return "No stack traceback available\n";
  std::string text = "Traceback (most recent call last)\n";
  if (count <= 128) {
    for (int i = 0; i < count; ++i) text += entryFor(i);
    return text;
  }
  for (int i = 0; i < 31; ++i) text += entryFor(i);
  text += "(";
  text += std::to_string(count - 127);
  text += " calls omitted) ...\n";
  for (int i = count - 96; i < count; ++i) text += entryFor(i);
  return text;
}

TEST(LiveTrace, ShowsAllFramesUpTo128AndAbridgesBeyond) {
  for (int count : {0, 1, 2, 127, 128, 129, 130, 200, 5000}) {
    FakeChain chain(count);
    StringSink sink;
    appendLiveTrace(sink, chain.head());
    EXPECT_EQ(sink.text, expectedLiveTrace(count)) << count << " frames";
  }
}

TEST(LiveTrace, OmissionLineCountsTheLeftOutCalls) {
  FakeChain chain(129);
  StringSink sink;
  appendLiveTrace(sink, chain.head());
  EXPECT_NE(sink.text.find("\n(2 calls omitted) ...\n"), std::string::npos);
  // One header, 31 + 96 frame lines and the omission line.
  EXPECT_EQ(std::count(sink.text.begin(), sink.text.end(), '\n'), 1 + 128);
}

}  // namespace
}  // namespace monowords::runtime
