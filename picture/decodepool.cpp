#include "picture/decodepool.h"

#include <algorithm>

#include <sched.h>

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
  // The processors this process may run on: taskset and container limits narrow them, which
  // hardware_concurrency() does not see.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int DecodePool::sharedThreadCount(int cores) {
  return std::clamp(cores - 1, 1, kMaxSharedThreads);
}

DecodePool& DecodePool::shared() {
  static DecodePool pool(sharedThreadCount(usableCores()));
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
