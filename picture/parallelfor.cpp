/*
 * Caller and posted helpers claim indices from one counter under a mutex; the caller then waits
 * for finished indices, not for helpers.
 */
#include "picture/parallelfor.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "picture/decodepool.h"

namespace {

struct Shared {
  std::function<void(int)> work;
  int count = 0;
  std::mutex mutex;
  std::condition_variable finished;
  int next = 0;  // the next index nobody has claimed
  int done = 0;

  // Claims and runs indices until none is left.
  void drain() {
    for (;;) {
      int i = 0;
      {
        const std::lock_guard lock(mutex);
        if (next >= count) return;
        i = next++;
      }
      work(i);
      bool all = false;
      {
        const std::lock_guard lock(mutex);
        // Counted only after work returns, so just the last index to finish wakes the caller.
        all = ++done == count;
      }
      if (all) finished.notify_all();
    }
  }
};

}  // namespace

void parallelFor(DecodePool& pool, int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  // Shared ownership, with its own copy of work: a helper starting after the return finds next at
  // count and leaves.
  auto shared = std::make_shared<Shared>();
  shared->work = work;
  shared->count = count;
  // The caller takes a share: count 3 with 8 threads posts 2 helpers, count 1 none.
  const int helpers = std::min(pool.threadCount(), count - 1);
  for (int k = 0; k < helpers; ++k) pool.post([shared] { shared->drain(); });
  shared->drain();
  std::unique_lock lock(shared->mutex);
  shared->finished.wait(lock, [&] { return shared->done == shared->count; });
}
