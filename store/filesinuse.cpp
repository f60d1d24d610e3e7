/*
 * Keeps one process-wide list of marked paths behind a mutex; hold() adds, release() removes, and
 * refusal() compares a target with each mark.
 */
#include "store/filesinuse.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <mutex>
#include <vector>

namespace filesinuse {

namespace {

// Stores the path, not the inode: refusal() looks the file up afresh, so one renamed into place
// under a marked name still counts.
struct Mark {
  QString path;
  Kind kind;
};

std::mutex& guard() {
  static std::mutex m;
  return m;
}

// To be used only with guard() held.
std::vector<Mark>& marks() {
  static std::vector<Mark> list;
  return list;
}

// Inode numbers are unique only within a device, so both must match. A mark whose file is gone
// matches nothing.
bool sameFile(const struct stat& a, const QString& path) {
  struct stat b {};
  return ::stat(QFile::encodeName(path).constData(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace

void hold(const QString& path, Kind kind) {
  if (path.isEmpty()) return;
  const std::lock_guard<std::mutex> lock(guard());
  marks().push_back({path, kind});
}

void release(const QString& path) {
  const std::lock_guard<std::mutex> lock(guard());
  std::vector<Mark>& list = marks();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->path == path) {
      // Removes one mark only, so a second owner's stays.
      list.erase(it);
      return;
    }
}

QString refusal(const QString& path) {
  struct stat target {};
  if (::stat(QFile::encodeName(path).constData(), &target) != 0) return {};
  const std::lock_guard<std::mutex> lock(guard());
  for (const Mark& m : marks()) {
    if (!sameFile(target, m.path)) continue;
    return m.kind == Kind::DataFile
               ? QCoreApplication::translate("WholeFile",
                                             "It is the data file in use; nothing was written.")
               : QCoreApplication::translate(
                     "WholeFile",
                     "It is the lock file of the data file in use; nothing was "
                     "written.");
  }
  return {};
}

}  // namespace filesinuse
