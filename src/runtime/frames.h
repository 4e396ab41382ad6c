// Call frames: every procedure of the program keeps one while it runs, so a
// failure or a fatal signal can say where the program was.
#pragma once

#include <atomic>
#include <cassert>
#include <cstdint>

namespace monowords::runtime {

// A procedure's name and the source file it was built from; one constant per
// procedure, so entering a frame stores a single pointer for both.
struct FrameSite {
  const char* procname;
  const char* filename;
};

struct Frame {
  const Frame* previous;  // the caller's frame; null for the outermost
  const FrameSite* site;
  int64_t line;  // 0 until the procedure's first statement sets it
};

// The innermost active frame, or null. The signal handler only follows it.
extern const Frame* frameHead;

namespace detail {

// A frame becomes the head only once it is written whole, linked to its
// caller, and leaves by one store, so a signal handler always sees a
// consistent chain.
inline void linkFrame(const Frame& frame) noexcept {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  frameHead = &frame;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}
inline void unlinkFrame(const Frame& frame) noexcept {
  // A frame left while another is above it would cut that one out of every
  // later trace; debug builds stop at the fault instead.
  assert(frameHead == &frame && "a frame is left out of order");
  std::atomic_signal_fence(std::memory_order_seq_cst);
  frameHead = frame.previous;
}

}  // namespace detail

// Enters a frame on construction and leaves it on destruction.
class FrameScope {
 public:
  explicit FrameScope(const FrameSite& site) noexcept : frame_{frameHead, &site, 0} { detail::linkFrame(frame_); }
  ~FrameScope() { detail::unlinkFrame(frame_); }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

  void setLine(int64_t line) noexcept { frame_.line = line; }

 private:
  Frame frame_;
};

// The frame of a procedure that one caller runs over and over, such as
// substr once per token of a split: built once, so that each run only links
// it in, sets its line and unlinks it. Every run must find the chain as it
// was when the frame was built, which holds as long as the frames pushed
// between two runs are popped before the next one.
class ReusedFrame {
 public:
  explicit ReusedFrame(const FrameSite& site) noexcept : frame_{frameHead, &site, 0} {}
  // The frame of a procedure that runs only inside the run of another
  // reused frame, such as a lookup's probe step inside the lookup.
  ReusedFrame(const FrameSite& site, const ReusedFrame& caller) noexcept : frame_{&caller.frame_, &site, 0} {}
  ReusedFrame(const ReusedFrame&) = delete;
  ReusedFrame& operator=(const ReusedFrame&) = delete;

 private:
  friend class ReusedFrameScope;
  Frame frame_;
};

// One run in a ReusedFrame, entered and left the way FrameScope enters and
// leaves a fresh frame; its line starts at 0 again.
class ReusedFrameScope {
 public:
  explicit ReusedFrameScope(ReusedFrame& frame) noexcept : frame_(frame.frame_) {
    // A run elsewhere would link the frame under a caller that is not running.
    assert(frameHead == frame_.previous && "a reused frame runs outside the frame it was built in");
    frame_.line = 0;
    detail::linkFrame(frame_);
  }
  ~ReusedFrameScope() { detail::unlinkFrame(frame_); }
  ReusedFrameScope(const ReusedFrameScope&) = delete;
  ReusedFrameScope& operator=(const ReusedFrameScope&) = delete;

  void setLine(int64_t line) noexcept { frame_.line = line; }

 private:
  Frame& frame_;
};

}  // namespace monowords::runtime

// Enters the frame of the enclosing procedure under the given name.
#define MW_FRAME(procname)                                                            \
  static constexpr ::monowords::runtime::FrameSite mwFrameSite_{procname, __FILE__}; \
  ::monowords::runtime::FrameScope mwFrame_(mwFrameSite_)

// Records the line it stands on in the enclosing procedure's frame. It is
// written at the start of the line of the statement it marks,
//   MW_AT(); texts.push_back(readFile(name));
// so the recorded line is the statement's own, wherever comments and blank
// lines fall.
#define MW_AT() MW_AT_IN(mwFrame_)
// The same in a frame held under another name, such as a caller's frame
// handed to a procedure that records its lines.
#define MW_AT_IN(frame) (frame).setLine(__LINE__)
