#include "picture/zoom.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "picture/areascale.h"
#include "picture/canvas.h"
#include "picture/compose.h"
#include "picture/decodepool.h"
#include "picture/marks.h"
#include "picture/parallelfor.h"
#include "picture/smoothscale.h"
#include "picture/tiles.h"

namespace {

// Rows per band. Each band is painted on its own (by the pool's workers and this thread), and
// Qt's raster engine hands a drawing of fewer than 96 rows to no threads of its own, so a zoom
// step never waits on threads it does not control. Within that, about two bands for every
// thread, so that no thread is left with a band more than the others when the rest are done.
constexpr int kMaxBandRows = 64;
constexpr int kMinBandRows = 16;

int bandRows(int height, const DecodePool& pool) {
  const int threads = pool.threadCount() + 1;
  return std::clamp((height + 2 * threads - 1) / (2 * threads), kMinBandRows, kMaxBandRows);
}

// The tiles' rows as tiles::draw paints them with an opaque tile: each pixel that of the last
// tile drawn over it (the one at the nearest multiple of the pitch left of it, the last one at
// the limit), copied; where a tile narrower than the pitch leaves a gap, the old pixel. A tile
// with any transparent pixel is not opaque here and is left to tiles::draw.
class TileRows {
 public:
  TileRows(const QImage& tile, int limit) : tile_(tile) {
    if (tile.isNull() || tile.depth() != 32) return;
    if (tile.format() != QImage::Format_RGB32)
      for (int y = 0; y < tile.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        for (int x = 0; x < tile.width(); ++x)
          if (qAlpha(line[x]) != 255) return;
      }
    last_ = limit <= 0 ? 0 : (limit + tiles::kPitch - 1) / tiles::kPitch * tiles::kPitch;
    rect_ = QRect(0, 0, last_ + tile.width(), tile.height());
  }
  bool opaque() const { return !rect_.isEmpty(); }
  // Where the tiles are drawn, gaps included.
  QRect rect() const { return rect_; }

  // Columns [from, to) of row y (both within rect()) into line, a row of 32-bit pixels; the gaps
  // from old (a row of the same columns) when there is one, else left as they are.
  void copy(int y, int from, int to, uchar* line, const uchar* old) const {
    const uchar* row = tile_.constScanLine(y);
    const int width = tile_.width();
    for (int x = from; x < to;) {
      const int start = std::min(x / tiles::kPitch * tiles::kPitch, last_);
      const int next = start == last_ ? start + width : start + tiles::kPitch;
      const int end = std::min({to, next, start + width});
      if (x < end) {
        std::memcpy(line + x * 4, row + (x - start) * 4, static_cast<std::size_t>(end - x) * 4);
        x = end;
      }
      const int gapEnd = std::min(to, next);
      if (x < gapEnd && old)
        std::memcpy(line + x * 4, old + x * 4, static_cast<std::size_t>(gapEnd - x) * 4);
      x = std::max(x, gapEnd);
    }
  }

 private:
  QImage tile_;
  int last_ = 0;
  QRect rect_;
};

}  // namespace

void zoomPicture(const Catalogue& catalogue, StationView& view, int percent) {
  zoomPicture(catalogue, view, percent, DecodePool::shared());
}

void zoomPicture(const Catalogue& catalogue, StationView& view, int percent, DecodePool& pool) {
  const QImage tile = tiles::lookUp(catalogue);
  if (view.picture.isNull()) {
    if (tile.isNull()) return;
    view.picture = canvas::white(canvas::kControlSize);
  }
  const QSize target =
      view.zoomSource.isNull() ? QSize() : zoom::size(view.zoomSource.size(), percent);
  const QRect covered(QPoint(0, 0), target);
  const QRect all = view.picture.rect();

  // At full size over a picture of the same size nothing of the picture shows: it becomes the
  // zoom source again, shared, without a copy.
  const bool whole = target == view.zoomSource.size() && target == view.picture.size() &&
                     view.zoomSource.format() == view.picture.format();
  // The markers go from the zoom source; the picture keeps what the zoom does not draw over.
  marks::clear(view, whole ? marks::Picture::Cleared : marks::Picture::Kept);
  if (whole) {
    // The zoomed picture, held by nothing else, is the next zoom's.
    QImage zoomed = std::move(view.picture);
    view.picture = view.zoomSource;
    if (zoomed.isDetached() && zoomed.size() == view.picture.size()) view.spare = std::move(zoomed);
    return;
  }

  if (view.picture.format() != QImage::Format_ARGB32_Premultiplied &&
      view.picture.format() != QImage::Format_RGB32)
    view.picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  const QRect shown = covered.intersected(all);
  // The zoom source is opaque, so the tiles under its rectangle would not show: they are drawn
  // right of it and below it only. An opaque tile is copied row by row; any other is drawn
  // through a clip of those two rectangles (a clip of any other shape would make every tile a
  // slow blend).
  const TileRows tileRows(tile, tiles::kZoomLimit);
  const QRect tiled = tileRows.rect().intersected(all);
  std::vector<QRect> around;
  if (!tile.isNull() && !tileRows.opaque()) {
    if (covered.isEmpty()) {
      around.push_back(all);
    } else {
      around.push_back(QRect(QPoint(covered.right() + 1, 0), all.bottomRight()));
      around.push_back(
          QRect(QPoint(0, covered.bottom() + 1), QPoint(covered.right(), all.bottom())));
    }
  }
  const QSize sourceSize = view.zoomSource.size();
  const bool oneToOne = target == sourceSize;
  // Down to half size bilinear filtering reads every source pixel; smaller, area averaging, so
  // that thin lines do not fall between the samples.
  const bool bilinear = !oneToOne && 2 * target.width() >= sourceSize.width() &&
                        2 * target.height() >= sourceSize.height();
  const bool averaged = !oneToOne && !bilinear && !shown.isEmpty();
  const AreaScale scale(averaged ? sourceSize : QSize(1, 1), averaged ? target : QSize(1, 1));
  // Bilinear, our own filter where it gives Qt's pixels (every step the slider makes of a
  // station), else Qt's drawing itself.
  const bool ownBilinear = bilinear && !shown.isEmpty() && SmoothScale::fits(sourceSize, target);
  const SmoothScale smooth(ownBilinear ? sourceSize : QSize(2, 2),
                           ownBilinear ? target : QSize(1, 1));

  // Every band writes its own rows of the picture's memory; the pointers are taken once here.
  const uchar* sourceBits = view.zoomSource.constBits();
  const qsizetype sourceStride = view.zoomSource.bytesPerLine();
  // A picture that shares its pixels (with the zoom source, after a redraw, or a view of the zoom
  // source's top-left when the station is narrower than the canvas) gets a buffer of its own
  // whose bands copy the old rows where nothing else is drawn, in parallel, instead of one copy
  // of it all here.
  QImage old;
  if (!view.picture.isDetached() || view.picture.constBits() == view.zoomSource.constBits()) {
    old = view.picture;
    const bool fits = view.spare.size() == old.size() && view.spare.format() == old.format() &&
                      view.spare.isDetached();
    view.picture = fits ? std::move(view.spare) : QImage(old.size(), old.format());
  }
  view.spare = QImage();
  const uchar* oldBits = old.isNull() ? nullptr : old.constBits();
  const qsizetype oldStride = old.isNull() ? 0 : old.bytesPerLine();
  uchar* bits = view.picture.bits();
  const qsizetype stride = view.picture.bytesPerLine();
  const int width = all.width();
  const int height = all.height();
  const QImage::Format format = view.picture.format();
  const int perBand = bandRows(height, pool);
  const int bands = (height + perBand - 1) / perBand;
  // Area averaging reads many source rows for each row it makes: its rows go in chunks of their
  // own, about two for every thread, after the bands.
  const int chunkRows = averaged ? std::max(1, shown.height() / (2 * (pool.threadCount() + 1))) : 1;
  const int chunks = averaged ? (shown.height() + chunkRows - 1) / chunkRows : 0;
  parallelFor(pool, chunks + bands, [&](int job) {
    if (job < chunks) {
      const int first = job * chunkRows;
      const int last = std::min(shown.height(), first + chunkRows);
      scale.rows(sourceBits, sourceStride, bits + first * stride, stride, first, last,
                 shown.width());
      return;
    }
    const int band = job - chunks;
    const QRect rows(0, band * perBand, width, std::min(perBand, height - band * perBand));
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      // Left of `scaled` the zoom source's rectangle, then the copied tiles up to `tilesEnd`;
      // the old pixels in the rest.
      const int scaled = y <= shown.bottom() ? shown.width() : 0;
      const int tilesEnd = y <= tiled.bottom() ? std::max(scaled, tiled.right() + 1) : scaled;
      uchar* line = bits + y * stride;
      const uchar* oldLine = oldBits ? oldBits + y * oldStride : nullptr;
      if (tilesEnd > scaled) tileRows.copy(y, scaled, tilesEnd, line, oldLine);
      if (oldLine && tilesEnd < width)
        std::memcpy(line + tilesEnd * 4, oldLine + tilesEnd * 4,
                    static_cast<std::size_t>(width - tilesEnd) * 4);
    }
    if (!around.empty()) {
      QImage picture(bits, width, height, stride, format);
      QPainter painter(&picture);
      for (const QRect& r : around) {
        const QRect clip = r.intersected(rows);
        if (clip.isEmpty()) continue;
        painter.setClipRect(clip);
        tiles::draw(painter, tile, tiles::kZoomLimit, clip);
      }
    }
    const QRect part = shown.intersected(rows);
    if (part.isEmpty() || averaged) return;
    if (oneToOne) {
      for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(bits + y * stride, sourceBits + y * sourceStride,
                    static_cast<std::size_t>(part.width()) * 4);
    } else if (ownBilinear) {
      smooth.rows(sourceBits, sourceStride, bits + part.top() * stride, stride, part.top(),
                  part.bottom() + 1, part.width());
    } else if (bilinear) {
      // The whole rectangle drawn through a clip of this band's rows: every row is sampled as
      // in one drawing of it all.
      QImage picture(bits, width, height, stride, format);
      const QImage source(sourceBits, sourceSize.width(), sourceSize.height(), sourceStride,
                          QImage::Format_RGB32);  // opaque: copied, not blended
      QPainter painter(&picture);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.setClipRect(part);
      painter.drawImage(covered, source);
    }
  });
}
