#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The sample catalogue's pictures as drawn at build time, packed into one resource: per type
// its Afb_0 (PNG) and Wire (JPEG) bytes.
namespace sample {

struct PictureSet {
  QByteArray afb0;
  QByteArray wire;
};
using PictureBundle = QMap<QString, PictureSet>;

QByteArray packPictures(const PictureBundle& bundle);
// Throws CommandError when the bytes are no bundle.
PictureBundle unpackPictures(const QByteArray& bytes);

}  // namespace sample
