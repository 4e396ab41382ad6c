// Stands in for the process arguments during a test: records the given
// vector (entry 0 is the program name) and restores the previous one after.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cmdline/process_args.h"

namespace monowords::cmdline {

class FakeProcessArgs {
 public:
  explicit FakeProcessArgs(std::vector<std::string> argv)
      : storage_(std::move(argv)), savedCount_(cmdCount), savedLine_(cmdLine) {
    for (std::string& arg : storage_) pointers_.push_back(arg.data());
    pointers_.push_back(nullptr);
    recordProcessArgs(static_cast<int>(storage_.size()), pointers_.data());
  }
  ~FakeProcessArgs() { recordProcessArgs(savedCount_, savedLine_); }
  FakeProcessArgs(const FakeProcessArgs&) = delete;
  FakeProcessArgs& operator=(const FakeProcessArgs&) = delete;

 private:
  std::vector<std::string> storage_;
  std::vector<char*> pointers_;
  int32_t savedCount_;
  char** savedLine_;
};

}  // namespace monowords::cmdline
