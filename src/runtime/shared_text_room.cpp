#include "runtime/shared_text_room.h"

#include "runtime/assert.h"
#include "runtime/page_memory.h"

namespace monowords::runtime {

// The header at the block's start; the rooms follow it.
struct SharedTextBlock {
  size_t used;  // bytes taken from the block's start, the header's included
  size_t rooms;  // rooms not yet released
};

namespace {

// Blocks are mapped whole but cost memory only for the pages that texts
// touch, so the space a block leaves unused at its end is nearly free.
constexpr size_t kBlockBytes = size_t{1} << 20;
static_assert(kBlockBytes >= 2 * kSharedTextLimit, "a block holds several of the largest shared texts");

// The block new rooms are placed in.
SharedTextBlock* openBlock = nullptr;

}  // namespace

SharedTextRoom::SharedTextRoom(size_t bytes) {
  MW_ASSERT(bytes >= 1 && bytes <= kSharedTextLimit);
  if (openBlock == nullptr || kBlockBytes - openBlock->used < bytes) {
    // The block given up stays until its last room is released.
    openBlock = reinterpret_cast<SharedTextBlock*>(mapPages(kBlockBytes));
    openBlock->used = sizeof(SharedTextBlock);
    openBlock->rooms = 0;
  }
  room_ = Owned<Room, Release>(Room{openBlock, reinterpret_cast<char*>(openBlock) + openBlock->used, bytes});
  openBlock->used += bytes;
  ++openBlock->rooms;
}

bool SharedTextRoom::endsBlock() const noexcept {
  const Room& room = *room_;
  return room.block != nullptr && room.bytes + room.size == reinterpret_cast<char*>(room.block) + room.block->used;
}

bool SharedTextRoom::growInPlace(size_t bytes) noexcept {
  Room& room = *room_;
  if (!endsBlock() || bytes < room.size || bytes > kSharedTextLimit || kBlockBytes - room.block->used < bytes - room.size) {
    return false;
  }
  room.block->used += bytes - room.size;
  room.size = bytes;
  return true;
}

void SharedTextRoom::shrink(size_t bytes) noexcept {
  Room& room = *room_;
  if (!endsBlock() || bytes >= room.size) return;
  room.block->used -= room.size - bytes;
  room.size = bytes;
}

void SharedTextRoom::Release::release(Room& room) noexcept {
  if (room.block == nullptr) return;
  if (--room.block->rooms == 0) {
    if (room.block == openBlock) {
      // Emptied, the open block is filled again from its start.
      room.block->used = sizeof(SharedTextBlock);
    } else {
      unmapPages(reinterpret_cast<char*>(room.block), kBlockBytes);
    }
  }
}

}  // namespace monowords::runtime
