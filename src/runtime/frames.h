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
// consistent chain. Entering and leaving are inlined wherever a frame is,
// also on the path a failure takes: a call there would make the compiler
// keep every run's scope in memory, and reload it after each fence.
[[gnu::always_inline]] inline void linkFrame(const Frame& frame) noexcept {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  frameHead = &frame;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}
[[gnu::always_inline]] inline void unlinkFrame([[maybe_unused]] const Frame& frame, const Frame* previous) noexcept {
  // A frame left while another is above it would cut that one out of every
  // later trace; debug builds stop at the fault instead.
  assert(frameHead == &frame && "a frame is left out of order");
  std::atomic_signal_fence(std::memory_order_seq_cst);
  frameHead = previous;
}
[[gnu::always_inline]] inline void unlinkFrame(const Frame& frame) noexcept { unlinkFrame(frame, frame.previous); }

}  // namespace detail

// Enters a frame on construction, linked to the frame that is the head at
// that moment, and leaves it on destruction. It knows nothing of its caller
// beforehand, so a procedure's frame is the same whoever runs it, one call
// on its own or one of a batch.
class FrameScope {
 public:
  explicit FrameScope(const FrameSite& site, int64_t line = 0) noexcept : frame_{frameHead, &site, line} {
    detail::linkFrame(frame_);
  }
  [[gnu::always_inline]] ~FrameScope() { detail::unlinkFrame(frame_); }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

  void setLine(int64_t line) noexcept { frame_.line = line; }

 private:
  Frame frame_;
};

// How a run of a procedure has its frame: a policy that the caller passes
// and the procedure's body enters with MW_FRAME_AS, the same body and the
// same recorded lines whichever it gets.
// - FreshFrame, the default: a frame of its own, built and entered for the
//   run, as MW_FRAME enters one.
// - KeptFrame: one that a caller keeps for a procedure it runs over and over
//   (toLower for every token of a window), with the procedure's name and
//   file written once; each run enters it as a fresh one, linked to
//   whichever frame is the head then.
// - ChainedFrame: a kept frame whose caller is fixed when it is made: the
//   frame that is the head then, or the chained frame of the procedure that
//   runs it. It is for a batch in which a procedure always runs under the
//   same caller (the set's steps for every word of a batch, nested in
//   incl's), so a run writes only what entering and leaving a fresh frame
//   writes and never looks at its caller.
// - HeldFrame: one that a caller has entered for a whole row of runs of a
//   procedure that calls no other (substr for every piece cut from a
//   window); each run only records its lines in it.
struct FreshFrame {};

// A frame that a caller keeps for a procedure it runs over and over, with
// the procedure's name and file written once; how each run enters it is
// the kept or chained policy's.
class StoredFrame {
 public:
  StoredFrame(const StoredFrame&) = delete;
  StoredFrame& operator=(const StoredFrame&) = delete;

  const FrameSite* site() const noexcept { return frame_.site; }

 protected:
  StoredFrame(const FrameSite& site, const Frame* previous) noexcept : frame_{previous, &site, 0} {}

  Frame frame_;
};

class KeptFrame : public StoredFrame {
 public:
  explicit KeptFrame(const FrameSite& site) noexcept : StoredFrame(site, nullptr) {}

 private:
  friend class KeptFrameScope;
};

// One run in a KeptFrame, entered and left as FrameScope enters and leaves a
// fresh frame; its line starts again at 0, or at the line it is entered at.
class KeptFrameScope {
 public:
  explicit KeptFrameScope(KeptFrame& kept, int64_t line = 0) noexcept : frame_(kept.frame_), previous_(frameHead) {
    // Its caller is almost always the one of the run before: the link is
    // written only when it changes, so that no run waits on the store of
    // the run before it, and leaving writes the head found here.
    if (frame_.previous != previous_) [[unlikely]] frame_.previous = previous_;
    frame_.line = line;
    detail::linkFrame(frame_);
  }
  [[gnu::always_inline]] ~KeptFrameScope() { detail::unlinkFrame(frame_, previous_); }
  KeptFrameScope(const KeptFrameScope&) = delete;
  KeptFrameScope& operator=(const KeptFrameScope&) = delete;

  void setLine(int64_t line) noexcept { frame_.line = line; }

 private:
  Frame& frame_;
  const Frame* previous_;  // frame_.previous, held where leaving finds it at once
};

class ChainedFrame : public StoredFrame {
 public:
  // Under the frame that is the head now.
  explicit ChainedFrame(const FrameSite& site) noexcept : StoredFrame(site, frameHead) {}
  // Under the chained frame of the procedure that runs it.
  ChainedFrame(const FrameSite& site, const ChainedFrame& caller) noexcept : StoredFrame(site, &caller.frame_) {}

 private:
  friend class ChainedFrameScope;
};

// One run in a ChainedFrame, entered and left as FrameScope enters and
// leaves a fresh frame; its line starts again at 0, or at the line it is
// entered at.
class ChainedFrameScope {
 public:
  explicit ChainedFrameScope(ChainedFrame& chained, int64_t line = 0) noexcept : frame_(chained.frame_) {
    // Run under another caller, it would cut that caller out of the chain.
    assert(frameHead == frame_.previous && "a chained frame runs under another caller");
    frame_.line = line;
    detail::linkFrame(frame_);
  }
  [[gnu::always_inline]] ~ChainedFrameScope() { detail::unlinkFrame(frame_); }
  ChainedFrameScope(const ChainedFrameScope&) = delete;
  ChainedFrameScope& operator=(const ChainedFrameScope&) = delete;

  void setLine(int64_t line) noexcept { frame_.line = line; }

 private:
  Frame& frame_;
};

class HeldFrame {
 public:
  explicit HeldFrame(const FrameSite& site) noexcept : site_(&site), scope_(site) {}

  const FrameSite* site() const noexcept { return site_; }
  void setLine(int64_t line) noexcept { scope_.setLine(line); }

 private:
  const FrameSite* site_;
  FrameScope scope_;
};

// The frame that a run records its lines in, had as the policy says, at
// the line given (0: none yet). A kept, chained or held frame must have
// been made for the procedure that runs in it.
inline FrameScope enterFrame(FreshFrame, const FrameSite& site, int64_t line = 0) noexcept {
  return FrameScope(site, line);
}
inline KeptFrameScope enterFrame(KeptFrame& kept, [[maybe_unused]] const FrameSite& site, int64_t line = 0) noexcept {
  assert(kept.site() == &site && "a kept frame runs another procedure");
  return KeptFrameScope(kept, line);
}
inline ChainedFrameScope enterFrame(ChainedFrame& chained, [[maybe_unused]] const FrameSite& site,
                                    int64_t line = 0) noexcept {
  assert(chained.site() == &site && "a kept frame runs another procedure");
  return ChainedFrameScope(chained, line);
}
inline HeldFrame& enterFrame(HeldFrame& held, [[maybe_unused]] const FrameSite& site, int64_t line = 0) noexcept {
  assert(held.site() == &site && "a held frame runs another procedure");
  held.setLine(line);
  return held;
}

}  // namespace monowords::runtime

// Enters the frame of the enclosing procedure under the given name.
#define MW_FRAME(procname)                                                            \
  static constexpr ::monowords::runtime::FrameSite mwFrameSite_{procname, __FILE__}; \
  ::monowords::runtime::FrameScope mwFrame_(mwFrameSite_)

// Enters the frame of the enclosing procedure, whose site is given, as the
// policy says (see FreshFrame).
#define MW_FRAME_AS(policy, site) auto&& mwFrame_ = ::monowords::runtime::enterFrame(policy, site)

// The same with the line it stands on recorded as the frame is entered, for
// a procedure whose first statement records its line. It is written at the
// start of that statement's line, in place of its MW_AT(),
//   MW_FRAME_AS_AT(frameAs, kIsFilledSite); return hc != 0;
// so that entering writes the line once, where entering at line 0 and then
// recording the line are two stores that the fences between them keep apart.
// A one-statement procedure refers to its frame nowhere else.
#define MW_FRAME_AS_AT(policy, site) \
  [[maybe_unused]] auto&& mwFrame_ = ::monowords::runtime::enterFrame(policy, site, __LINE__)

// Records the line it stands on in the enclosing procedure's frame. It is
// written at the start of the line of the statement it marks,
//   MW_AT(); texts.push_back(readFile(name));
// so the recorded line is the statement's own, wherever comments and blank
// lines fall.
#define MW_AT() MW_AT_IN(mwFrame_)
// The same in a frame held under another name, such as the process entry's.
#define MW_AT_IN(frame) (frame).setLine(__LINE__)
