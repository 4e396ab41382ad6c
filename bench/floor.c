// The physical limit of a tool that must hold its input: reads every file
// named by -t:FILE, -t=FILE, --text:FILE or --text=FILE (the forms monowords
// takes) whole with one fread into a buffer backed by transparent huge pages,
// keeps it, and reads one byte of every cache line so that the work stays.
// Prints nothing.
#define _GNU_SOURCE
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>

enum { kHugePage = 2 * 1024 * 1024, kCacheLine = 64 };

static void fail(const char *path, const char *what) {
  fprintf(stderr, "floor: %s: %s: %s\n", path, what, strerror(errno));
  exit(1);
}

// The file named by argument *i, or NULL when it names none. A value that
// follows a separator ending its argument is taken from the next argument.
static const char *textFileName(int argc, char **argv, int *i) {
  static const char *const prefixes[] = {"-t:", "-t=", "--text:", "--text="};
  const char *arg = argv[*i];
  for (size_t k = 0; k < sizeof prefixes / sizeof prefixes[0]; ++k) {
    size_t length = strlen(prefixes[k]);
    if (strncmp(arg, prefixes[k], length) != 0) continue;
    if (arg[length] == '\0' && k >= 2 && *i + 1 < argc) return argv[++*i];
    return arg + length;
  }
  return NULL;
}

static unsigned char holdFile(const char *path) {
  FILE *file = fopen(path, "rb");
  if (file == NULL) fail(path, "cannot open");
  struct stat status;
  if (fstat(fileno(file), &status) != 0) fail(path, "cannot stat");
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    fail(path, "not a regular file");
  }
  size_t size = (size_t)status.st_size;
  size_t capacity = (size / kHugePage + 1) * kHugePage;
  unsigned char *buffer = aligned_alloc(kHugePage, capacity);
  if (buffer == NULL) fail(path, "cannot allocate");
  // Without huge pages the page faults alone cost several times the copy.
  if (madvise(buffer, capacity, MADV_HUGEPAGE) != 0) fail(path, "madvise");
  if (fread(buffer, 1, size, file) != size) fail(path, "cannot read");
  fclose(file);
  unsigned char sum = 0;
  for (size_t at = 0; at < size; at += kCacheLine) sum ^= buffer[at];
  return sum;  // the buffer is kept, as a tool that holds its texts keeps them
}

int main(int argc, char **argv) {
  volatile unsigned char sink = 0;
  for (int i = 1; i < argc; ++i) {
    const char *path = textFileName(argc, argv, &i);
    if (path != NULL) sink ^= holdFile(path);
  }
  (void)sink;
  return 0;
}
