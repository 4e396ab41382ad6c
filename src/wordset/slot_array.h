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

#include "runtime/owned.h"
#include "runtime/page_memory.h"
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

  int64_t size() const noexcept { return array_->length; }
  bool empty() const noexcept { return array_->length == 0; }
  Slot& operator[](int64_t i) noexcept { return slots()[i]; }
  const Slot& operator[](int64_t i) const noexcept { return slots()[i]; }
  Slot* begin() noexcept { return slots(); }
  Slot* end() noexcept { return slots() + array_->length; }
  const Slot* begin() const noexcept { return slots(); }
  const Slot* end() const noexcept { return slots() + array_->length; }

  // Makes the array length slots long, no shorter than it is: its slots
  // keep their contents and the added ones are empty. Their addresses may
  // change.
  void grow(int64_t length);

  // Hands the whole pages that lie below slot end back to the system; those
  // slots read as empty afterwards. For an array that is only read once more.
  void releaseBelow(int64_t end) noexcept;

 private:
  struct Array {
    // As many bytes as the slots take, or the huge page they grow into.
    runtime::PageRegion pages;
    int64_t length = 0;
    size_t releasedBytes = 0;  // the start of the array already handed back
  };

  Slot* slots() const noexcept { return reinterpret_cast<Slot*>(array_->pages.get()); }

  runtime::Owned<Array> array_;
};

}  // namespace monowords::wordset
