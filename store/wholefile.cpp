#include "store/wholefile.h"

#include <QSaveFile>

#include "store/filesinuse.h"

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
  // The data file in use and its lock are nobody's output, whatever the name they are given.
  if (const QString refused = filesinuse::refusal(path); !refused.isNull()) return refused;
  // Unbuffered, so that each write reaches the system at once and its failure shows here:
  // a buffered write only fills the buffer, and the commit would put a short file in place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  // A short write (a file-size limit reached, the last blocks of a disk) is followed by one
  // for the rest, which fails with the system's reason.
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      return reason;
    }
    done += n;
  }
  if (!file.commit()) return file.errorString();
  return {};
}
