// Room for a small text inside a block of pages shared with other small
// texts, so that a text of a few bytes costs about those bytes instead of a
// page of its own (100 000 one-byte files would otherwise take 400 MiB). A
// block goes back to the system when the last room in it is released.
#pragma once

#include <cstddef>

#include "runtime/owned.h"

namespace monowords::runtime {

// Texts of up to this many bytes share blocks; a larger one costs at most a
// page more than its size on pages of its own.
inline constexpr size_t kSharedTextLimit = 64 * 1024;

// A block of pages that rooms are placed in, one after another.
struct SharedTextBlock;

class SharedTextRoom {
 public:
  SharedTextRoom() noexcept = default;
  // Room for 1 to kSharedTextLimit bytes, left uninitialised.
  explicit SharedTextRoom(size_t bytes);

  char* get() const noexcept { return room_->bytes; }
  size_t size() const noexcept { return room_->size; }

  // Grows the room to bytes (at most kSharedTextLimit) where it lies, which
  // works while nothing was placed after it and its block has space left.
  bool growInPlace(size_t bytes) noexcept;
  // Gives the bytes of the room from bytes on back to its block when nothing
  // was placed after it; otherwise the room keeps its size.
  void shrink(size_t bytes) noexcept;

 private:
  struct Room {
    SharedTextBlock* block = nullptr;
    char* bytes = nullptr;
    size_t size = 0;
  };
  struct Release {
    static void release(Room& room) noexcept;
  };

  bool endsBlock() const noexcept;

  Owned<Room, Release> room_;
};

}  // namespace monowords::runtime
