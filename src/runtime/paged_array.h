// A fixed number of plain values on pages of their own, which read as zeros
// until written. Unlike a std::vector of the same length, which writes every
// element when it is made, a page of it costs memory only once something is
// stored there: a buffer sized for the worst case of a window, of which an
// ordinary window uses the first few pages, costs those pages.
#pragma once

#include <cstddef>
#include <type_traits>

#include "runtime/page_memory.h"

namespace monowords::runtime {

template <typename T>
class PagedArray {
  // Only a type whose objects all-zero bytes can stand for, with nothing to
  // construct or destroy.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  explicit PagedArray(size_t length) : region_(length * sizeof(T)), length_(length) {}

  size_t size() const noexcept { return length_; }
  T* data() noexcept { return reinterpret_cast<T*>(region_.get()); }
  const T* data() const noexcept { return reinterpret_cast<const T*>(region_.get()); }
  T& operator[](size_t i) noexcept { return data()[i]; }
  const T& operator[](size_t i) const noexcept { return data()[i]; }

 private:
  PageRegion region_;
  size_t length_;
};

}  // namespace monowords::runtime
