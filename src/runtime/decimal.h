// Decimal text of a signed 64-bit integer, formatted into the object itself:
// no allocation, safe to use inside a signal handler.
#pragma once

#include <cstdint>
#include <string_view>

namespace monowords::runtime {

class Decimal {
 public:
  explicit Decimal(int64_t value) noexcept {
    // Work on the magnitude as unsigned so that the most negative value works too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* end = digits_ + sizeof digits_;
    begin_ = end;
    do {
      *--begin_ = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--begin_ = '-';
    size_ = static_cast<size_t>(end - begin_);
  }
  Decimal(const Decimal&) = delete;
  Decimal& operator=(const Decimal&) = delete;

  std::string_view view() const noexcept { return {begin_, size_}; }

 private:
  char digits_[20];  // "-9223372036854775808" is the longest
  char* begin_;
  size_t size_;
};

}  // namespace monowords::runtime
