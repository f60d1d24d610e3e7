#include "document/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "store/commanderror.h"

namespace {

CommandError cannotCreate(const QString& path, const QString& reason) {
  return CommandError(
      QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

void writeWhole(const QString& path, const QByteArray& bytes) {
  const QFileInfo existing(path);
  if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
    throw cannotCreate(path, QString::fromLocal8Bit(std::strerror(EACCES)));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw cannotCreate(path, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    throw cannotCreate(path, reason);
  }
  if (!file.commit()) throw cannotCreate(path, file.errorString());
}
