#include "runtime/signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "runtime/fd_write.h"
#include "runtime/frames.h"
#include "runtime/trace_text.h"

namespace monowords::runtime {
namespace {

struct SignalLine {
  int signal;
  std::string_view line;
};

// Installed in this order.
constexpr SignalLine kSignalLines[] = {
    {SIGINT, "SIGINT: Interrupted by Ctrl-C.\n"},
    {SIGSEGV, "SIGSEGV: Illegal storage access. (Attempt to read from nil?)\n"},
    {SIGABRT, "SIGABRT: Abnormal termination.\n"},
    {SIGFPE, "SIGFPE: Arithmetic error.\n"},
    {SIGILL, "SIGILL: Illegal operation.\n"},
    {SIGPIPE, "SIGPIPE: Pipe closed.\n"},
};

constexpr size_t longestSignalLine() {
  size_t longest = 0;
  for (const SignalLine& entry : kSignalLines) longest = entry.line.size() > longest ? entry.line.size() : longest;
  return longest;
}

// Everything the handler touches is set aside here, before any signal can arrive.
// The report buffer holds the 128 lines of a full live trace of ordinary length.
constexpr size_t kReportBufferSize = 64 * 1024;
char reportBuffer[kReportBufferSize];
alignas(64) char alternateStack[256 * 1024];
volatile sig_atomic_t reporting = 0;

// Appends into reportBuffer up to a limit and cuts what does not fit.
class BoundedSink {
 public:
  explicit BoundedSink(size_t limit) : limit_(limit) {}
  void append(const char* data, size_t size) {
    size_t room = limit_ - size_;
    size_t taken = size < room ? size : room;
    std::memcpy(reportBuffer + size_, data, taken);
    size_ += taken;
  }
  void raiseLimit(size_t limit) { limit_ = limit; }
  size_t size() const { return size_; }
  bool endsLine() const { return size_ == 0 || reportBuffer[size_ - 1] == '\n'; }

 private:
  size_t limit_;
  size_t size_ = 0;
};

void signalHandler(int signal) {
  // A signal during the report ends the process at once.
  if (reporting) _exit(1);
  reporting = 1;

  // Room for a line feed after a cut line and for the signal's line, always written whole.
  BoundedSink sink(kReportBufferSize - longestSignalLine() - 1);
  appendLiveTrace(sink, frameHead);
  sink.raiseLimit(kReportBufferSize);
  if (!sink.endsLine()) appendText(sink, "\n");
  appendText(sink, signalLine(signal));
  writeAll(STDERR_FILENO, reportBuffer, sink.size());
  // Not the normal exit: flushing stdio here could deadlock or corrupt a
  // half-written line, and every printed line has already been flushed.
  _exit(1);
}

}  // namespace

std::string_view signalLine(int signal) {
  for (const SignalLine& entry : kSignalLines) {
    if (entry.signal == signal) return entry.line;
  }
  return {};
}

void registerSignalHandler() {
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);

  for (const SignalLine& entry : kSignalLines) {
    struct sigaction action {};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    // SA_NODEFER lets a fault inside the handler reach the re-entry guard
    // instead of killing the process with the signal.
    action.sa_flags = SA_ONSTACK | SA_NODEFER;
    sigaction(entry.signal, &action, nullptr);
  }
}

}  // namespace monowords::runtime
