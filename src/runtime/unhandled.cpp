/*
 * Turns a failure into text, writes it to standard error and exits with status 1. reportUnhandled
 * runs the steps in order, and the takeReport flag it shares with the signal handler decides
 * whether the write happens. The exit follows either way.
 */
#include "runtime/unhandled.h"

#include <unistd.h>

#include "runtime/fd_write.h"
#include "runtime/frames.h"
#include "runtime/report_guard.h"
#include "runtime/trace_text.h"

namespace monowords::runtime {
namespace {

struct StringSink {
  // Held by reference, so the trace lands directly in the caller's string, which must outlive the
  // sink.
  std::string& text;
  void append(const char* data, size_t size) { text.append(data, size); }
};

}  // namespace

std::string formatUnhandledReport(const Failure& failure) {
  std::string text;
  StringSink sink{text};
  if (failure.trace.empty()) {
    appendLiveTrace(sink, frameHead);
  } else {
    for (const TraceEntry& entry : failure.trace) {
      appendTraceEntry(sink, entry.filename, entry.line, entry.procname);
    }
  }
  text += "Error: unhandled exception: ";
  text += failure.msg;
  text += " [";
  text += failure.name;
  text += "]\n";
  return text;
}

void showErrorMessage(std::string_view text) { writeAll(STDERR_FILENO, text.data(), text.size()); }

void quitOrDebug() { std::exit(1); }

void reportUnhandled(const Failure& failure) {
  // Built before the report is taken: memory that runs out here gives the
  // out-of-memory report instead.
  const std::string report = formatUnhandledReport(failure);
  if (takeReport()) showErrorMessage(report);
  quitOrDebug();
}

}  // namespace monowords::runtime
