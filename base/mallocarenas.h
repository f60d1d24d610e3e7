#pragma once

#include <malloc.h>

// At most two malloc arenas for the whole process, set before its first thread starts. The
// decoding workers allocate the decoded pictures and the GUI thread frees them: with glibc's
// default of an arena per thread every worker would keep the pictures it once held resident
// (about 8 MB more at the peak of a full station). Two arenas cost no measurable time, since a
// decoding allocates a handful of blocks. The programs set it in their main, and so do the
// benchmarks that draw, to measure what the programs do.
inline void useTwoMallocArenas() {
  mallopt(M_ARENA_MAX, 2);
}
