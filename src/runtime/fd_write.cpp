#include "runtime/fd_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace monowords::runtime {

void writeAll(int fd, const char* data, size_t size) noexcept {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      // A descriptor left non-blocking by whoever shares it: wait until it
      // takes bytes again, so that a report is not cut where a pipe filled.
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd writable{fd, POLLOUT, 0};
        if (::poll(&writable, 1, -1) >= 0 || errno == EINTR) continue;
      }
      return;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
}

}  // namespace monowords::runtime
