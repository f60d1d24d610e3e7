/*
 * Packs the pictures into one byte array and reads them back: a magic number, the count, then
 * type, Afb_0 and Wire for each entry. Both directions must use the same stream version and field
 * order.
 */
#include "data/picturebundle.h"

#include <QDataStream>
#include <QIODevice>

#include "base/commanderror.h"

namespace sample {

namespace {
constexpr quint32 kMagic = 0x54505831;  // "TPX1"
}

QByteArray packPictures(const PictureBundle& bundle) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  out << kMagic << static_cast<quint32>(bundle.size());
  for (auto it = bundle.cbegin(); it != bundle.cend(); ++it)
    out << it.key() << it.value().afb0 << it.value().wire;
  return bytes;
}

PictureBundle unpackPictures(const QByteArray& bytes) {
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, count = 0;
  in >> magic >> count;
  if (magic != kMagic) throw CommandError(QStringLiteral("The picture bundle is damaged."));
  PictureBundle bundle;
  // Checking the status ends the loop at the first failed read, however large a damaged count is.
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    QString type;
    PictureSet set;
    in >> type >> set.afb0 >> set.wire;
    bundle.insert(type, set);
  }
  // insert() replaces an equal key, so a repeated type also shows up as a size below count.
  if (in.status() != QDataStream::Ok || static_cast<quint32>(bundle.size()) != count)
    throw CommandError(QStringLiteral("The picture bundle is damaged."));
  return bundle;
}

}  // namespace sample
