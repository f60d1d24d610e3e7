/*
 * Takes, reports and gives back the lock file beside the data file. take() tries a QLockFile and
 * keeps it in lock_ only once it is locked, marking its path in filesinuse at the same moment;
 * release() undoes both. A set lock_ therefore stands for a lock and a mark together, and moving
 * or destroying the object must keep them paired.
 */
#include "store/datafilelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include "store/filesinuse.h"

QString DataFileLock::question(const Holder& holder) {
  const QString who = holder.appName.isEmpty()
                          ? QCoreApplication::translate("DataFileLock", "another program")
                          : holder.appName;
  if (holder.hostName.isEmpty())
    return QCoreApplication::translate(
               "DataFileLock",
               "The data file \"Tavrix.dat\" is open in another program: %1, process %2.\n"
               "Two programs on one data file overwrite each other's station and saved "
               "configurations.\n"
               "Open the file anyway? No quits the program.")
        .arg(who, QString::number(holder.pid));
  return QCoreApplication::translate(
             "DataFileLock",
             "The data file \"Tavrix.dat\" is open in another program: %1, process %2 on %3.\n"
             "Two programs on one data file overwrite each other's station and saved "
             "configurations.\n"
             "Open the file anyway? No quits the program.")
      .arg(who, QString::number(holder.pid), holder.hostName);
}

DataFileLock::DataFileLock() = default;
// QLockFile would unlock by itself, but the mark in filesinuse has to be dropped too.
DataFileLock::~DataFileLock() {
  release();
}
DataFileLock::DataFileLock(DataFileLock&&) noexcept = default;
// A defaulted assignment would destroy the earlier lock and leave its mark behind.
DataFileLock& DataFileLock::operator=(DataFileLock&& other) noexcept {
  if (this != &other) {
    release();
    lock_ = std::move(other.lock_);
  }
  return *this;
}

std::optional<DataFileLock::Holder> DataFileLock::take(const QString& workDir) {
  release();
  auto lock = std::make_unique<QLockFile>(QDir(workDir).filePath(lockFileName()));
  // Only a holder that is gone makes a lock stale, never the age of a long session's lock.
  lock->setStaleLockTime(0);
  Holder holder;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A timeout of 0 answers at once instead of waiting for the holder.
    if (lock->tryLock(0)) {
      lock_ = std::move(lock);
      filesinuse::hold(lock_->fileName(), filesinuse::Kind::LockFile);
      return std::nullopt;
    }
    // No lock file can be made here. The answer is the same as for success; held() tells the two
    // apart.
    if (lock->error() != QLockFile::LockFailedError) return std::nullopt;
    if (lock->getLockInfo(&holder.pid, &holder.hostName, &holder.appName)) return holder;
    // A lock file that names nobody is what a program killed while writing it leaves: it
    // would otherwise ask at every start.
    lock->removeStaleLockFile();
  }
  // Both attempts met a lock naming nobody; the empty Holder still makes the caller ask.
  return holder;
}

void DataFileLock::release() {
  if (lock_) {
    filesinuse::release(lock_->fileName());
    lock_->unlock();
  }
  lock_.reset();
}

bool DataFileLock::held() const {
  return lock_ && lock_->isLocked();
}
