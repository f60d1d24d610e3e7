#include "picture/canvas.h"

#include <algorithm>
#include <cstring>

namespace canvas {

namespace {
constexpr QRgb kWhite = 0xffffffff;  // white, also when premultiplied: every byte 0xff
}

QImage white(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(kWhite);
  return image;
}

QImage working(const QImage& picture, int width, QSize hidden) {
  QImage result(width, kHeight, QImage::Format_ARGB32_Premultiplied);
  QImage old = picture;
  if (old.format() != QImage::Format_ARGB32_Premultiplied && old.format() != QImage::Format_RGB32)
    old = old.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int keepWidth = std::min(width, old.width());
  const int keepHeight = std::min(kHeight, old.height());
  const int hiddenWidth = std::clamp(hidden.width(), 0, width);
  const int hiddenHeight = std::clamp(hidden.height(), 0, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    int x = y < hiddenHeight ? hiddenWidth : 0;
    if (y < keepHeight) {
      const auto* in = reinterpret_cast<const QRgb*>(old.constScanLine(y));
      for (; x < keepWidth; ++x) out[x] = in[x] | 0xff000000u;
    }
    if (x < width) std::memset(out + x, 0xff, static_cast<std::size_t>(width - x) * sizeof(QRgb));
  }
  return result;
}

QImage opaqueView(const QImage& image) {
  return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                QImage::Format_RGB32);
}

}  // namespace canvas
