/*
 * Puts a command's file on disk through writeWholeFile and turns a refusal or failure into a
 * CommandError with the path in native separators.
 */
#include "document/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "base/commanderror.h"
#include "store/wholefile.h"

namespace {

CommandError cannotCreate(const QString& path, const QString& reason) {
  return CommandError(QCoreApplication::translate("wholefile", "Cannot create file \"%1\". %2")
                          .arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

void writeWhole(const QString& path, const QByteArray& bytes) {
  const QFileInfo existing(path);
  // The owner's write permission is tested, not whether the current user could write. The system's
  // own text for EACCES becomes the reason.
  if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
    throw cannotCreate(path, QString::fromLocal8Bit(std::strerror(EACCES)));
  const QString failure = writeWholeFile(path, bytes);
  // A null string means success, so an empty but non-null one would still throw.
  if (!failure.isNull()) throw cannotCreate(path, failure);
}
