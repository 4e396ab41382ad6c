#include "runtime/signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/fd_write.h"
#include "runtime/frames.h"
#include "runtime/io_error.h"
#include "runtime/report_guard.h"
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

// The signals that no fault of the handler raises: they wait, blocked,
// while the report is built, and are dropped when the process ends. (A
// write to a closed standard error then fails with EPIPE instead.)
constexpr int kBlockedWhileReporting[] = {SIGINT, SIGABRT, SIGPIPE};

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
// The action that SIGBUS takes while a report is built (see signalHandler).
struct sigaction busWhileReporting;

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

// A signal whose code is not above 0 was sent by a process (kill, sigqueue,
// tgkill, raise); one above 0 was raised by the kernel for the instruction
// that was running, a fault.
bool sentByAProcess(const siginfo_t* info) { return info->si_code <= 0; }

void signalHandler(int signal, siginfo_t* info, void*) {
  if (!takeReport()) {
    // Another report is being written: an unhandled failure's, the
    // out-of-memory one, or this handler's (then only the fault signals
    // reach here). A signal sent from outside is dropped, so that report is
    // still written whole; a fault while it is written, which in this
    // handler means the frames cannot be read, ends the process without
    // another report.
    if (sentByAProcess(info)) return;
    _exit(1);
  }
  // A bus error while the frames are read is such a fault too. If the
  // switch fails, SIGBUS only keeps its default action.
  sigaction(SIGBUS, &busWhileReporting, nullptr);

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

// A run whose fatal signals could not be taken over would end without its
// report; it is refused at start, before any of the program's own code runs.
[[noreturn]] void refuseToStart(std::string_view failedStep, int errorNumber) {
  std::string message = "cannot ";
  message += failedStep;
  message += ": ";
  message += errnoMessage(errorNumber);
  message += "\n";
  if (takeReport()) writeAll(STDERR_FILENO, message.data(), message.size());
  std::exit(1);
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
  if (sigaltstack(&stack, nullptr) != 0) refuseToStart("set up the alternate signal stack", errno);

  struct sigaction action {};
  action.sa_sigaction = signalHandler;
  sigemptyset(&action.sa_mask);
  for (int blocked : kBlockedWhileReporting) sigaddset(&action.sa_mask, blocked);
  // SA_NODEFER leaves the fault signals open while the handler runs, so a
  // fault inside it comes back to the handler instead of killing the
  // process with the signal.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  busWhileReporting = action;

  for (const SignalLine& entry : kSignalLines) {
    if (sigaction(entry.signal, &action, nullptr) != 0) {
      const int errorNumber = errno;
      // The signal's name is the start of its line, up to the colon.
      const std::string_view name = entry.line.substr(0, entry.line.find(':'));
      refuseToStart("install the handler of " + std::string(name), errorNumber);
    }
  }
}

}  // namespace monowords::runtime
