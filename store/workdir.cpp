#include "store/workdir.h"

#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

// The current directory's name as the system holds it.
QByteArray systemCurrentDir() {
  QByteArray name(256, '\0');
  while (::getcwd(name.data(), static_cast<size_t>(name.size())) == nullptr) {
    if (errno != ERANGE) return {};
    name.resize(name.size() * 2);
  }
  name.truncate(static_cast<qsizetype>(qstrlen(name.constData())));
  return name;
}

}  // namespace

QString currentWorkDir() {
  const QString path = QDir::currentPath();
  if (QFile::encodeName(path) == systemCurrentDir()) return path;
  // Not "." where the link exists: a relative name is made absolute again, through the same
  // decoding, by some of Qt's file classes (the temporary file of QSaveFile among them).
  const QString link = QStringLiteral("/proc/self/cwd");
  if (QFileInfo(link).isDir()) return link;
  return QStringLiteral(".");
}
