#pragma once

#include <QString>

// The files a whole-file write must never replace: the data file a store has open and the lock
// file taken beside it. A file is known by what it is (its device and inode), not by its name,
// so another name, a link or a path through other folders is refused just the same.
namespace filesinuse {

enum class Kind { DataFile, LockFile };

// Marks the file at path as in use until the matching release; marks are counted, so two
// owners of one file may each mark it. Safe from any thread.
void hold(const QString& path, Kind kind);
void release(const QString& path);

// Why path may not be written: the file it names (links followed) is one in use. A null string
// when it may be written, also when it does not exist.
QString refusal(const QString& path);

}  // namespace filesinuse
