/*
 * Simulates a power cut beneath SQLite by standing in as the default VFS and passing calls on to
 * the one that was default before. While armed, it counts writes, truncations and deletes and
 * remembers what unsynced changes replaced; a successful sync forgets them for that file. At the
 * chosen count the unsynced changes are rolled back if the cut asks for it, a torn part of the
 * current write lands, and later writes, truncations, syncs and deletes fail until the next arm or
 * disarm. Everything goes through one global state without a lock, so use it from one thread.
 */
#include "store/tests/powercut_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace powercut {
namespace {

// Writes longer than this are torn in steps of this size, shorter or equal ones in steps of one
// byte.
constexpr sqlite3_int64 kSector = 512;

// What one unsynced write or truncation overwrote: the file's size before it and the bytes it
// replaced (those that were inside the file).
struct Undo {
  sqlite3_int64 offset = 0;
  std::string oldBytes;
  sqlite3_int64 sizeBefore = 0;
};

// SQLite allocates this as raw memory and hands it back as a sqlite3_file pointer, so base must
// stay the first member. No constructor runs on it, which is why the string and the vector are
// pointers, made in vfsOpen and freed in fileClose.
struct File {
  sqlite3_file base;
  // Points just behind this struct, into the same allocation.
  sqlite3_file* real;
  std::string* path;  // empty for a temporary file
  std::vector<Undo>* undo;
};

// A closed file that still had unsynced writes: they are dropped through its path.
struct Orphan {
  std::string path;
  std::vector<Undo> undo;
};

struct State {
  sqlite3_vfs vfs{};
  sqlite3_vfs* parent = nullptr;
  bool armed = false;
  // Set once the power has gone; reads still work, changes do not.
  bool dead = false;
  Cut cut;
  int writes = 0;
  // These point into memory SQLite owns, so fileClose must take a file out before that memory is
  // released.
  std::vector<File*> open;
  std::vector<Orphan> orphans;
};
State state;

sqlite3_file* realOf(sqlite3_file* f) {
  return reinterpret_cast<File*>(f)->real;
}

// Throws on failure; the write and truncate callbacks catch it, since an exception must not pass
// through SQLite's C code.
sqlite3_int64 sizeOf(sqlite3_file* real) {
  sqlite3_int64 size = 0;
  if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) throw std::runtime_error("size");
  return size;
}

// Reads what [offset, offset + n) holds now, as far as it lies inside the file.
Undo remember(sqlite3_file* real, sqlite3_int64 offset, sqlite3_int64 n) {
  Undo u;
  u.offset = offset;
  u.sizeBefore = sizeOf(real);
  // In a file of 1000 bytes, a write of 512 at offset 800 replaces 200 old bytes. A write starting
  // at or past the end replaces none, and the difference is raised to 0.
  const sqlite3_int64 inside =
      std::max<sqlite3_int64>(0, std::min(offset + n, u.sizeBefore) - offset);
  u.oldBytes.resize(static_cast<std::size_t>(inside));
  if (inside > 0 &&
      real->pMethods->xRead(real, u.oldBytes.data(), static_cast<int>(inside), offset) != SQLITE_OK)
    throw std::runtime_error("read");
  return u;
}

void undoOpen(sqlite3_file* real, const std::vector<Undo>& undo) {
  // Newest first, because each entry describes the file just before its own change; the oldest
  // entry must have the last word where changes overlap.
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
    if (!it->oldBytes.empty())
      real->pMethods->xWrite(real, it->oldBytes.data(), static_cast<int>(it->oldBytes.size()),
                             it->offset);
    // Cuts off what a write had added at the end. For an undone truncation the write above has
    // already brought the file back to this length.
    real->pMethods->xTruncate(real, it->sizeBefore);
  }
}

// The SQLite handle of a closed file is gone, so the same reverse walk is done through a
// descriptor of its own.
void undoByPath(const Orphan& o) {
  const int fd = ::open(o.path.c_str(), O_WRONLY);
  if (fd < 0) return;  // deleted since: nothing of it is left to drop
  for (auto it = o.undo.rbegin(); it != o.undo.rend(); ++it) {
    if (!it->oldBytes.empty() &&
        pwrite(fd, it->oldBytes.data(), it->oldBytes.size(), it->offset) < 0)
      break;
    if (ftruncate(fd, it->sizeBefore) != 0) break;
  }
  ::close(fd);
}

// The power goes: unsynced writes dropped (unless the cut keeps them), the machine stops.
void powerOff() {
  if (state.cut.dropUnsynced) {
    // Open files come before closed ones: if a path was closed and opened again, the newer changes
    // are in the open file's list and must be undone first.
    for (File* f : state.open) undoOpen(f->real, *f->undo);
    for (const Orphan& o : state.orphans) undoByPath(o);
  }
  // Emptied even when the writes are kept, so that closing these files later leaves no orphans to
  // roll back.
  for (File* f : state.open) f->undo->clear();
  state.orphans.clear();
  state.dead = true;
}

// The part of a write of n bytes at offset that reaches the disk when it is torn.
std::pair<sqlite3_int64, sqlite3_int64> tornPart(sqlite3_int64 offset, sqlite3_int64 n) {
  // A write of 4096 bytes has 8 units and keeps 4 of them: the first 2048 bytes for a front tear,
  // otherwise the last 2048. A write of 100 bytes keeps 50.
  const sqlite3_int64 unit = n > kSector ? kSector : 1;
  const sqlite3_int64 units = (n + unit - 1) / unit;
  // At least one unit is kept, so a write of a single byte lands whole.
  const sqlite3_int64 kept = std::max<sqlite3_int64>(1, units / 2) * unit;
  if (state.cut.tear == Tear::Front) return {offset, std::min(kept, n)};
  const sqlite3_int64 from = std::max<sqlite3_int64>(0, n - kept);
  return {offset + from, n - from};
}

// Counts one write, truncation or delete; true when this is the one the power goes at.
bool countAndCheckCut() {
  if (!state.armed) return false;
  ++state.writes;
  // With atWrite at 0 the power never goes and the run only counts, which tells how many cut
  // points there are.
  return state.cut.atWrite > 0 && state.writes == state.cut.atWrite;
}

int fileClose(sqlite3_file* f) {
  File* file = reinterpret_cast<File*>(f);
  state.open.erase(std::remove(state.open.begin(), state.open.end(), file), state.open.end());
  // A temporary file has no path to reach it by, so its undo list is simply dropped.
  if (!file->undo->empty() && !file->path->empty())
    state.orphans.push_back({*file->path, std::move(*file->undo)});
  const int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
  // Only the two members are freed; the File itself lies in SQLite's memory.
  delete file->path;
  delete file->undo;
  return rc;
}

int fileRead(sqlite3_file* f, void* buffer, int n, sqlite3_int64 offset) {
  return realOf(f)->pMethods->xRead(realOf(f), buffer, n, offset);
}

int fileWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 offset) {
  if (state.dead) return SQLITE_IOERR_WRITE;
  File* file = reinterpret_cast<File*>(f);
  sqlite3_file* real = file->real;
  try {
    if (countAndCheckCut()) {
      // The rollback must come before the torn write, so that the part lands on the file as last
      // synced and is not rolled back itself.
      powerOff();
      const auto [from, length] = tornPart(offset, n);
      // The data pointer moves on by the same distance as the file offset, so a back tear writes
      // the end of the buffer.
      real->pMethods->xWrite(real, static_cast<const char*>(data) + (from - offset),
                             static_cast<int>(length), from);
      return SQLITE_IOERR_WRITE;
    }
    // The old bytes must be read before the write replaces them. If that fails, the write is
    // refused, as it could not be undone.
    if (state.armed) file->undo->push_back(remember(real, offset, n));
  } catch (const std::exception&) {
    return SQLITE_IOERR_WRITE;
  }
  return real->pMethods->xWrite(real, data, n, offset);
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (state.dead) return SQLITE_IOERR_TRUNCATE;
  File* file = reinterpret_cast<File*>(f);
  sqlite3_file* real = file->real;
  try {
    if (countAndCheckCut()) {
      // A torn truncation: with the front torn off it is done, with the back it is not.
      powerOff();
      // powerOff has run first, so this cuts the file as the rollback left it.
      if (state.cut.tear == Tear::Front) real->pMethods->xTruncate(real, size);
      return SQLITE_IOERR_TRUNCATE;
    }
    if (state.armed) {
      const sqlite3_int64 now = sizeOf(real);
      // The lost tail is kept whole: cutting 1000 bytes to 600 remembers 400 bytes from offset
      // 600.
      if (size < now) file->undo->push_back(remember(real, size, now - size));
    }
  } catch (const std::exception&) {
    return SQLITE_IOERR_TRUNCATE;
  }
  return real->pMethods->xTruncate(real, size);
}

int fileSync(sqlite3_file* f, int flags) {
  if (state.dead) return SQLITE_IOERR_FSYNC;
  File* file = reinterpret_cast<File*>(f);
  const int rc = file->real->pMethods->xSync(file->real, flags);
  // After a failed sync the list stays, so those writes can still be lost.
  if (rc == SQLITE_OK) file->undo->clear();
  return rc;
}

int fileSize(sqlite3_file* f, sqlite3_int64* size) {
  return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int fileLock(sqlite3_file* f, int level) {
  return realOf(f)->pMethods->xLock(realOf(f), level);
}
int fileUnlock(sqlite3_file* f, int level) {
  return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int fileCheckReservedLock(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
  return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int fileSectorSize(sqlite3_file* f) {
  return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int fileDeviceCharacteristics(sqlite3_file* f) {
  return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) {
  realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int fileShmUnmap(sqlite3_file* f, int deleteFlag) {
  return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int n, void** out) {
  return realOf(f)->pMethods->xFetch(realOf(f), offset, n, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  return realOf(f)->pMethods->xUnfetch(realOf(f), offset, p);
}

// The entries are matched by position, so their order must follow sqlite3_io_methods; version 3
// covers the shared-memory and fetch calls.
const sqlite3_io_methods kMethods = {3,
                                     fileClose,
                                     fileRead,
                                     fileWrite,
                                     fileTruncate,
                                     fileSync,
                                     fileSize,
                                     fileLock,
                                     fileUnlock,
                                     fileCheckReservedLock,
                                     fileControl,
                                     fileSectorSize,
                                     fileDeviceCharacteristics,
                                     fileShmMap,
                                     fileShmLock,
                                     fileShmBarrier,
                                     fileShmUnmap,
                                     fileFetch,
                                     fileUnfetch};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose only when pMethods is set, so a failed open must leave it null: path and
  // undo do not exist yet.
  file->base.pMethods = nullptr;
  file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(File));
  const int rc = state.parent->xOpen(state.parent, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  // Files without a name or deleted on close get an empty path, which keeps them out of the
  // orphans.
  const bool temporary = !name || (flags & SQLITE_OPEN_DELETEONCLOSE);
  file->path = new std::string(temporary ? "" : name);
  file->undo = new std::vector<Undo>();
  file->base.pMethods = &kMethods;
  state.open.push_back(file);
  return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
  if (state.dead) return SQLITE_IOERR_DELETE;
  // The power may also go just before a delete (the journal's, which commits): it is not done.
  if (countAndCheckCut()) {
    powerOff();
    return SQLITE_IOERR_DELETE;
  }
  const std::string path(name);
  // Without this, a later rollback could write the old bytes into a new file created under the
  // same name.
  std::erase_if(state.orphans, [&](const Orphan& o) { return o.path == path; });
  return state.parent->xDelete(state.parent, name, syncDir);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return state.parent->xAccess(state.parent, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return state.parent->xFullPathname(state.parent, name, n, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) {
  return state.parent->xDlOpen(state.parent, name);
}
void vfsDlError(sqlite3_vfs*, int n, char* out) {
  state.parent->xDlError(state.parent, n, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return state.parent->xDlSym(state.parent, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle) {
  state.parent->xDlClose(state.parent, handle);
}
int vfsRandomness(sqlite3_vfs*, int n, char* out) {
  return state.parent->xRandomness(state.parent, n, out);
}
int vfsSleep(sqlite3_vfs*, int micro) {
  return state.parent->xSleep(state.parent, micro);
}
int vfsCurrentTime(sqlite3_vfs*, double* out) {
  return state.parent->xCurrentTime(state.parent, out);
}
int vfsGetLastError(sqlite3_vfs*, int n, char* out) {
  return state.parent->xGetLastError ? state.parent->xGetLastError(state.parent, n, out) : 0;
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return state.parent->xCurrentTimeInt64(state.parent, out);
}

}  // namespace

Vfs::Vfs() {
  // A set parent marks the state as in use; the destructor clears it.
  if (state.parent) throw std::logic_error("one power-cut file system at a time");
  state.parent = sqlite3_vfs_find(nullptr);
  // Version 2 is needed because xCurrentTimeInt64 is forwarded without a check.
  if (!state.parent || state.parent->iVersion < 2) throw std::runtime_error("no default VFS");
  sqlite3_vfs& v = state.vfs;
  v = sqlite3_vfs{};
  v.iVersion = 2;
  // Room for our File and the parent's own file struct behind it, as vfsOpen lays them out.
  v.szOsFile = static_cast<int>(sizeof(File)) + state.parent->szOsFile;
  v.mxPathname = state.parent->mxPathname;
  v.zName = "powercut";
  v.xOpen = vfsOpen;
  v.xDelete = vfsDelete;
  v.xAccess = vfsAccess;
  v.xFullPathname = vfsFullPathname;
  v.xDlOpen = vfsDlOpen;
  v.xDlError = vfsDlError;
  v.xDlSym = vfsDlSym;
  v.xDlClose = vfsDlClose;
  v.xRandomness = vfsRandomness;
  v.xSleep = vfsSleep;
  v.xCurrentTime = vfsCurrentTime;
  v.xGetLastError = vfsGetLastError;
  v.xCurrentTimeInt64 = vfsCurrentTimeInt64;
  // Keeps the parent's struct, which starts right after File, on an 8-byte boundary.
  static_assert(sizeof(File) % 8 == 0);
  // The 1 makes this the default, so databases opened without naming a VFS go through it.
  if (sqlite3_vfs_register(&v, 1) != SQLITE_OK) throw std::runtime_error("register");
}

// Connections opened through this VFS must be closed before, since the callbacks they use are
// reset here. The parent becomes the default again before the state that points to it is cleared.
Vfs::~Vfs() {
  sqlite3_vfs_unregister(&state.vfs);
  sqlite3_vfs_register(state.parent, 1);
  state = State();
}

// Starts the count at zero and brings the machine back after a cut. The undo lists are not touched
// here; disarm empties them.
void Vfs::arm(const Cut& cut) {
  state.cut = cut;
  state.writes = 0;
  state.dead = false;
  state.armed = true;
}

// Nothing is rolled back: what was written so far stays in the files and can no longer be dropped.
void Vfs::disarm() {
  state.armed = false;
  state.dead = false;
  for (File* f : state.open) f->undo->clear();
  state.orphans.clear();
}

// Includes the change the power went at, but none after it, as those fail before being counted.
// The number stays readable after disarm.
int Vfs::writes() const {
  return state.writes;
}

// Ask before disarm, or before arming again, as both reset it.
bool Vfs::cutDone() const {
  return state.dead;
}

}  // namespace powercut
