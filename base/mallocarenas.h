#pragma once

#include <malloc.h>

// The malloc settings of the whole process, set before its first thread starts; the programs
// set them in their main, and so do the benchmarks that draw, to measure what the programs do.
//
// At most two malloc arenas: the decoding workers allocate the decoded pictures and the GUI
// thread frees them; with glibc's default of an arena per thread every worker would keep the
// pictures it once held resident (about 8 MB more at the peak of a full station). Two arenas
// cost no measurable time, since a decoding allocates a handful of blocks.
//
// The mmap threshold fixed at 1 MB: glibc raises it to the size of every large block freed, up
// to 32 MB, so after the first station picture is freed the next ones (24 MB each) would come
// from the heap and stay resident there once freed, some 10 MB more at the peak of a full
// station. At 1 MB every bitmap of the station's size is mapped and given back whole, while the
// decoded pictures (a third of a MB each) still come from the arenas, without a mapping each.
inline void setUpMalloc() {
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}
