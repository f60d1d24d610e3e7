#include "picture/decodepool.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

DecodePool::DecodePool(int threads) {
  workers_.reserve(static_cast<std::size_t>(std::max(threads, 0)));
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

DecodePool::~DecodePool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int DecodePool::usableCores() {
#if defined(__linux__)
  // The processors this process may run on: taskset and container limits narrow them, which
  // hardware_concurrency() does not see.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
#endif
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int DecodePool::sharedThreadCount(int cores) {
  return std::clamp(cores - 1, 1, kMaxSharedThreads);
}

DecodePool& DecodePool::shared() {
  static DecodePool pool([] {
#if defined(__GLIBC__)
    // The workers allocate the decoded pictures and the GUI thread frees them. With glibc's
    // default of an arena per thread every worker would keep the pictures it once held resident
    // (about 8 MB more at the peak of a full station); two arenas cost no measurable time here,
    // since a decoding allocates a handful of blocks.
    mallopt(M_ARENA_MAX, 2);
    // glibc raises its mmap threshold to the size of every large block freed, up to 32 MB: after
    // the first station picture is freed, the next ones (24 MB each) would come from the heap and
    // stay resident there once freed, some 10 MB more at the peak of a full station. Fixed at
    // 1 MB, every bitmap of the station's size is mapped and given back whole, while the decoded
    // pictures (a third of a MB each) still come from the arenas, without a mapping each.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    return sharedThreadCount(usableCores());
  }());
  return pool;
}

void DecodePool::post(std::function<void()> job) {
  if (workers_.empty()) return;
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void DecodePool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}
