/*
 * Checks access to the process arguments at two levels. The first tests install a vector with
 * FakeProcessArgs and call paramCount and paramStr directly, catching the raised Failure to
 * compare its message. The later ones run a separate probe program, because an unhandled error
 * ends the process and its report can only be seen from outside.
 */
#include "cmdline/process_args.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cmdline/process_args_fixture.h"
#include "runtime/failure.h"
#include "support/run_process.h"

namespace monowords::cmdline {
namespace {

using runtime::Failure;

// Returns the message of the Failure that body raises, after checking its name. If nothing is
// raised, the test is marked failed and the empty message returned.
std::string indexErrorOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.name, "IndexError");
    return failure.msg;
  }
  ADD_FAILURE() << "nothing was raised";
  return {};
}

TEST(ProcessArgs, CountsAndCopiesTheArgumentsAfterTheProgramName) {
  FakeProcessArgs process({"prog", "-t:a b", "", "\xC3\xA9\t"});
  EXPECT_EQ(paramCount(), 3);
  EXPECT_EQ(paramStr(0), "prog");
  EXPECT_EQ(paramStr(1), "-t:a b");
  EXPECT_EQ(paramStr(2), "");
  EXPECT_EQ(paramStr(3), "\xC3\xA9\t");
}

// The count is the vector's size less the program name, so 0 - 1 gives -1 and not 0.
TEST(ProcessArgs, EmptyArgumentVectorCountsMinusOne) {
  FakeProcessArgs process({});
  EXPECT_EQ(paramCount(), -1);
}

// Index 0 is the program name, so three entries allow 0 to 2. An empty vector has no valid range
// to print and gets a message of its own.
TEST(ProcessArgs, IndexOutsideTheVectorRaisesIndexError) {
  {
    FakeProcessArgs process({"prog", "a", "b"});
    EXPECT_EQ(indexErrorOf([] { paramStr(3); }), "index 3 not in 0 .. 2");
    EXPECT_EQ(indexErrorOf([] { paramStr(-1); }), "index -1 not in 0 .. 2");
  }
  {
    FakeProcessArgs process({"prog"});
    EXPECT_EQ(indexErrorOf([] { paramStr(1); }), "index 1 not in 0 .. 0");
  }
  {
    FakeProcessArgs process({});
    EXPECT_EQ(indexErrorOf([] { paramStr(0); }), "index out of bounds, the container is empty");
  }
}

TEST(ProcessArgs, ArgumentsArriveAsDelivered) {
  auto result = testing::runProcess({testing::testProgram("param_probe"), "2", " 'a b' \"c\" "});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, " 'a b' \"c\" \n");
  EXPECT_EQ(result.err, "");
}

// The report ends the process: a trace that names paramStr, the message and
// the kind, status 1, nothing on standard output.
TEST(ProcessArgs, IndexErrorIsReportedAndEndsTheRun) {
  struct Case {
    std::vector<std::string> args;
    std::string lastLine;
  };
  // The upper bound counts the probe's own arguments: "5" and "x" make it 2, "-1" alone makes it
  // 1.
  const Case kCases[] = {
      {{"5", "x"}, "Error: unhandled exception: index 5 not in 0 .. 2 [IndexError]\n"},
      {{"-1"}, "Error: unhandled exception: index -1 not in 0 .. 1 [IndexError]\n"},
      {{"empty"},
       "Error: unhandled exception: index out of bounds, the container is empty [IndexError]\n"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> argv{testing::testProgram("param_probe")};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    auto result = testing::runProcess(argv);
    EXPECT_EQ(result.exitStatus, 1) << c.lastLine;
    EXPECT_EQ(result.out, "") << c.lastLine;
    ASSERT_GE(result.err.size(), c.lastLine.size()) << result.err;
    EXPECT_EQ(result.err.substr(result.err.size() - c.lastLine.size()), c.lastLine);
    // The first and the last match coincide only if the text occurs once.
    EXPECT_EQ(result.err.find("Error:"), result.err.rfind("Error:")) << "one report";
    EXPECT_NE(result.err.find("tests/programs/param_probe.cpp("), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("src/cmdline/process_args.cpp("), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(" paramStr\n"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace monowords::cmdline
