/*
 * Finds the data file a command works on, words the message when it is missing, and keeps the file
 * and its lock registered as in use. dataFilePath and missingDataFileMessage read the same option
 * and the same two folders, so the message names the places that were searched. A DataFileInUse
 * keeps its registrations until it is destroyed.
 */
#include "cli/datafilepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "store/datafilelocation.h"
#include "store/datafilelock.h"
#include "store/filesinuse.h"
#include "store/store.h"
#include "store/workdir.h"

namespace cli {

QString absolute(const QString& path) {
  // An empty path stays empty, as joining it to the folder would turn it into the folder itself.
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  return QDir::cleanPath(QDir(currentWorkDir()).filePath(path));
}

QString dataFilePath(const Options& options) {
  if (!options.dataFile.isEmpty()) return options.dataFile;
  const QString here = QDir(currentWorkDir()).filePath(Store::dataFileName());
  if (QFileInfo(here).isFile()) return here;
  const QString user = QDir(datafilelocation::userDataDirectory()).filePath(Store::dataFileName());
  // With a file in neither folder the path in the current one is returned, so callers must still
  // check that it exists.
  return QFileInfo(user).isFile() ? user : here;
}

QString missingDataFileMessage(const Options& options) {
  if (!options.dataFile.isEmpty())
    return QCoreApplication::translate("tavrix-cli", "The data file \"%1\" is missing.")
        .arg(QDir::toNativeSeparators(options.dataFile));
  return QCoreApplication::translate("tavrix-cli",
                                     "The data file \"%1\" is missing: looked for in the current "
                                     "directory %2 and in the data directory %3. Give another "
                                     "with --data FILE.")
      .arg(Store::dataFileName(), QDir::toNativeSeparators(currentWorkDir()),
           QDir::toNativeSeparators(datafilelocation::userDataDirectory()));
}

DataFileInUse::~DataFileInUse() {
  for (const QString& path : held_) filesinuse::release(path);
}

void DataFileInUse::hold(const QString& dataFile) {
  const QString lock = QFileInfo(dataFile).dir().filePath(DataFileLock::lockFileName());
  filesinuse::hold(dataFile, filesinuse::Kind::DataFile);
  filesinuse::hold(lock, filesinuse::Kind::LockFile);
  held_ << dataFile << lock;
}

}  // namespace cli
