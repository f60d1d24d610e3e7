#pragma once

#include <QString>
#include <memory>
#include <optional>

class QLockFile;

// The lock file "Tavrix.dat.lock" beside the data file: it tells a program started on a data
// file that another running program has it open. It names the holder (process id, program
// name, host); a lock whose process no longer runs on this host is stale and is taken over
// without a word, whatever its age. Where no lock file can be made (a directory the user may
// not write), there is none to take and nobody is told.
class DataFileLock {
 public:
  struct Holder {
    qint64 pid = 0;
    QString appName;
    QString hostName;
  };

  static QString lockFileName() { return QStringLiteral("Tavrix.dat.lock"); }
  // The question asked when another program holds the lock: Yes opens the file anyway, No
  // quits.
  static QString question(const Holder& holder);

  DataFileLock();
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;
  // A lock taken moves to the new owner (one taken on another thread at the start).
  DataFileLock(DataFileLock&&) noexcept;
  DataFileLock& operator=(DataFileLock&&) noexcept;

  // Takes the lock beside the data file in workDir (an earlier one is released first). Answers
  // the holder when another running program holds it; none when taken or when no lock file
  // can be made there.
  std::optional<Holder> take(const QString& workDir);
  void release();
  bool held() const;

 private:
  std::unique_ptr<QLockFile> lock_;
};
