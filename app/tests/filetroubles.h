#pragma once

// What can stand between the program and its data file besides its content: permissions that
// bind even a test run as root, and another process that holds the file in a transaction.
#include <linux/capability.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>

#include "store/sqlitedb.h"

namespace filetroubles {

// Switches the calling thread's power to write past file permissions (root's
// CAP_DAC_OVERRIDE) off or back on, so that a read-only file or directory is read-only for the
// test too. Answers false when the capabilities cannot be read or set.
inline bool permissionsBind(bool bind) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  const unsigned bit = 1u << CAP_DAC_OVERRIDE;
  if (bind)
    data[0].effective &= ~bit;
  else
    data[0].effective |= data[0].permitted & bit;
  return syscall(SYS_capset, &header, data) == 0;
}

// Another process that opens the data file and holds it in a write transaction (BEGIN
// IMMEDIATE and a change not committed; with exclusive set, BEGIN EXCLUSIVE, which keeps
// readers out as well) until release() or the destructor rolls it back.
class Holder {
 public:
  Holder(const QString& path, const QString& password, bool exclusive) {
    int ready[2];
    int done[2];
    if (pipe(ready) != 0 || pipe(done) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      close(done[1]);
      char status = 'x';
      try {
        SqliteDb db;
        db.open(path, password);
        db.exec(exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
        db.exec("UPDATE SysSetup SET BN = 'HELD'");
        status = 'y';
        if (::write(ready[1], &status, 1) != 1) _exit(3);
        char byte = 0;
        if (::read(done[0], &byte, 1) < 0) _exit(4);  // returns at the parent's close too
        db.exec("ROLLBACK");
        db.close();
      } catch (...) {
        if (::write(ready[1], &status, 1) != 1) _exit(5);
        _exit(2);
      }
      _exit(0);
    }
    close(ready[1]);
    close(done[0]);
    release_ = done[1];
    char status = 0;
    pollfd wait{ready[0], POLLIN, 0};  // a child that hangs is no hang of the test
    held_ = poll(&wait, 1, 10000) == 1 && ::read(ready[0], &status, 1) == 1 && status == 'y';
    close(ready[0]);
  }
  ~Holder() { release(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  bool held() const { return held_; }
  // Rolls the transaction back and waits for the process to end; answers whether it ended well.
  bool release() {
    if (release_ >= 0) {
      close(release_);
      release_ = -1;
    }
    if (child_ <= 0) return false;
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool held_ = false;
};

}  // namespace filetroubles
