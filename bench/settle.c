/* Touches and frees a large block of memory, so that the next program starts
 * with memory in the same state whichever program ran before it.
 *
 * On a virtual machine, memory that a program freed can go back to the host
 * and costs a host page fault per page when it is touched again. Which
 * program pays depends on the order: one that follows a program with many
 * small allocations (the baseline) gets its memory cold, one that follows a
 * program of huge pages gets them warm. bench/run runs this before every
 * timed run, untimed.
 *
 * usage: settle [MIB]   (default 1024)
 */
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>

int main(int argc, char **argv) {
  const size_t mib = argc > 1 ? strtoul(argv[1], NULL, 10) : 1024;
  const size_t huge = (size_t)2 << 20;
  const size_t size = mib << 20;
  char *mapped = mmap(NULL, size + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    perror("settle: mmap");
    return 1;
  }
  char *block = (char *)(((size_t)mapped + huge - 1) & ~(huge - 1));
  madvise(block, size, MADV_HUGEPAGE);
  for (size_t i = 0; i < size; i += 4096) block[i] = 1;
  munmap(mapped, size + huge);
  return 0;
}
