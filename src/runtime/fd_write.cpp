#include "runtime/fd_write.h"

#include <unistd.h>

#include <cerrno>

namespace monowords::runtime {

void writeAll(int fd, const char* data, size_t size) noexcept {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
}

}  // namespace monowords::runtime
