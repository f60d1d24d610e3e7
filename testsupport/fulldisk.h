#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, no file of this process can grow: every write to a file fails with EFBIG,
// as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, saved_.rlim_max};
    set_ = setrlimit(RLIMIT_FSIZE, &none) == 0;
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool set() const { return set_; }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
  bool set_ = false;
};
