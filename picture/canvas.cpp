#include "picture/canvas.h"

#include <QtEndian>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <cstdint>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/commanderror.h"
#include "picture/decodepool.h"
#include "picture/parallelfor.h"

namespace canvas {

namespace {
constexpr QRgb kWhite = 0xffffffff;  // white, also when premultiplied: every byte 0xff
// A bitmap in memory of its own that is given back whole when it goes (below).
QImage freshBitmap(QSize size, QImage::Format format);
}  // namespace

void inBands(int height, const std::function<void(QRect rows)>& paint) {
  const int bands = (height + kBandRows - 1) / kBandRows;
  parallelFor(DecodePool::shared(), bands, [&](int band) {
    paint(QRect(0, band * kBandRows, 1, std::min(kBandRows, height - band * kBandRows)));
  });
}

QImage white(QSize size) {
  QImage image = freshBitmap(size, QImage::Format_ARGB32_Premultiplied);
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
  QImage result = freshBitmap(QSize(width, kHeight), QImage::Format_ARGB32_Premultiplied);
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

#if defined(__x86_64__) || defined(__i386__)
// Packs four pixels at a time while 16 bytes fit in the packed row (the store writes 16 for 12);
// answers how many pixels it packed, and ANDs the pixels into alpha.
__attribute__((target("ssse3"))) int packSsse3(const QRgb* from, uchar* to, int width,
                                               QRgb& alpha) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  __m128i all = _mm_set1_epi32(-1);
  int x = 0;
  for (; x + 6 <= width; x += 4) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    all = _mm_and_si128(all, px);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 3 * x), _mm_shuffle_epi8(px, order));
  }
  alignas(16) QRgb lanes[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all);
  alpha &= lanes[0] & lanes[1] & lanes[2] & lanes[3];
  return x;
}

bool hasSsse3() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
  }();
  return has;
}
#endif

#if defined(__linux__)
struct Mapping {
  void* at;
  std::size_t size;
};

void unmap(void* mapping) {
  auto* m = static_cast<Mapping*>(mapping);
  munmap(m->at, m->size);
  delete m;
}
#endif

// A bitmap in memory of its own that is given back whole when it goes. On Linux it is mapped in
// huge pages where the system offers them, so that its first writes take a few page faults
// rather than thousands.
QImage freshBitmap(QSize size, QImage::Format format) {
#if defined(__linux__)
  constexpr std::size_t kHuge = std::size_t{2} << 20;
  if (size.isEmpty()) return QImage(size, format);
  const qsizetype stride =
      (static_cast<qsizetype>(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() / 8 +
       3) &
      ~qsizetype{3};
  const std::size_t bytes =
      static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height());
  const std::size_t mapped = (bytes + 2 * kHuge - 1) & ~(kHuge - 1);
  void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) throw CommandError(QStringLiteral("Insufficient memory"));
  auto* start = reinterpret_cast<uchar*>((reinterpret_cast<std::uintptr_t>(at) + kHuge - 1) &
                                         ~std::uintptr_t{kHuge - 1});
  // Whole huge pages only: the rest of the last one is not taken.
  madvise(start, bytes & ~(kHuge - 1), MADV_HUGEPAGE);
  auto* mapping = new Mapping{at, mapped};
  QImage image(start, size.width(), size.height(), stride, format, unmap, mapping);
  if (image.isNull()) {
    unmap(mapping);
    throw CommandError(QStringLiteral("Insufficient memory"));
  }
  return image;
#else
  QImage image(size, format);
  if (image.isNull()) throw CommandError(QStringLiteral("Insufficient memory"));
  return image;
#endif
}

// The pixel's red, green and blue as the bytes of a little-endian word, in that order, and 0.
quint32 rgbBytes(QRgb p) {
  return qbswap(p) >> 8;
}

}  // namespace

QImage packed(const QImage& image) {
  if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) return {};
  QImage result = freshBitmap(image.size(), QImage::Format_RGB888);
  uchar* bits = result.bits();
  const qsizetype stride = result.bytesPerLine();
  const uchar* in = image.constBits();
  const qsizetype inStride = image.bytesPerLine();
  const int width = image.width();
  std::atomic<bool> opaque = true;
#if defined(__x86_64__) || defined(__i386__)
  const bool ssse3 = hasSsse3();
#endif
  inBands(image.height(), [&](QRect rows) {
    QRgb alpha = 0xff000000u;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(in + y * inStride);
      uchar* to = bits + y * stride;
      int x = 0;
#if defined(__x86_64__) || defined(__i386__)
      if (ssse3) x = packSsse3(from, to, width, alpha);
#endif
      // Four pixels at a time into three words: each pixel's bytes R, G, B in turn.
      for (; Q_BYTE_ORDER == Q_LITTLE_ENDIAN && x + 4 <= width; x += 4) {
        const QRgb p0 = from[x], p1 = from[x + 1], p2 = from[x + 2], p3 = from[x + 3];
        alpha &= p0 & p1 & p2 & p3;
        const quint32 q0 = rgbBytes(p0), q1 = rgbBytes(p1), q2 = rgbBytes(p2), q3 = rgbBytes(p3);
        const quint32 words[3] = {q0 | q1 << 24, q1 >> 8 | q2 << 16, q2 >> 16 | q3 << 8};
        std::memcpy(to + 3 * x, words, sizeof words);
      }
      for (; x < width; ++x) {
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
  QImage result = freshBitmap(packed.size(), QImage::Format_ARGB32_Premultiplied);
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

QImage topLeftView(const QImage& image, QSize size) {
  auto* keep = new QImage(image);
  return QImage(keep->constBits(), size.width(), size.height(), keep->bytesPerLine(),
                keep->format(), releaseHolder, keep);
}

}  // namespace canvas
