#include "picture/canvas.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/commanderror.h"
#include "picture/decodepool.h"
#include "picture/parallelfor.h"

namespace canvas {

namespace {
constexpr QRgb kWhite = 0xffffffff;  // white, also when premultiplied: every byte 0xff
}

void inBands(int height, const std::function<void(QRect rows)>& paint) {
  const int bands = (height + kBandRows - 1) / kBandRows;
  parallelFor(DecodePool::shared(), bands, [&](int band) {
    paint(QRect(0, band * kBandRows, 1, std::min(kBandRows, height - band * kBandRows)));
  });
}

QImage white(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw CommandError(QStringLiteral("Insufficient memory"));
  // The rows are written through one pointer taken here: scanLine() may not be called from
  // several threads at once.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  inBands(size.height(), [&](QRect rows) {
    std::memset(bits + rows.top() * stride, 0xff, static_cast<std::size_t>(rows.height() * stride));
  });
  return image;
}

namespace {

// Keeps the picture whose memory a canvas made in place uses, until the canvas goes.
void releaseHolder(void* holder) {
  delete static_cast<QImage*>(holder);
}

// The working canvas over the pixels of picture placed at x = left, that is the old picture's
// columns from left on: the hidden rectangle must leave nothing left of them in any row kept.
QImage workingAt(const QImage& picture, int left, int width, QSize hidden);
// Sets the pixels of result (width x kHeight, Format_ARGB32_Premultiplied) as workingAt makes
// them.
void fillWorking(QImage& result, const QImage& picture, int left, QSize hidden);

bool canHold(const QImage& picture, int width) {
  return !picture.isNull() && picture.isDetached() && picture.height() >= kHeight &&
         (picture.format() == QImage::Format_ARGB32_Premultiplied ||
          picture.format() == QImage::Format_RGB32) &&
         static_cast<qsizetype>(width) * 4 <= picture.bytesPerLine();
}

}  // namespace

QImage workingInPlace(QImage& picture, int width, QSize hidden, QImage spare) {
  if (!canHold(picture, width)) {
    if (spare.size() == QSize(width, kHeight) &&
        spare.format() == QImage::Format_ARGB32_Premultiplied && spare.isDetached()) {
      fillWorking(spare, picture, 0, hidden);
      return spare;
    }
    // Where the canvas keeps no more of a picture held here alone than a strip right of the
    // hidden rectangle (an opaque tile over its whole height), the picture goes before the canvas
    // is made: the strip is all that stays of it meanwhile.
    const int keepWidth = std::min(width, picture.width());
    const int keepHeight = std::min(kHeight, picture.height());
    const int from = std::clamp(hidden.width(), 0, keepWidth);
    if (picture.isNull() || !picture.isDetached() || hidden.height() < keepHeight || from == 0)
      return working(picture, width, hidden);
    const QImage strip =
        from < keepWidth ? picture.copy(from, 0, keepWidth - from, keepHeight) : QImage();
    if (from < keepWidth && strip.isNull())
      throw CommandError(QStringLiteral("Insufficient memory"));
    picture = QImage();
    return workingAt(strip, from, width, hidden);
  }
  auto* holder = new QImage(std::move(picture));
  uchar* bits = holder->bits();  // held by nobody else: no copy
  const qsizetype stride = holder->bytesPerLine();
  // A picture over pixels it may only read (a view of the zoom source) is copied by bits(), in
  // rows of its own width: too narrow for a wider canvas, which is then made anew.
  if (static_cast<qsizetype>(width) * 4 > stride) {
    const QImage copy = std::move(*holder);
    delete holder;
    return working(copy, width, hidden);
  }
  picture = QImage();
  const int keepWidth = std::min(width, holder->width());
  const int hiddenWidth = std::clamp(hidden.width(), 0, width);
  const int hiddenHeight = std::clamp(hidden.height(), 0, kHeight);
  inBands(kHeight, [&](QRect rows) {
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
      int x = y < hiddenHeight ? hiddenWidth : 0;
      for (; x < keepWidth; ++x) out[x] |= 0xff000000u;
      if (x < width) std::memset(out + x, 0xff, static_cast<std::size_t>(width - x) * sizeof(QRgb));
    }
  });
  return QImage(bits, width, kHeight, stride, QImage::Format_ARGB32_Premultiplied, releaseHolder,
                holder);
}

QImage working(const QImage& picture, int width, QSize hidden) {
  return workingAt(picture, 0, width, hidden);
}

namespace {

QImage workingAt(const QImage& picture, int left, int width, QSize hidden) {
  QImage result(width, kHeight, QImage::Format_ARGB32_Premultiplied);
  if (result.isNull()) throw CommandError(QStringLiteral("Insufficient memory"));
  fillWorking(result, picture, left, hidden);
  return result;
}

void fillWorking(QImage& result, const QImage& picture, int left, QSize hidden) {
  const int width = result.width();
  QImage old = picture;
  if (old.format() != QImage::Format_ARGB32_Premultiplied && old.format() != QImage::Format_RGB32)
    old = old.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int keepWidth = std::min(width, left + old.width());
  const int keepHeight = std::min(kHeight, old.height());
  const int hiddenWidth = std::clamp(hidden.width(), 0, width);
  const int hiddenHeight = std::clamp(hidden.height(), 0, kHeight);
  uchar* bits = result.bits();
  const qsizetype stride = result.bytesPerLine();
  const uchar* oldBits = old.constBits();
  const qsizetype oldStride = old.bytesPerLine();
  inBands(kHeight, [&](QRect rows) {
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
      int x = y < hiddenHeight ? hiddenWidth : 0;
      if (y < keepHeight) {
        const auto* in = reinterpret_cast<const QRgb*>(oldBits + y * oldStride);
        for (; x < keepWidth; ++x) out[x] = in[x - left] | 0xff000000u;
      }
      if (x < width) std::memset(out + x, 0xff, static_cast<std::size_t>(width - x) * sizeof(QRgb));
    }
  });
}

}  // namespace

QImage packed(const QImage& image) {
  if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) return {};
  QImage result(image.size(), QImage::Format_RGB888);
  if (result.isNull()) throw CommandError(QStringLiteral("Insufficient memory"));
  uchar* bits = result.bits();
  const qsizetype stride = result.bytesPerLine();
  const uchar* in = image.constBits();
  const qsizetype inStride = image.bytesPerLine();
  const int width = image.width();
  std::atomic<bool> opaque = true;
  inBands(image.height(), [&](QRect rows) {
    QRgb alpha = 0xff000000u;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(in + y * inStride);
      uchar* to = bits + y * stride;
      for (int x = 0; x < width; ++x) {
        const QRgb p = from[x];
        alpha &= p;
        to[3 * x] = static_cast<uchar>(p >> 16);
        to[3 * x + 1] = static_cast<uchar>(p >> 8);
        to[3 * x + 2] = static_cast<uchar>(p);
      }
    }
    if ((alpha & 0xff000000u) != 0xff000000u) opaque = false;
  });
  return opaque ? result : QImage();
}

QImage unpacked(const QImage& packed) {
  QImage result(packed.size(), QImage::Format_ARGB32_Premultiplied);
  if (result.isNull()) throw CommandError(QStringLiteral("Insufficient memory"));
  uchar* bits = result.bits();
  const qsizetype stride = result.bytesPerLine();
  const uchar* in = packed.constBits();
  const qsizetype inStride = packed.bytesPerLine();
  const int width = packed.width();
  inBands(packed.height(), [&](QRect rows) {
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      const uchar* from = in + y * inStride;
      auto* to = reinterpret_cast<QRgb*>(bits + y * stride);
      for (int x = 0; x < width; ++x)
        to[x] =
            0xff000000u | QRgb{from[3 * x]} << 16 | QRgb{from[3 * x + 1]} << 8 | from[3 * x + 2];
    }
  });
  return result;
}

QImage opaqueView(const QImage& image) {
  return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                QImage::Format_RGB32);
}

}  // namespace canvas
