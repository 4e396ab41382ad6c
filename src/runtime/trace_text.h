// The text of call traces: one line per frame, and the live trace of the
// frames active right now. Written against any sink with
// append(const char*, size_t), so the signal handler can use a fixed buffer;
// nothing here allocates or recurses.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/decimal.h"
#include "runtime/frames.h"

namespace monowords::runtime {

// The procedure name starts in this column (1-based) unless the file part is longer.
inline constexpr size_t kProcnameColumn = 26;

inline constexpr int64_t kMaxLiveTraceLines = 128;
inline constexpr int64_t kOutermostShown = 31;
inline constexpr int64_t kInnermostShown = 96;
static_assert(kOutermostShown + kInnermostShown + 1 == kMaxLiveTraceLines,
              "an abridged live trace fills exactly the line limit, omission line included");

template <typename Sink>
void appendText(Sink& sink, std::string_view text) {
  sink.append(text.data(), text.size());
}

// "file(line)", padded with blanks to column 26 (at least one blank), then the
// procedure name and a line feed. A line of 0 is not shown.
template <typename Sink>
void appendTraceEntry(Sink& sink, const char* filename, int64_t line, const char* procname) {
  size_t written = std::strlen(filename);
  sink.append(filename, written);
  if (line > 0) {
    Decimal digits(line);
    appendText(sink, "(");
    appendText(sink, digits.view());
    appendText(sink, ")");
    written += digits.view().size() + 2;
  }
  static constexpr char kBlanks[kProcnameColumn] = "                         ";
  size_t padding = written < kProcnameColumn - 1 ? kProcnameColumn - 1 - written : 1;
  sink.append(kBlanks, padding);
  sink.append(procname, std::strlen(procname));
  appendText(sink, "\n");
}

template <typename Sink>
void appendFrameEntry(Sink& sink, const Frame& frame) {
  appendTraceEntry(sink, frame.site->filename, frame.line, frame.site->procname);
}

// The live trace of the chain that starts at head (the innermost frame),
// oldest first; with more than 128 frames, the 31 outermost, a line that
// counts the omitted calls, and the 96 innermost.
template <typename Sink>
void appendLiveTrace(Sink& sink, const Frame* head) {
  if (head == nullptr) {
    appendText(sink, "No stack traceback available\n");
    return;
  }
  appendText(sink, "Traceback (most recent call last)\n");

  int64_t count = 0;
  for (const Frame* frame = head; frame != nullptr; frame = frame->previous) ++count;

  // The chain runs innermost first; shown[] takes the printed frames oldest first.
  const Frame* shown[kMaxLiveTraceLines];
  bool abridged = count > kMaxLiveTraceLines;
  int64_t firstInnermost = count - kInnermostShown;
  int64_t oldestFirstIndex = count - 1;
  for (const Frame* frame = head; frame != nullptr; frame = frame->previous, --oldestFirstIndex) {
    if (!abridged) {
      shown[oldestFirstIndex] = frame;
    } else if (oldestFirstIndex < kOutermostShown) {
      shown[oldestFirstIndex] = frame;
    } else if (oldestFirstIndex >= firstInnermost) {
      shown[kOutermostShown + (oldestFirstIndex - firstInnermost)] = frame;
    }
  }

  if (!abridged) {
    for (int64_t i = 0; i < count; ++i) appendFrameEntry(sink, *shown[i]);
    return;
  }
  for (int64_t i = 0; i < kOutermostShown; ++i) appendFrameEntry(sink, *shown[i]);
  appendText(sink, "(");
  appendText(sink, Decimal(count - (kMaxLiveTraceLines - 1)).view());
  appendText(sink, " calls omitted) ...\n");
  for (int64_t i = kOutermostShown; i < kOutermostShown + kInnermostShown; ++i) {
    appendFrameEntry(sink, *shown[i]);
  }
}

}  // namespace monowords::runtime
