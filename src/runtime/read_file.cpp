/*
 * Reads a whole file or stream into one FileText. readFile opens it and readAll picks the route: a
 * stream with a measurable size is read in one go by readAllFile, while standard input, pipes and
 * files that report size 0 go chunk by chunk through readAllBuffer. Both fill their text through
 * readBuffer, which turns a read error into an IOError, so a short count that comes back means the
 * end.
 */
#include "runtime/read_file.h"

#include <cerrno>
#include <limits>
#include <string>

#include "runtime/checked.h"
#include "runtime/frames.h"
#include "runtime/io_error.h"
#include "runtime/out_of_memory.h"

namespace monowords::runtime {
namespace {

// Closes the stream on every way out of readFile, a passing failure included.
class StreamCloser {
 public:
  explicit StreamCloser(FILE* stream) noexcept : stream_(stream) {}
  ~StreamCloser() { close(stream_); }
  StreamCloser(const StreamCloser&) = delete;
  StreamCloser& operator=(const StreamCloser&) = delete;

 private:
  FILE* stream_;
};

}  // namespace
FileText readFile(std::string_view name) {
  MW_FRAME("readFile");
  MW_AT(); FILE* stream = nullptr;
  if (!open(stream, name, 0, -1)) {
    MW_AT(); raiseIOError("cannot open: " + std::string(name));
  }
  StreamCloser closer(stream);
  MW_AT(); return readAll(stream);
}

bool open(FILE*& stream, std::string_view name, int64_t mode, int64_t bufferSize) {
  MW_FRAME("open");
  MW_AT(); checkIndex(mode, static_cast<int64_t>(FormatOpen.size()));
  const std::string path(name);
  FILE* opened = std::fopen(path.c_str(), FormatOpen[static_cast<size_t>(mode)]);
  if (opened == nullptr) {
    // A stream record (the C library's or the system's) that cannot be had
    // is exhausted memory, whatever the name.
    if (errno == ENOMEM) raiseOutOfMem();
    return false;
  }
  MW_AT(); struct stat status;
  // fopen can succeed on a directory and only a later read would fail, so it is refused here, as a
  // missing file is.
  if (fstat(getFileHandle(opened), &status) == 0 && (S_ISDIR)(status.st_mode)) {
    MW_AT(); close(opened);
    return false;
  }
  stream = opened;
  // setvbuf must come before the first read. The -1 that readFile passes matches neither branch
  // and keeps the library's default buffer.
  MW_AT(); if (bufferSize >= 1 && bufferSize <= std::numeric_limits<int32_t>::max()) {
    std::setvbuf(stream, nullptr, _IOFBF, static_cast<size_t>(bufferSize));
  } else if (bufferSize == 0) {
    std::setvbuf(stream, nullptr, _IONBF, 0);
  }
  return true;
}

void close(FILE* stream) {
  MW_FRAME("close");
  MW_AT(); if (stream != nullptr) std::fclose(stream);
}

FileText readAll(FILE* stream) {
  MW_FRAME("readAll");
  // Seeking standard input would drop bytes already pushed back into it.
  MW_AT(); int64_t size = stream == stdin ? -1 : rawFileSize(stream);
  MW_AT(); if (size > 0) return readAllFile(stream, size);
  MW_AT(); return readAllBuffer(stream);
}

// Gives -1 for a stream that cannot seek, such as a pipe.
int64_t rawFileSize(FILE* stream) {
  MW_FRAME("rawFileSize");
  MW_AT(); off_t position = ftello(stream);
  MW_AT(); fseeko(stream, 0, SEEK_END);
  MW_AT(); int64_t size = ftello(stream);
  MW_AT(); fseeko(stream, position, SEEK_SET);
  return size;
}

FileText readAllFile(FILE* stream, int64_t length) {
  MW_FRAME("readAllFile");
  MW_AT(); FileText text(length);
  MW_AT(); int64_t count = readBuffer(stream, text.data(), length);
  // The file may have changed since it was measured: if 100 bytes were expected and 80 came, the
  // text shrinks to 80; if it grew to 130, the other 30 are read and appended.
  MW_AT(); if (endOfFile(stream)) {
    MW_AT(); if (count < length) text.shrink(count);
  } else {
    MW_AT(); FileText rest = readAllBuffer(stream);
    MW_AT(); text.append(rest.view());
  }
  MW_AT(); text.releaseSpareRoom();
  return text;
}

FileText readAllBuffer(FILE* stream) {
  MW_FRAME("readAllBuffer");
  MW_AT(); FileText text;
  for (;;) {
    // Each chunk is read straight into the result's free room.
    MW_AT(); int64_t count = readBuffer(stream, text.tail(kReadChunkSize), kReadChunkSize);
    MW_AT(); text.commit(count);
    // A text of exactly two chunks takes a third read, which gives 0 and ends the loop.
    if (count != kReadChunkSize) {
      MW_AT(); text.releaseSpareRoom();
      return text;
    }
  }
}

int64_t readBuffer(FILE* stream, char* destination, int64_t length) {
  size_t wanted = static_cast<size_t>(length);
  size_t count = std::fread(destination, 1, wanted, stream);
  if (count != wanted) checkErr(stream);
  return static_cast<int64_t>(count);
}

bool endOfFile(FILE* stream) {
  MW_FRAME("endOfFile");
  // feof would not do: a read of exactly the file's length stops before the stream notices its
  // end.
  MW_AT(); int byte = std::fgetc(stream);
  MW_AT(); if (byte < 0) return true;
  std::ungetc(byte, stream);
  return false;
}

void checkErr(FILE* stream) {
  MW_FRAME("checkErr");
  MW_AT(); if (!std::ferror(stream)) return;
  // Saved before the calls below can overwrite it.
  int errorNumber = errno;
  MW_AT(); std::string message = errnoMessage(errorNumber);
  MW_AT(); std::clearerr(stream);
  MW_AT(); raiseEIO(message);
}

void raiseEIO(std::string_view message) {
  MW_FRAME("raiseEIO");
  MW_AT(); raiseIOError(std::string(message));
}

int getFileHandle(FILE* stream) {
  MW_FRAME("getFileHandle");
  MW_AT(); return fileno(stream);
}

// The parentheses keep a system macro of this name from expanding here.
bool(S_ISDIR)(mode_t mode) {
  MW_FRAME("S_ISDIR");
  MW_AT(); return (mode & S_IFMT) == S_IFDIR;
}

}  // namespace monowords::runtime
