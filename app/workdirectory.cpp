/*
 * Finds the installed data directory and settles where the process works:
 * datafilelocation::choose() picks from the candidates, and the process moves there if it is
 * elsewhere.
 */
#include "app/workdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "store/store.h"

QString installedDataDirectory() {
  const QString own = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/" TAVRIX_BIN_TO_DATA_DIR));
  // The data file itself must be present here, whereas the search below asks only for a directory
  // of the right name.
  if (QFileInfo(QDir(own).filePath(Store::dataFileName())).isFile()) return own;
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                QStringLiteral("tavrix-configurator"),
                                QStandardPaths::LocateDirectory);
}

datafilelocation::Choice enterWorkDirectory() {
  const datafilelocation::Places places{QDir::currentPath(), datafilelocation::userDataDirectory(),
                                        installedDataDirectory()};
  datafilelocation::Choice choice = datafilelocation::choose(places);
  if (choice.workDir != places.current) QDir::setCurrent(choice.workDir);
  return choice;
}
