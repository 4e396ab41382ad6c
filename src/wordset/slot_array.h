// The slot array of the word set, mapped straight from the operating system.
// Fresh pages read as zeros, which is exactly an array of empty slots, so a
// new array costs nothing until its slots are written. An array can grow
// where it lies, its pages kept or moved but not copied, so that only the
// added slots cost fresh pages; and an array that growth copies from can
// hand back the pages it has finished with. From a mid size on, an array
// lies on huge pages, the smaller of them in one of its own that it grows
// into, since one fault for a 2 MiB page costs far less than the 512 for its
// 4 KiB pages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wordset/string_hash.h"
#include "wordset/word_arena.h"

namespace monowords::wordset {

// One slot: the word's hash code (0 marks an empty slot) and where the
// word's bytes are.
struct Slot {
  HashCode code = 0;
  StoredWord word;
};
static_assert(sizeof(Slot) <= 16, "a slot is a code and a reference; millions of them are kept");

class SlotArray {
 public:
  SlotArray() noexcept = default;
  // length empty slots; exhausted memory ends the run with the out-of-memory report.
  explicit SlotArray(int64_t length);
  ~SlotArray();
  SlotArray(SlotArray&& other) noexcept;
  SlotArray& operator=(SlotArray&& other) noexcept;
  SlotArray(const SlotArray&) = delete;
  SlotArray& operator=(const SlotArray&) = delete;

  int64_t size() const noexcept { return length_; }
  bool empty() const noexcept { return length_ == 0; }
  Slot& operator[](int64_t i) noexcept { return slots_[i]; }
  const Slot& operator[](int64_t i) const noexcept { return slots_[i]; }
  Slot* begin() noexcept { return slots_; }
  Slot* end() noexcept { return slots_ + length_; }
  const Slot* begin() const noexcept { return slots_; }
  const Slot* end() const noexcept { return slots_ + length_; }

  // Makes the array length slots long, no shorter than it is: its slots
  // keep their contents and the added ones are empty. Their addresses may
  // change.
  void grow(int64_t length);

  // Hands the whole pages that lie below slot end back to the system; those
  // slots read as empty afterwards. For an array that is only read once more.
  void releaseBelow(int64_t end) noexcept;

 private:
  // How many bytes the array's mapping holds: as many as the slots take, or
  // the huge page they grow into.
  size_t mappedBytes() const;

  Slot* slots_ = nullptr;
  int64_t length_ = 0;
  size_t releasedBytes_ = 0;  // the start of the array already handed back
};

}  // namespace monowords::wordset
