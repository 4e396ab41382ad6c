// Writing a whole buffer to a file descriptor with the raw system call; safe
// inside a signal handler.
#pragma once

#include <cstddef>

namespace monowords::runtime {

// Writes all bytes, retrying after interruptions and partial writes and
// waiting on a full non-blocking descriptor; gives up silently when the
// descriptor refuses them (a closed standard error).
void writeAll(int fd, const char* data, size_t size) noexcept;

}  // namespace monowords::runtime
