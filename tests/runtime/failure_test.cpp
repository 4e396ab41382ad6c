#include <functional>
#include "runtime/failure.h"

#include <gtest/gtest.h>

#include "support/failure_of.h"

#include <limits>
#include <memory>

#include "runtime/checked.h"
#include "runtime/decimal.h"
#include "runtime/frames.h"
#include "runtime/unhandled.h"

namespace monowords::runtime {
namespace {

using ::monowords::testing::failureOf;

TEST(Decimal, WritesSignedValues) {
  struct Case {
    int64_t value;
    const char* text;
  };
  const Case kCases[] = {{0, "0"},
                         {7, "7"},
                         {-1, "-1"},
                         {1234567890, "1234567890"},
                         {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
                         {std::numeric_limits<int64_t>::min(), "-9223372036854775808"}};
  for (const Case& c : kCases) EXPECT_EQ(Decimal(c.value).view(), c.text);
}

void innermost() {
  MW_FRAME("innermost");
  MW_AT(); raiseOverflow();
}

void outer() {
  MW_FRAME("outer");
  MW_AT(); innermost();
}

TEST(Failure, TraceIsCapturedAtTheRaiseOldestFirst) {
  Failure failure = failureOf(outer);
  ASSERT_EQ(failure.trace.size(), 3u);
  EXPECT_STREQ(failure.trace[0].procname, "outer");
  EXPECT_STREQ(failure.trace[1].procname, "innermost");
  EXPECT_STREQ(failure.trace[2].procname, "sysFatal");
  EXPECT_STREQ(failure.trace[0].filename, "tests/runtime/failure_test.cpp");
  EXPECT_STREQ(failure.trace[2].filename, "src/runtime/failure.cpp");
  EXPECT_GT(failure.trace[0].line, 0);
  EXPECT_LT(failure.trace[1].line - failure.trace[0].line, 0) << "innermost is defined above outer";
  // The frames are gone once the failure has passed them.
  EXPECT_EQ(frameHead, nullptr);
}

// A procedure's frame links to whichever frame is the head when it is
// entered, so the same procedure run under two callers, or many times under
// one, shows each time under the caller that runs it, at line 0 until its
// first statement, and is gone again afterwards, also when a failure passes.
TEST(FrameScope, LinksToTheHeadItIsEnteredUnder) {
  static constexpr FrameSite kSite{"piece", "piece.cpp"};
  auto piece = [](int64_t line) {
    FrameScope scope(kSite);
    EXPECT_STREQ(frameHead->site->procname, "piece");
    EXPECT_EQ(frameHead->line, 0);
    scope.setLine(line);
    return frameHead->previous;
  };
  MW_FRAME("caller");
  const Frame* caller = frameHead;
  for (int64_t run = 1; run <= 3; ++run) EXPECT_EQ(piece(10 * run), caller) << "run " << run;
  {
    MW_FRAME("other");
    EXPECT_EQ(piece(5), frameHead);
  }
  EXPECT_EQ(frameHead, caller);
  Failure failure = failureOf([&] {
    FrameScope scope(kSite);
    MW_AT_IN(scope); raiseOverflow();
  });
  ASSERT_EQ(failure.trace.size(), 3u);
  EXPECT_STREQ(failure.trace[0].procname, "caller");
  EXPECT_STREQ(failure.trace[1].procname, "piece");
  EXPECT_STREQ(failure.trace[2].procname, "sysFatal");
  EXPECT_GT(failure.trace[1].line, 0);
  EXPECT_EQ(frameHead, caller);
}

// A kept frame is entered by every run as a fresh one is: on top of the
// frame that is the head then, whichever that is, at line 0 until the run
// sets it, and gone again afterwards, also when a failure passes it.
TEST(KeptFrame, EachRunEntersItAsAFreshOne) {
  static constexpr FrameSite kSite{"piece", "piece.cpp"};
  KeptFrame kept(kSite);
  auto piece = [&](int64_t line) {
    MW_FRAME_AS(kept, kSite);
    EXPECT_STREQ(frameHead->site->procname, "piece");
    EXPECT_EQ(frameHead->line, 0);
    MW_AT_IN(mwFrame_);
    EXPECT_GT(frameHead->line, 0);
    mwFrame_.setLine(line);
    return frameHead->previous;
  };
  MW_FRAME("caller");
  const Frame* caller = frameHead;
  for (int64_t run = 1; run <= 3; ++run) EXPECT_EQ(piece(10 * run), caller) << "run " << run;
  {
    MW_FRAME("other");
    EXPECT_EQ(piece(5), frameHead) << "a run under another caller links to that one";
  }
  EXPECT_EQ(piece(6), caller);
  EXPECT_EQ(frameHead, caller);
  Failure failure = failureOf([&] {
    MW_FRAME_AS(kept, kSite);
    MW_AT(); raiseOverflow();
  });
  ASSERT_EQ(failure.trace.size(), 3u);
  EXPECT_STREQ(failure.trace[1].procname, "piece");
  EXPECT_GT(failure.trace[1].line, 0);
  EXPECT_EQ(frameHead, caller);
}

// Chained frames make the same chain as fresh ones: each run of one is
// entered on top of the caller it was chained under, the frame that was the
// head when it was made or the chained frame of the procedure that runs it,
// at line 0 until the run sets it, and is gone again afterwards, also when a
// failure passes it.
TEST(ChainedFrame, EachRunEntersItUnderItsCaller) {
  static constexpr FrameSite kOuterSite{"outerPiece", "outer_piece.cpp"};
  static constexpr FrameSite kInnerSite{"innerPiece", "inner_piece.cpp"};
  MW_FRAME("caller");
  const Frame* caller = frameHead;
  ChainedFrame outerChained(kOuterSite);
  ChainedFrame innerChained(kInnerSite, outerChained);
  auto inner = [&](bool fail) {
    MW_FRAME_AS(innerChained, kInnerSite);
    EXPECT_STREQ(frameHead->site->procname, "innerPiece");
    EXPECT_EQ(frameHead->line, 0);
    MW_AT(); if (fail) raiseOverflow();
    EXPECT_GT(frameHead->line, 0);
    EXPECT_STREQ(frameHead->previous->site->procname, "outerPiece");
    EXPECT_EQ(frameHead->previous->previous, caller);
  };
  auto outerRun = [&](bool fail) {
    MW_FRAME_AS(outerChained, kOuterSite);
    EXPECT_EQ(frameHead->line, 0);
    EXPECT_EQ(frameHead->previous, caller);
    MW_AT(); inner(false);
    EXPECT_STREQ(frameHead->site->procname, "outerPiece");
    MW_AT(); inner(fail);
  };
  for (int run = 1; run <= 3; ++run) {
    outerRun(false);
    EXPECT_EQ(frameHead, caller) << "run " << run;
  }
  Failure failure = failureOf([&] { outerRun(true); });
  ASSERT_EQ(failure.trace.size(), 4u);
  EXPECT_STREQ(failure.trace[0].procname, "caller");
  EXPECT_STREQ(failure.trace[1].procname, "outerPiece");
  EXPECT_STREQ(failure.trace[2].procname, "innerPiece");
  EXPECT_STREQ(failure.trace[3].procname, "sysFatal");
  EXPECT_GT(failure.trace[1].line, 0);
  EXPECT_GT(failure.trace[2].line, 0);
  EXPECT_EQ(frameHead, caller);
}

// A held frame is the head for the whole row of runs, each recording its
// lines in it, and is gone once its holder is.
TEST(HeldFrame, StaysTheHeadForARowOfRuns) {
  static constexpr FrameSite kSite{"piece", "piece.cpp"};
  MW_FRAME("caller");
  const Frame* caller = frameHead;
  {
    HeldFrame held(kSite);
    const Frame* pieceFrame = frameHead;
    EXPECT_EQ(pieceFrame->previous, caller);
    for (int64_t run = 1; run <= 3; ++run) {
      MW_FRAME_AS(held, kSite);
      mwFrame_.setLine(10 * run);
      EXPECT_EQ(frameHead, pieceFrame);
      EXPECT_EQ(frameHead->line, 10 * run);
    }
    EXPECT_EQ(frameHead, pieceFrame);
  }
  EXPECT_EQ(frameHead, caller);
}

// Runs a procedure that enters its frame as policy says at the line of its
// first statement, twice, and a third time failing on that line: the frame
// shows the line from the moment it is the head, also after the run before
// left it at a later line, under the caller it is entered under, and the
// failure's trace holds the line.
template <typename Policy>
void expectEnteredAtItsFirstLine(Policy& policy, const FrameSite& site, const Frame* expectedCaller) {
  const Frame* caller = frameHead;
  int64_t firstLine = 0;
  auto piece = [&](bool fail) {
    MW_FRAME_AS_AT(policy, site); firstLine = __LINE__; EXPECT_EQ(frameHead->line, firstLine); if (fail) raiseOverflow();
    EXPECT_STREQ(frameHead->site->procname, site.procname);
    EXPECT_EQ(frameHead->previous, expectedCaller);
    MW_AT(); EXPECT_GT(frameHead->line, firstLine);
  };
  piece(false);
  piece(false);
  EXPECT_EQ(frameHead, caller);
  Failure failure = failureOf([&] { piece(true); });
  ASSERT_GE(failure.trace.size(), 2u);
  const TraceEntry& entry = failure.trace[failure.trace.size() - 2];
  EXPECT_STREQ(entry.procname, site.procname);
  EXPECT_EQ(entry.line, firstLine);
  EXPECT_EQ(frameHead, caller);
}

TEST(FrameScope, AFrameEnteredAtItsFirstLineShowsItFromTheStart) {
  static constexpr FrameSite kSite{"piece", "piece.cpp"};
  MW_FRAME("caller");
  const Frame* caller = frameHead;
  {
    SCOPED_TRACE("fresh");
    FreshFrame fresh;
    expectEnteredAtItsFirstLine(fresh, kSite, caller);
  }
  {
    SCOPED_TRACE("kept");
    KeptFrame kept(kSite);
    expectEnteredAtItsFirstLine(kept, kSite, caller);
  }
  {
    SCOPED_TRACE("chained");
    ChainedFrame chained(kSite);
    expectEnteredAtItsFirstLine(chained, kSite, caller);
  }
  {
    SCOPED_TRACE("held");
    HeldFrame held(kSite);
    expectEnteredAtItsFirstLine(held, kSite, caller);
  }
}

TEST(Failure, KeepsAnEarlierTraceWhenRaisedAgain) {
  Failure first = failureOf(outer);
  Failure again = failureOf([&] {
    MW_FRAME("elsewhere");
    raiseExceptionEx(first, "OtherError");
  });
  EXPECT_STREQ(again.name, "OverflowError");
  ASSERT_EQ(again.trace.size(), first.trace.size());
  EXPECT_STREQ(again.trace[0].procname, "outer");
}

TEST(Failure, OutsideEveryFrameOnlyTheRaisingProcedureIsTraced) {
  ASSERT_EQ(frameHead, nullptr);
  Failure failure = failureOf([] { raiseDivByZero(); });
  ASSERT_EQ(failure.trace.size(), 1u);
  EXPECT_STREQ(failure.trace[0].procname, "sysFatal");
  // A failure raised as it is, without frames of its own, keeps no trace.
  Failure bare = failureOf([] { raiseExceptionEx(Failure{nullptr, "m", {}}, "IOError"); });
  EXPECT_TRUE(bare.trace.empty());
}

#ifndef NDEBUG
// Leaving a frame that is not the innermost would cut the frames above it out
// of every later trace; a debug build stops there instead.
TEST(FrameDeathTest, LeavingAFrameOutOfOrderStopsADebugBuild) {
  static constexpr FrameSite kOuter{"outer", "outer.cpp"};
  static constexpr FrameSite kInner{"inner", "inner.cpp"};
  EXPECT_DEATH(
      {
        auto outer = std::make_unique<FrameScope>(kOuter);
        FrameScope inner(kInner);
        outer.reset();
      },
      "a frame is left out of order");
}

// A chained frame run under a caller other than its own would cut that
// caller out of the chain; a debug build stops there instead.
TEST(FrameDeathTest, AChainedFrameRunsOnlyUnderItsCaller) {
  static constexpr FrameSite kPiece{"piece", "piece.cpp"};
  static constexpr FrameSite kOther{"other", "other.cpp"};
  EXPECT_DEATH(
      {
        ChainedFrame chained(kPiece);
        FrameScope other(kOther);
        {
          MW_FRAME_AS(chained, kPiece);
          MW_AT();
        }
      },
      "a chained frame runs under another caller");
}

TEST(FrameDeathTest, AFrameKeptForOneProcedureCannotRunAnother) {
  static constexpr FrameSite kPiece{"piece", "piece.cpp"};
  static constexpr FrameSite kOther{"other", "other.cpp"};
  EXPECT_DEATH(
      {
        KeptFrame kept(kPiece);
        MW_FRAME_AS(kept, kOther);
        MW_AT();
      },
      "a kept frame runs another procedure");
  EXPECT_DEATH(
      {
        ChainedFrame chained(kPiece);
        MW_FRAME_AS(chained, kOther);
        MW_AT();
      },
      "a kept frame runs another procedure");
  EXPECT_DEATH(
      {
        HeldFrame held(kPiece);
        MW_FRAME_AS(held, kOther);
        MW_AT();
      },
      "a held frame runs another procedure");
}
#endif

TEST(Failure, KindsAndMessages) {
  struct Case {
    const char* what;
    std::function<void()> raise;
    const char* name;
    const char* msg;
  };
  const Case kCases[] = {
      {"index", [] { raiseIndexError2(7, 3); }, "IndexError", "index 7 not in 0 .. 3"},
      {"negative index", [] { raiseIndexError2(-2, 0); }, "IndexError", "index -2 not in 0 .. 0"},
      {"empty container", [] { raiseIndexError2(0, -1); }, "IndexError",
       "index out of bounds, the container is empty"},
      {"checkIndex", [] { checkIndex(4, 4); }, "IndexError", "index 4 not in 0 .. 3"},
      {"checkIndex empty", [] { checkIndex(0, 0); }, "IndexError",
       "index out of bounds, the container is empty"},
      {"range", [] { raiseRangeError(-5); }, "RangeError", "value out of range: -5"},
      {"narrow", [] { checkedNarrow<int32_t>(int64_t{1} << 31); }, "RangeError",
       "value out of range: 2147483648"},
      {"overflow", [] { raiseOverflow(); }, "OverflowError", "over- or underflow"},
      {"division", [] { raiseDivByZero(); }, "DivByZeroError", "division by zero"},
      {"sysFatal argument", [] { sysFatal("IOError", "cannot open: ", "a.txt"); }, "IOError",
       "cannot open: a.txt"},
  };
  for (const Case& c : kCases) {
    Failure failure = failureOf(c.raise);
    EXPECT_STREQ(failure.name, c.name) << c.what;
    EXPECT_EQ(failure.msg, c.msg) << c.what;
  }
}

TEST(CheckedArithmetic, RaisesExactlyWhenTheResultDoesNotFit) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    const char* what;
    std::function<int64_t()> compute;
    bool overflows;
    int64_t result;
  };
  const Case kCases[] = {
      {"add at max", [] { return checkedAdd(kMax - 1, 1); }, false, kMax},
      {"add past max", [] { return checkedAdd(kMax, 1); }, true, 0},
      {"add past min", [] { return checkedAdd(kMin, -1); }, true, 0},
      {"sub at min", [] { return checkedSub(kMin + 1, 1); }, false, kMin},
      {"sub past min", [] { return checkedSub(kMin, 1); }, true, 0},
      {"sub past max", [] { return checkedSub(0, kMin); }, true, 0},
      {"mul fits", [] { return checkedMul(int64_t{1} << 31, int64_t{1} << 31); }, false,
       int64_t{1} << 62},
      {"mul doubles past max", [] { return checkedMul(int64_t{1} << 62, 2); }, true, 0},
      {"mul min by -1", [] { return checkedMul(kMin, -1); }, true, 0},
      {"div min by -1", [] { return checkedDiv(kMin, -1); }, true, 0},
      {"div", [] { return checkedDiv(-7, 2); }, false, -3},
  };
  for (const Case& c : kCases) {
    if (c.overflows) {
      Failure failure = failureOf(c.compute);
      EXPECT_STREQ(failure.name, "OverflowError") << c.what;
    } else {
      EXPECT_EQ(c.compute(), c.result) << c.what;
    }
  }
}

TEST(UnhandledReport, TraceLinesThenTheErrorLine) {
  Failure failure{"IOError", "cannot open: a.txt",
                  {{"monowords", 12, "src/monowords.cpp"},
                   {"main", 30, "src/driver.cpp"},
                   {"readFile", 0, "src/runtime/read_file.cpp"}}};
  EXPECT_EQ(formatUnhandledReport(failure),
            "src/monowords.cpp(12)    monowords\n"
            "src/driver.cpp(30)       main\n"
            "src/runtime/read_file.cpp readFile\n"
            "Error: unhandled exception: cannot open: a.txt [IOError]\n");
}

TEST(UnhandledReport, AnEmptyTraceIsReplacedByTheLiveTrace) {
  Failure failure{"IOError", "", {}};
  EXPECT_EQ(formatUnhandledReport(failure),
            "No stack traceback available\n"
            "Error: unhandled exception:  [IOError]\n");
}

}  // namespace
}  // namespace monowords::runtime
