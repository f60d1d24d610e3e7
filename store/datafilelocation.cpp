#include "store/datafilelocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "store/store.h"
#include "store/wholefile.h"

namespace datafilelocation {

namespace {

bool holdsDataFile(const QString& dir) {
  return !dir.isEmpty() && QFileInfo(QDir(dir).filePath(Store::dataFileName())).isFile();
}

// Copies the sample data file into dir; an empty answer is success, else what went wrong.
QString seed(const QString& installed, const QString& dir) {
  const QString source = QDir(installed).filePath(Store::dataFileName());
  if (!QDir().mkpath(dir))
    return QCoreApplication::translate("datafilelocation", "The directory cannot be made.");
  const QString target = QDir(dir).filePath(Store::dataFileName());
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return in.errorString();
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return in.errorString();
  // Whole or not at all, so a full disk leaves no half file; the copy is the user's own, to be
  // written, whatever the installed file's permissions.
  if (QFileInfo(target).isFile()) return {};  // a second start at the same moment seeded it
  return writeWholeFile(target, bytes);
}

}  // namespace

QString userDataDirectory() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Velta/Tavrix");
}

Choice choose(const Places& places) {
  if (holdsDataFile(places.current)) return {places.current, false, {}};
  if (holdsDataFile(places.userData)) return {places.userData, false, {}};
  if (holdsDataFile(places.installed)) {
    const QString trouble = seed(places.installed, places.userData);
    if (trouble.isEmpty()) return {places.userData, true, {}};
    const QString source =
        QDir::toNativeSeparators(QDir(places.installed).filePath(Store::dataFileName()));
    return {places.current, false,
            missingFileMessage(
                places, QCoreApplication::translate("datafilelocation",
                                                    "The sample data file \"%1\" could not be "
                                                    "copied there: %2")
                            .arg(source, trouble))};
  }
  return {places.current, false, missingFileMessage(places)};
}

QString missingFileMessage(const Places& places, const QString& trouble) {
  QString text =
      Store::missingFileMessage() +
      QStringLiteral(
          "\n\nLooked for in the current directory\n%1\nand in the data "
          "directory\n%2")
          .arg(QDir::toNativeSeparators(places.current), QDir::toNativeSeparators(places.userData));
  if (!trouble.isEmpty()) text += QStringLiteral("\n\n") + trouble;
  return text;
}

}  // namespace datafilelocation
