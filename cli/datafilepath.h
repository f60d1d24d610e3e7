#pragma once

#include <QString>
#include <QStringList>

#include "cli/options.h"

// Where tavrix-cli finds its data file and how it names paths: as the program does, the current
// directory first, then the user's data directory, unless --data names the file. Relative paths
// are taken from the current directory as the system names it, so a folder whose name is not
// valid in the user's encoding works as any other.
namespace cli {

// The path the command works on: --data as given, else "Tavrix.dat" in the current directory
// where there is one, else the one in the user's data directory (which need not exist).
QString dataFilePath(const Options& options);

// The message for a data file that is not there: the path given, or the two places looked in
// and the option that names another.
QString missingDataFileMessage(const Options& options);

// An absolute path for path, relative paths taken from the current directory.
QString absolute(const QString& path);

// While it lives, the user's data file and its lock file are files in use: no output of the
// command may replace them, whatever name it is given.
class DataFileInUse {
 public:
  DataFileInUse() = default;
  ~DataFileInUse();
  DataFileInUse(const DataFileInUse&) = delete;
  DataFileInUse& operator=(const DataFileInUse&) = delete;
  void hold(const QString& dataFile);

 private:
  QStringList held_;
};

}  // namespace cli
