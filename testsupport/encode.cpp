/*
 * Each picture ends in encode(), which writes into memory and throws when the writer refuses; the
 * colour overloads first build a block for it.
 */
#include "testsupport/encode.h"

#include <QBuffer>
#include <stdexcept>

namespace testsupport {

QImage block(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

QByteArray encode(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, quality)) throw std::runtime_error("cannot encode a picture");
  return bytes;
}

QByteArray png(const QImage& image) {
  return encode(image, "PNG");
}

QByteArray png(QSize size, QRgb colour) {
  return png(block(size, colour));
}

QByteArray jpeg(QSize size, QRgb colour) {
  // JPEG has no alpha channel, so the block is made opaque before encoding.
  return encode(block(size, colour).convertToFormat(QImage::Format_RGB32), "JPG", 100);
}

}  // namespace testsupport
