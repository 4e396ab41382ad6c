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
  block_ = openBlock;
  bytes_ = reinterpret_cast<char*>(block_) + block_->used;
  size_ = bytes;
  block_->used += bytes;
  ++block_->rooms;
}

bool SharedTextRoom::endsBlock() const noexcept {
  return block_ != nullptr && bytes_ + size_ == reinterpret_cast<char*>(block_) + block_->used;
}

bool SharedTextRoom::growInPlace(size_t bytes) noexcept {
  if (!endsBlock() || bytes < size_ || bytes > kSharedTextLimit || kBlockBytes - block_->used < bytes - size_) {
    return false;
  }
  block_->used += bytes - size_;
  size_ = bytes;
  return true;
}

void SharedTextRoom::shrink(size_t bytes) noexcept {
  if (!endsBlock() || bytes >= size_) return;
  block_->used -= size_ - bytes;
  size_ = bytes;
}

void SharedTextRoom::release() noexcept {
  if (block_ == nullptr) return;
  if (--block_->rooms == 0) {
    if (block_ == openBlock) {
      // Emptied, the open block is filled again from its start.
      block_->used = sizeof(SharedTextBlock);
    } else {
      unmapPages(reinterpret_cast<char*>(block_), kBlockBytes);
    }
  }
  block_ = nullptr;
  bytes_ = nullptr;
  size_ = 0;
}

}  // namespace monowords::runtime
