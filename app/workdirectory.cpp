#include "app/workdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "store/store.h"

namespace {

// The directory of the program's executable, also before the application object is made (the
// start looks for its data file first): the application's answer, which Linux gives as the
// directory of /proc/self/exe.
QString programDirectory() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

}  // namespace

QString installedDataDirectory() {
  const QString own =
      QDir::cleanPath(programDirectory() + QStringLiteral("/" TAVRIX_BIN_TO_DATA_DIR));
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
