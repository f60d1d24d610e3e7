/*
 * Writes a QImage through a QBuffer straight into the returned QByteArray, as PNG or JPEG; a
 * failed write becomes a CommandError carrying the writer's error text.
 */
#include <QBuffer>
#include <QImageWriter>

#include "base/commanderror.h"
#include "data/pictures/pictures.h"

namespace pictures {

QByteArray encodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "PNG");
  // the pictures are drawn at 8 bits per channel, straight alpha
  if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
    throw CommandError(QStringLiteral("PNG: ") + writer.errorString());
  return bytes;
}

// JPEG stores no alpha channel, so transparency is lost here, while encodePng keeps it.
QByteArray encodeJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "JPG");
  writer.setQuality(90);
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
    throw CommandError(QStringLiteral("JPEG: ") + writer.errorString());
  return bytes;
}

}  // namespace pictures
