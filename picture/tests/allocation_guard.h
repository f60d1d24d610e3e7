#pragma once

// While an AllocationGuard lives, no allocation may be larger than its budget. Under
// AddressSanitizer every allocation's size is seen by a malloc hook and exceeded() tells; in a
// plain build the address space is limited to what the process has plus the budget, so a
// larger request fails (and the code under test then reports something other than expected).
#include <sys/resource.h>

#include <unistd.h>
#include <atomic>
#include <cstddef>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIX_TEST_ASAN 1
#endif

#if defined(TAVRIX_TEST_ASAN)
// From the sanitizer runtime (sanitizer/allocator_interface.h, not installed with every
// compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));
#endif

class AllocationGuard {
 public:
  explicit AllocationGuard(std::size_t budget) {
#if defined(TAVRIX_TEST_ASAN)
    static const int installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    (void)installed;
    largest().store(0);
    watching().store(true);
    budget_ = budget;
#else
    getrlimit(RLIMIT_AS, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(addressSpace() + budget);
    if (saved_.rlim_cur == RLIM_INFINITY || limit.rlim_cur < saved_.rlim_cur)
      setrlimit(RLIMIT_AS, &limit);
#endif
  }
  ~AllocationGuard() {
#if defined(TAVRIX_TEST_ASAN)
    watching().store(false);
#else
    setrlimit(RLIMIT_AS, &saved_);
#endif
  }
  AllocationGuard(const AllocationGuard&) = delete;
  AllocationGuard& operator=(const AllocationGuard&) = delete;

  bool exceeded() const {
#if defined(TAVRIX_TEST_ASAN)
    return largest().load() > budget_;
#else
    return false;
#endif
  }

 private:
#if defined(TAVRIX_TEST_ASAN)
  static std::atomic<std::size_t>& largest() {
    static std::atomic<std::size_t> value{0};
    return value;
  }
  static std::atomic<bool>& watching() {
    static std::atomic<bool> value{false};
    return value;
  }
  static void onMalloc(const volatile void*, std::size_t size) {
    if (!watching().load()) return;
    std::size_t seen = largest().load();
    while (size > seen && !largest().compare_exchange_weak(seen, size)) {
    }
  }
  static void onFree(const volatile void*) {}
  std::size_t budget_ = 0;
#else
  // The process's address space now, in bytes (the first field of /proc/self/statm, in pages).
  static std::size_t addressSpace() {
    unsigned long pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
      std::fclose(f);
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  }
  rlimit saved_{};
#endif
};
