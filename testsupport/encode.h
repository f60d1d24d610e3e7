#pragma once

// Pictures for test catalogues, encoded by Qt's own writers: PNG and JPEG bytes of plain colour
// blocks or of any image.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace testsupport {

// A block of one colour (transparency kept), Format_ARGB32.
QImage block(QSize size, QRgb colour);
// The image in the format ("PNG", "JPG") at the quality (-1: the writer's default). Throws
// std::runtime_error when the writer refuses.
QByteArray encode(const QImage& image, const char* format, int quality = -1);
QByteArray png(const QImage& image);
QByteArray png(QSize size, QRgb colour);
// An opaque block as a JPEG of quality 100.
QByteArray jpeg(QSize size, QRgb colour);

}  // namespace testsupport
