// The one shape of the program's owners of memory (page regions, rooms in
// shared blocks, slot arrays, file texts): an owner keeps its fields in one
// record; moving hands the record over and leaves a fresh one behind, and
// assigning gives back what the target held before it takes the other's.
// So the classes built on it need no move members of their own, and a
// moved-from owner is always an empty one.
#pragma once

#include <utility>

namespace monowords::runtime {

// Gives back nothing: for a record whose fields are owners themselves.
struct ReleaseNothing {
  template <typename Record>
  static void release(Record&) noexcept {}
};

// Release::release(record) gives back what the record holds; it must accept
// a fresh record, which holds nothing.
template <typename Record, typename Release = ReleaseNothing>
class Owned {
 public:
  Owned() noexcept = default;
  explicit Owned(Record record) noexcept : record_(std::move(record)) {}
  ~Owned() { Release::release(record_); }
  Owned(Owned&& other) noexcept : record_(std::exchange(other.record_, Record{})) {}
  Owned& operator=(Owned&& other) noexcept {
    Owned old(std::move(*this));
    record_ = std::exchange(other.record_, Record{});
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  Record& operator*() noexcept { return record_; }
  const Record& operator*() const noexcept { return record_; }
  Record* operator->() noexcept { return &record_; }
  const Record* operator->() const noexcept { return &record_; }

 private:
  Record record_{};
};

}  // namespace monowords::runtime
