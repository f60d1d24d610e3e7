#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed set of worker threads that run jobs in the order they are posted. The redraw's
// pictures are decoded on the one shared pool, made at its first use and kept for the rest of
// the program's life, so no redraw pays for starting threads. Only the GUI thread posts to it.
class DecodePool {
 public:
  // threads workers; 0 makes a pool that runs nothing, so that whoever waits for a job does it
  // itself (OrderedDecoding does): the serial redraw, for comparison.
  explicit DecodePool(int threads);
  ~DecodePool();  // lets the workers finish the jobs posted, then joins them
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  // The program's pool: one worker per core this process may use but one (the GUI thread
  // decodes as well), at least one and at most kMaxSharedThreads.
  static DecodePool& shared();
  static constexpr int kMaxSharedThreads = 8;
  // The cores this process may run on (its CPU affinity), and the shared pool's size for them.
  static int usableCores();
  static int sharedThreadCount(int cores);

  int threadCount() const { return static_cast<int>(workers_.size()); }
  void post(std::function<void()> job);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
