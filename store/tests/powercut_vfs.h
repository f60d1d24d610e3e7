#pragma once

// A file-system layer for tests that cuts the power at a chosen write: an sqlite3_vfs put over
// the default one (and made the default while it lives), so that every connection the program
// opens goes through it. SQLCipher encrypts above the file system, so what passes here are the
// encrypted pages of the data file and its journal.
//
// While armed, every write, truncation and delete is counted. Until a file is synced, what each one
// overwrote is kept, as a disk's cache would still hold it. At the chosen write the power goes:
// every write not yet synced is dropped (the file gets back what it held at its last sync), the
// chosen write reaches the disk torn, only a part of it (a delete chosen is not done), and from
// then on every write, sync and delete fails and does nothing, as in a machine that has stopped.
// Reads still work, so that the connection can be closed.
//
// Creating and deleting files count as done at once (the directory is taken as synced).
namespace powercut {

enum class Tear {
  Front,  // the first half of the write, in 512-byte sectors, reaches the disk
  Back,   // the last half
};

struct Cut {
  int atWrite = 0;           // 1 for the first write after arm(); 0 never cuts (counting only)
  bool dropUnsynced = true;  // false: what was written but not synced stays (a process kill)
  Tear tear = Tear::Front;
};

class Vfs {
 public:
  Vfs();  // registers as the default file system
  ~Vfs();
  Vfs(const Vfs&) = delete;
  Vfs& operator=(const Vfs&) = delete;

  // Counts writes from zero and cuts at cut.atWrite.
  void arm(const Cut& cut);
  // Back to passing everything through, with the power on again.
  void disarm();
  // Writes, truncations and deletes counted since arm().
  int writes() const;
  // Whether the power was cut since arm().
  bool cutDone() const;
};

}  // namespace powercut
