/*
 * Feeds argument vectors to the command line parser and compares what it reports with the expected
 * events. Most tests are tables: expectRows builds a parser per row over a fake process argument
 * vector, eventsOf calls next until cmdEnd and snapshots each event, and the exhausted parser must
 * then stay at cmdEnd. Other tests look at the parser's fields before the first call, at a command
 * line given as a string, at settings changed after construction and at parseWord alone. The last
 * one drives next over random arguments and checks progress and bounds instead of exact events.
 */
#include "cmdline/opt_parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "cmdline/process_args_fixture.h"

namespace monowords::cmdline {
namespace {

// A snapshot of what one call of next reported, needed because next overwrites kind, key and val
// in place. Equality covers all three fields, so an expected event without a value also asserts
// that val is empty.
struct Event {
  CmdKind kind;
  std::string key;
  std::string val;
  bool operator==(const Event&) const = default;
};

const char* kindName(CmdKind kind) {
  switch (kind) {
    case cmdEnd:
      return "cmdEnd";
    case cmdArgument:
      return "cmdArgument";
    case cmdLongOption:
      return "cmdLongOption";
    case cmdShortOption:
      return "cmdShortOption";
  }
  return "?";
}

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Event. PrintToString quotes and escapes the strings, which keeps empty values and control bytes
// visible in a failure.
void PrintTo(const Event& e, std::ostream* os) {
  *os << kindName(e.kind) << " (" << ::testing::PrintToString(e.key) << "; "
      << ::testing::PrintToString(e.val) << ")";
}

// An option without a value and one with an empty value give equal events: both "-t" and "-t:" are
// shortOpt("t").
Event shortOpt(std::string key, std::string val = "") { return {cmdShortOption, key, val}; }
Event longOpt(std::string key, std::string val = "") { return {cmdLongOption, key, val}; }
Event plain(std::string key) { return {cmdArgument, key, ""}; }

// With an empty shortNoVal a short option gets a value only through a separator, so "-tfile" is
// five options. Once the set has members, a short option outside it takes the rest of its
// argument: with "v", "-xfoo" is x with the value foo. longNoVal works likewise, but there the
// value is the next argument.
struct Settings {
  std::string shortNoVal;  // its bytes are the members
  std::vector<std::string> longNoVal;
  // Decides whether a long option whose separator ends its argument takes the next argument as
  // value. It does not touch the value an option outside longNoVal takes without a separator.
  bool allowWhitespaceAfterColon = true;
};

const Settings kMainSettings{};
const Settings kShortNoValV{"v", {}, true};
const Settings kLongNoValVerbose{"", {"verbose"}, true};
const Settings kNoWhitespaceAfterColon{"", {}, false};
const Settings kShortNoValVNoWhitespaceAfterColon{"v", {}, false};

ByteSet byteSetOf(const std::string& bytes) {
  ByteSet set;
  // The loop variable is unsigned because a signed char holding 0xC3 would convert to a huge index
  // instead of 195.
  for (unsigned char byte : bytes) set.set(byte);
  return set;
}

// Puts a program name in front, since entry 0 is not an argument. The fake process arguments are
// restored on return, so the parser has to own its copy of them by then.
OptParser parserOver(const std::vector<std::string>& args, const Settings& settings) {
  std::vector<std::string> argv{"monowords"};
  argv.insert(argv.end(), args.begin(), args.end());
  FakeProcessArgs process(argv);
  return initOptParser("", byteSetOf(settings.shortNoVal), settings.longNoVal,
                       settings.allowWhitespaceAfterColon);
}

// The events before the first cmdEnd; gives up after a bound that any
// terminating parse stays below.
std::vector<Event> eventsOf(OptParser& p) {
  std::vector<Event> events;
  for (int calls = 0; calls < 1000; ++calls) {
    next(p);
    if (p.kind == cmdEnd) return events;
    events.push_back({p.kind, p.key, p.val});
  }
  // The non-fatal form is needed here: the fatal macros return without a value and so compile only
  // in void functions.
  ADD_FAILURE() << "the parser never reached cmdEnd";
  return events;
}

struct Row {
  const char* what;
  std::vector<std::string> args;
  std::vector<Event> events;  // all of them before cmdEnd
  // Held by reference, so the settings must outlive the row. The constants above do, and a row
  // that names none gets kMainSettings.
  const Settings& settings = kMainSettings;
};

void expectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    OptParser p = parserOver(row.args, row.settings);
    EXPECT_EQ(p.kind, cmdEnd) << "a freshly built parser reports cmdEnd";
    EXPECT_EQ(eventsOf(p), row.events);
    // Exhausted: cmdEnd on every later call, key and val as the last event left them.
    Event last = row.events.empty() ? Event{cmdEnd, "", ""} : row.events.back();
    for (int again = 0; again < 3; ++again) {
      next(p);
      EXPECT_EQ(p.kind, cmdEnd);
      EXPECT_EQ(p.key, last.key);
      EXPECT_EQ(p.val, last.val);
    }
  }
}

// Each bracket pair in a title is one process argument: "[-t] [a.txt]" is two, "[-t a.txt]" is one
// with a blank inside. The same text can parse differently in the two forms, so the title and the
// vector beside it must agree.
TEST(OptParser, GrammarCases) {
  // A separator is ':' or '=', and blanks around it inside one argument are skipped, so "-t :
  // a.txt" gives t the value a.txt. Only the first separator counts: "--text:a:b" has the value
  // a:b. Directly after the hyphen a separator is an option character, which is why "-::x" is the
  // option ':' with the value x.
  expectRows({
      {"none", {}, {}},
      {"[-t] [a.txt]", {"-t", "a.txt"}, {shortOpt("t"), plain("a.txt")}},
      {"[-t:a.txt]", {"-t:a.txt"}, {shortOpt("t", "a.txt")}},
      {"[-t=a.txt]", {"-t=a.txt"}, {shortOpt("t", "a.txt")}},
      {"[-tfile]: one option per byte",
       {"-tfile"},
       {shortOpt("t"), shortOpt("f"), shortOpt("i"), shortOpt("l"), shortOpt("e")}},
      {"[-ab:c]", {"-ab:c"}, {shortOpt("a"), shortOpt("b", "c")}},
      {"[-t :a.txt]", {"-t :a.txt"}, {shortOpt("t", "a.txt")}},
      {"[-t : a.txt]", {"-t : a.txt"}, {shortOpt("t", "a.txt")}},
      {"[-t: a.txt]", {"-t: a.txt"}, {shortOpt("t", "a.txt")}},
      {"[-t a.txt]: the plain rest is the whole argument",
       {"-t a.txt"},
       {shortOpt("t"), plain("-t a.txt")}},
      {"[-t -x]", {"-t -x"}, {shortOpt("t"), shortOpt("x")}},
      {"[-t --text=a]", {"-t --text=a"}, {shortOpt("t"), longOpt("text", "a")}},
      {"[-:x]", {"-:x"}, {shortOpt(":"), shortOpt("x")}},
      {"[-::x]", {"-::x"}, {shortOpt(":", "x")}},
      {"[-é]: one option per byte", {"-\xC3\xA9"}, {shortOpt("\xC3"), shortOpt("\xA9")}},
      {"[-]", {"-"}, {shortOpt("")}},
      {"[--] [-t:a]: two hyphens do not end option parsing",
       {"--", "-t:a"},
       {longOpt(""), shortOpt("t", "a")}},
      {"[--text] [a.txt]", {"--text", "a.txt"}, {longOpt("text"), plain("a.txt")}},
      {"[--text:a.txt]", {"--text:a.txt"}, {longOpt("text", "a.txt")}},
      {"[--text=a.txt]", {"--text=a.txt"}, {longOpt("text", "a.txt")}},
      {"[--text:a:b]", {"--text:a:b"}, {longOpt("text", "a:b")}},
      {"[--text:] [a.txt]: both consumed", {"--text:", "a.txt"}, {longOpt("text", "a.txt")}},
      {"[--text: ] [a.txt]", {"--text: ", "a.txt"}, {longOpt("text", "a.txt")}},
      {"[--text:] [-x]: the next argument whole", {"--text:", "-x"}, {longOpt("text", "-x")}},
      {"[--text:] [  a.txt]: leading blanks kept",
       {"--text:", "  a.txt"},
       {longOpt("text", "  a.txt")}},
      {"[--text=] last", {"--text="}, {longOpt("text")}},
      {"[--text] [=] [a.txt]",
       {"--text", "=", "a.txt"},
       {longOpt("text"), plain("="), plain("a.txt")}},
      {"[--text = a.txt]", {"--text = a.txt"}, {longOpt("text", "a.txt")}},
      {"[--text foo]: the rest is ignored", {"--text foo"}, {longOpt("text")}},
      {"[--\"my key\"=v]", {"--\"my key\"=v"}, {longOpt("my key", "v")}},
      {"[ -t:a]", {" -t:a"}, {shortOpt("t", "a")}},
      {"[\\t-t:a]", {"\t-t:a"}, {shortOpt("t", "a")}},
      {"[  a.txt]", {"  a.txt"}, {plain("  a.txt")}},
      {"[\\n-t:a]: a line feed is not a blank", {"\n-t:a"}, {plain("\n-t:a")}},
      {"[]", {""}, {plain("")}},
      {"shortNoVal v: [-vxfoo]", {"-vxfoo"}, {shortOpt("v"), shortOpt("x", "foo")}, kShortNoValV},
      {"shortNoVal v: [-x=foo]", {"-x=foo"}, {shortOpt("x", "foo")}, kShortNoValV},
      {"longNoVal verbose: [--verbose] [a.txt]",
       {"--verbose", "a.txt"},
       {longOpt("verbose"), plain("a.txt")},
       kLongNoValVerbose},
      {"longNoVal verbose: [--out] [a.txt]",
       {"--out", "a.txt"},
       {longOpt("out", "a.txt")},
       kLongNoValVerbose},
      {"longNoVal verbose: [--out] [--verbose]",
       {"--out", "--verbose"},
       {longOpt("out", "--verbose")},
       kLongNoValVerbose},
      {"longNoVal verbose: [--out] last", {"--out"}, {longOpt("out")}, kLongNoValVerbose},
      {"allowWhitespaceAfterColon false: [--text:] [a.txt]",
       {"--text:", "a.txt"},
       {longOpt("text"), plain("a.txt")},
       kNoWhitespaceAfterColon},
  });
}

// Cases the grammar above leaves implicit, where faults would hide.
TEST(OptParser, ClustersBlanksAndQuotedNames) {
  // After a cluster, blanks followed by a hyphen start further options in the same argument,
  // blanks at its end finish it, and blanks before other text make the whole argument plain. So
  // "-ab c" gives a, b and then "-ab c" itself. In --"a"b=c the name stops at the closing quote;
  // the next byte is b and no separator, so the option has no value and the rest is dropped.
  expectRows({
      {"[-ab c]: a plain rest after a cluster",
       {"-ab c"},
       {shortOpt("a"), shortOpt("b"), plain("-ab c")}},
      {"[-a  -b  ]: blanks after the last option end the argument",
       {"-a  -b  ", "x"},
       {shortOpt("a"), shortOpt("b"), plain("x")}},
      {"[-a --x y] [z]: a long option after blanks ends the argument",
       {"-a --x y", "z"},
       {shortOpt("a"), longOpt("x"), plain("z")}},
      {"[-a --x:] [z]: and can take the next one",
       {"-a --x:", "z"},
       {shortOpt("a"), longOpt("x", "z")}},
      {"[-t -] : a lone hyphen after blanks", {"-t -"}, {shortOpt("t"), shortOpt("")}},
      {"[-t\\tx]: tab is a blank", {"-t\tx"}, {shortOpt("t"), plain("-t\tx")}},
      {"[-t\\vx]: vertical tab is an option character",
       {"-t\vx"},
       {shortOpt("t"), shortOpt("\v"), shortOpt("x")}},
      {"[- x]: a blank right after the hyphen is an option character",
       {"- x"},
       {shortOpt(" "), shortOpt("x")}},
      {"[-a:-b]: a value may begin with a hyphen", {"-a:-b"}, {shortOpt("a", "-b")}},
      {"[--\"a=b\"=c]", {"--\"a=b\"=c"}, {longOpt("a=b", "c")}},
      {"[--\"open]: an unclosed quote runs to the end", {"--\"open =x"}, {longOpt("open =x")}},
      {"[--\"a\"b=c]: a name ends at its closing quote", {"--\"a\"b=c"}, {longOpt("a")}},
      {"[--=v]: an empty name with a value", {"--=v"}, {longOpt("", "v")}},
      {"[  --text  =  a b ]: blanks around the separator",
       {"  --text  =  a b "},
       {longOpt("text", "a b ")}},
      {"[--text\\t:] [a]", {"--text\t:", "a"}, {longOpt("text", "a")}},
      {"[--text:] [--text:] [a]: the second is the first one's value",
       {"--text:", "--text:", "a"},
       {longOpt("text", "--text:"), plain("a")}},
      {"allowWhitespaceAfterColon false: [--text: ] [a]",
       {"--text: ", "a"},
       {longOpt("text"), plain("a")},
       kNoWhitespaceAfterColon},
      {"longNoVal: a separator still decides",
       {"--out=", "a"},
       {longOpt("out", "a")},
       kLongNoValVerbose},
      {"longNoVal: the name must match whole",
       {"--verb", "a", "--verbosee", "b"},
       {longOpt("verb", "a"), longOpt("verbosee", "b")},
       kLongNoValVerbose},
      {"shortNoVal v: [-vv] keeps the cluster",
       {"-vv"},
       {shortOpt("v"), shortOpt("v")},
       kShortNoValV},
      {"shortNoVal v: [-v x] a plain rest", {"-v x"}, {shortOpt("v"), plain("-v x")}, kShortNoValV},
      {"shortNoVal v: [-x  foo] blanks before the value",
       {"-x  foo"},
       {shortOpt("x", "foo")},
       kShortNoValV},
  });
}

// A short option whose value is missing from its own argument has the empty
// value, and the next argument is parsed as usual: only a long option takes
// its value from the next argument.
TEST(OptParser, ShortOptionValueMissingFromItsArgument) {
  // These rows mirror the long option rows: "--text:" takes a.txt from the next argument, "-t:"
  // leaves it as a plain one. That holds with blanks after the separator, at the end of a cluster,
  // and for x, which is outside shortNoVal but has nothing left in its own argument to take.
  expectRows({
      {"[-t:] [a.txt]", {"-t:", "a.txt"}, {shortOpt("t"), plain("a.txt")}},
      {"[-t=] [a.txt]", {"-t=", "a.txt"}, {shortOpt("t"), plain("a.txt")}},
      {"[-t= ] [a.txt]", {"-t= ", "a.txt"}, {shortOpt("t"), plain("a.txt")}},
      {"[-t : ] [a.txt]", {"-t : ", "a.txt"}, {shortOpt("t"), plain("a.txt")}},
      {"[-t:] [-x]: the next argument is an option again", {"-t:", "-x"}, {shortOpt("t"), shortOpt("x")}},
      {"[-t:] [--text=a]", {"-t:", "--text=a"}, {shortOpt("t"), longOpt("text", "a")}},
      {"[-ab:] [c]: at the end of a cluster", {"-ab:", "c"}, {shortOpt("a"), shortOpt("b"), plain("c")}},
      {"[-t:] last", {"-t:"}, {shortOpt("t")}},
      {"[-t= ] last", {"-t= "}, {shortOpt("t")}},
      {"allowWhitespaceAfterColon false: [-t:] [a.txt]",
       {"-t:", "a.txt"},
       {shortOpt("t"), plain("a.txt")},
       kNoWhitespaceAfterColon},
      {"shortNoVal v: [-x] [a.txt]", {"-x", "a.txt"}, {shortOpt("x"), plain("a.txt")}, kShortNoValV},
      {"shortNoVal v: [-vx ] [a.txt]",
       {"-vx ", "a.txt"},
       {shortOpt("v"), shortOpt("x"), plain("a.txt")},
       kShortNoValV},
      {"shortNoVal v: [-x] last", {"-x"}, {shortOpt("x")}, kShortNoValV},
      {"shortNoVal v, allowWhitespaceAfterColon false: [-x:] [a.txt]",
       {"-x:", "a.txt"},
       {shortOpt("x"), plain("a.txt")},
       kShortNoValVNoWhitespaceAfterColon},
      {"shortNoVal v: [-v] [a.txt] takes none",
       {"-v", "a.txt"},
       {shortOpt("v"), plain("a.txt")},
       kShortNoValV},
  });
}

// With a non-empty shortNoVal a lone "-" takes no value.
TEST(OptParser, LoneHyphenTakesNoValue) {
  // The hyphen's role depends on the option before it. In "-v -" v takes no value, so the hyphen
  // is parsed as an option with the empty key; in "-x -" x takes the rest, and the hyphen becomes
  // its value.
  expectRows({
      {"shortNoVal v: [-] [a.txt]", {"-", "a.txt"}, {shortOpt(""), plain("a.txt")}, kShortNoValV},
      {"shortNoVal v: [-v -] [x]",
       {"-v -", "x"},
       {shortOpt("v"), shortOpt(""), plain("x")},
       kShortNoValV},
      {"shortNoVal v: [-x -] takes the rest",
       {"-x -", "y"},
       {shortOpt("x", "-"), plain("y")},
       kShortNoValV},
  });
}

TEST(OptParser, ReadsTheProcessArgumentsExactly) {
  FakeProcessArgs process({"monowords", "-t:a b.txt", "", "\"q\"", " x"});
  OptParser p = initOptParser("", {}, {}, true);
  // The arguments are stored without the program name and neither split nor unquoted. The check is
  // fatal because idx and pos below are positions in cmds: the argument, and the byte within it.
  ASSERT_EQ(p.cmds, (std::vector<std::string>{"-t:a b.txt", "", "\"q\"", " x"}));
  EXPECT_EQ(p.idx, 0);
  EXPECT_EQ(p.pos, 0);
  EXPECT_FALSE(p.inShortState);
  EXPECT_EQ(p.kind, cmdEnd);
  EXPECT_EQ(eventsOf(p),
            (std::vector<Event>{shortOpt("t", "a b.txt"), plain(""), plain("\"q\""), plain(" x")}));
}

TEST(OptParser, EmptyArgumentVectorGivesNoArguments) {
  // Count 0 has not even a program name, count 1 has nothing else. Both must look like an empty
  // argument list, and next must not move idx past it.
  for (int count : {0, 1}) {
    FakeProcessArgs process(count == 0 ? std::vector<std::string>{}
                                       : std::vector<std::string>{"monowords"});
    OptParser p = initOptParser("", {}, {}, true);
    EXPECT_TRUE(p.cmds.empty()) << count;
    next(p);
    EXPECT_EQ(p.kind, cmdEnd) << count;
    EXPECT_EQ(p.idx, 0) << count;
  }
}

TEST(OptParser, ACommandLineStringReplacesTheProcessArguments) {
  FakeProcessArgs process({"monowords", "--ignored"});
  // The string is split with quotes honoured: the single quotes keep "--text= b c" together as one
  // argument, and the pair of double quotes yields an empty one. The blank after '=' is then
  // skipped by the parser.
  OptParser p = initOptParser("-t:a.txt '--text= b c' \"\"", {}, {}, true);
  EXPECT_EQ(eventsOf(p),
            (std::vector<Event>{shortOpt("t", "a.txt"), longOpt("text", "b c"), plain("")}));
}

TEST(OptParser, CopiesItsSettings) {
  ByteSet shortNoVal = byteSetOf("v");
  std::vector<std::string> longNoVal{"verbose"};
  FakeProcessArgs process({"monowords", "-xa", "--out", "b"});
  OptParser p = initOptParser("", shortNoVal, longNoVal, false);
  // Emptying the originals would show if the parser only referred to them: "-xa" would become the
  // options x and a, and "--out" would lose its value b.
  shortNoVal.reset();
  longNoVal.clear();
  EXPECT_EQ(eventsOf(p), (std::vector<Event>{shortOpt("x", "a"), longOpt("out", "b")}));
}

TEST(ParseWord, AppendsTheNameAndReturnsThePositionAfterIt) {
  struct Case {
    std::string s;
    int64_t start;
    std::string delimiters;
    std::string name;
    int64_t after;
  };
  // A quoted name returns the position after its closing quote: in --"a b"=c the quotes stand at 2
  // and 6, so the result is 7. Without a closing quote it is the length of the string. A start
  // equal to the length is allowed and gives an empty name.
  const Case kCases[] = {
      {"--text=a", 2, " \t:=", "text", 6}, {"--text", 2, " \t:=", "text", 6},
      {"--", 2, " \t:=", "", 2},           {"--\"a b\"=c", 2, " \t:=", "a b", 7},
      {"--\"a b", 2, " \t:=", "a b", 6},   {"--\"\"x", 2, " \t:=", "", 4},
      {"abc,def", 0, ",", "abc", 3},       {"abc", 3, ",", "", 3},
  };
  for (const Case& c : kCases) {
    std::string w = "pre";
    ByteSet delimiters;
    for (unsigned char byte : c.delimiters) delimiters.set(byte);
    EXPECT_EQ(parseWord(c.s, c.start, w, delimiters), c.after) << c.s;
    EXPECT_EQ(w, "pre" + c.name) << c.s;
  }
}

// What must hold for any argument list and any settings.
TEST(OptParser, RandomArgumentListsKeepTheInvariants) {
  // The fixed seed makes a failing round repeatable. The values are reduced with % because the
  // standard distributions may differ between libraries, while the engine's sequence does not.
  std::mt19937_64 random(20240611);
  const std::string kGrammarBytes = "-:= \t\"\nvx";
  auto randomByte = [&]() -> char {
    // Three bytes in four come from the grammar, so that separators, quotes and blanks meet often
    // in arguments of at most 8 bytes.
    if (random() % 4 != 0) return kGrammarBytes[random() % kGrammarBytes.size()];
    return static_cast<char>(1 + random() % 255);  // process arguments hold no NUL
  };
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> args(random() % 6);
    for (std::string& arg : args) {
      arg.resize(random() % 9);
      for (char& byte : arg) byte = randomByte();
    }
    Settings settings;
    if (random() % 2) settings.shortNoVal = "v";
    if (random() % 2) settings.longNoVal = {"v", "x"};
    settings.allowWhitespaceAfterColon = random() % 2;
    SCOPED_TRACE(::testing::PrintToString(args));

    OptParser p = parserOver(args, settings);
    const int64_t count = static_cast<int64_t>(args.size());
    int64_t totalBytes = 0;
    for (const std::string& arg : args) totalBytes += static_cast<int64_t>(arg.size());
    // Keys and values are cut from an argument, never rewritten, so each must occur in one as a
    // contiguous piece. The final return accepts the empty text when there are no arguments at
    // all.
    auto isPiece = [&](const std::string& text) {
      for (const std::string& arg : args) {
        if (arg.find(text) != std::string::npos) return true;
      }
      return text.empty();
    };

    // The post-increment allows one call more than the bound, for the closing cmdEnd. A single
    // empty argument has the bound 0 + 1: one plain event, then cmdEnd.
    int64_t calls = 0;
    int64_t lastIdx = 0, lastPos = 0;
    for (;;) {
      // Every event consumes at least one byte or one argument.
      ASSERT_LE(calls++, totalBytes + count) << "next does not terminate";
      next(p);
      ASSERT_GE(p.idx, lastIdx);
      // A long option whose separator ends the last argument steps past the end.
      ASSERT_LE(p.idx, count + 1);
      if (p.kind == cmdEnd) break;
      ASSERT_TRUE(p.idx > lastIdx || p.pos > lastPos) << "an event without progress";
      // Entering another argument must restart at its first byte; a leftover pos would skip bytes
      // of it.
      if (p.idx > lastIdx) {
        ASSERT_EQ(p.pos, 0);
      }
      // Between two options of a cluster the parser rests on an unread byte that is not a blank.
      // For "-a  " this means that the call reporting a must already have left the cluster, since
      // only blanks follow.
      if (p.inShortState) {
        ASSERT_LT(p.idx, count);
        ASSERT_LT(p.pos, static_cast<int64_t>(args[p.idx].size()));
        ASSERT_NE(args[p.idx][p.pos], ' ');
        ASSERT_NE(args[p.idx][p.pos], '\t');
      }
      ASSERT_TRUE(isPiece(p.key)) << ::testing::PrintToString(p.key);
      ASSERT_TRUE(isPiece(p.val)) << ::testing::PrintToString(p.val);
      if (p.kind == cmdShortOption) {
        ASSERT_LE(p.key.size(), 1u);
      }
      if (p.kind == cmdArgument) {
        ASSERT_TRUE(p.val.empty());
      }
      lastIdx = p.idx;
      lastPos = p.pos;
    }
    const std::string key = p.key, val = p.val;
    for (int again = 0; again < 2; ++again) {
      next(p);
      ASSERT_EQ(p.kind, cmdEnd);
      ASSERT_EQ(p.key, key);
      ASSERT_EQ(p.val, val);
    }
  }
}

}  // namespace
}  // namespace monowords::cmdline
