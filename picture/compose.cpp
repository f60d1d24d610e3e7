#include "picture/compose.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "base/commanderror.h"
#include "base/geometry.h"
#include "picture/canvas.h"
#include "picture/decode.h"
#include "picture/decodepool.h"
#include "picture/marks.h"
#include "picture/ordereddecoding.h"
#include "picture/tiles.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"

namespace {

// What the workers may decode ahead of the drawing, in decoded pixels.
constexpr qint64 kBytesAhead = qint64{4} << 20;

bool drawsModules(const SysInfo& sysInfo) {
  return sysInfo.count() >= 1 && sysInfo.count() <= geometry::kMaxEntries;
}

// A catalogue width the picture cannot hold ends the command before anything is drawn.
qint64 checkedWidth(const QString& type, qint64 mw) {
  if (mw < 0 || mw > geometry::kMaxModuleWidth)
    throw CommandError(
        QStringLiteral("The catalogue gives \"%1\" a width (Mw) of %2 pixels; a module can be 0 "
                       "to %3 pixels wide.")
            .arg(type)
            .arg(mw)
            .arg(geometry::kMaxModuleWidth));
  return mw;
}

// One position of the station as the catalogue gives it, read on the calling thread.
struct Position {
  qint64 width = 0;
  bool drawn = false;  // its picture is the next one of the decoding
};

// What the redraw reads from the catalogue before it draws: every position's width and the
// bytes of the pictures to draw, in drawing order, shared with the catalogue. The lookups stay
// on this thread; only the bytes go to the decoders.
struct Plan {
  std::vector<Position> positions;
  std::vector<QByteArray> pictures;
  // The first position that cannot be read (a lookup or a field that fails), with its error:
  // the drawing stops there and fails with it, as drawing position by position would.
  int failedAt = -1;
  std::exception_ptr failure;
  qint64 knownWidth = 0;  // W, or 0 when a lookup failed before all widths were known
};

Plan plan(const Catalogue& catalogue, const SysInfo& sysInfo) {
  Plan p;
  if (!drawsModules(sysInfo)) {
    p.knownWidth = geometry::pictureWidth(0, 0);
    return p;
  }
  qint64 x = 0;
  qint64 w = 0;
  for (const QString& type : sysInfo.entries()) {
    w = 0;
    Position position;
    const int index = static_cast<int>(p.positions.size());
    const Catalogue::Row* row = nullptr;
    qint64 mw = 0;
    try {
      row = type.isEmpty() ? nullptr : catalogue.LookupType(type);
      if (row) mw = row->integer(schema::Field::Mw);
    } catch (...) {
      // W cannot be known (the canvas keeps its usual width); the drawing stops at the first
      // failure, this one or an earlier one.
      if (p.failedAt < 0) {
        p.failedAt = index;
        p.failure = std::current_exception();
      }
      p.positions.push_back(position);
      p.knownWidth = 0;
      return p;
    }
    if (row) {
      w = checkedWidth(type, mw);
      position.width = w;
      if (p.failedAt < 0) {
        try {
          p.pictures.push_back(row->bytes(schema::Field::Afb_0));
          position.drawn = true;
        } catch (...) {
          // The widths after it still count for W: only the drawing meets this failure.
          p.failedAt = index;
          p.failure = std::current_exception();
        }
      }
    }
    p.positions.push_back(position);
    x += w;
  }
  p.knownWidth = geometry::pictureWidth(x, w);
  if (p.knownWidth > geometry::kMaxPictureWidth)
    throw CommandError(QStringLiteral("The station would be %1 pixels wide; its picture can be at "
                                      "most %2 pixels wide.")
                           .arg(p.knownWidth)
                           .arg(geometry::kMaxPictureWidth));
  return p;
}

// Whether the next redraw may draw in canvas as the record describes it, over a tile from tileBytes
// decoded as tile: the very bitmap a redraw left, unchanged since, of the size wanted and
// held by nothing else, tiled with the same bytes to the same limit; and a tile that paints all
// of the canvas opaquely, so that the background does not depend on the picture it replaces.
bool reusable(const QImage& canvas, const StationView::CanvasRecord& record, int width,
              const QByteArray& tileBytes, const QImage& tile, int limit) {
  if (record.key == 0 || canvas.isNull() || canvas.cacheKey() != record.key) return false;
  const QSize size(width, canvas::kHeight);
  if (canvas.size() != size || record.size != size || record.limit != limit ||
      canvas.format() != QImage::Format_ARGB32_Premultiplied || !canvas.isDetached())
    return false;
  const QSize covered = tiles::coverage(tile, limit);
  if (covered.isEmpty() || covered.height() < size.height()) return false;
  return record.tile == tileBytes;
}

// The columns of canvas from `from` on, right of the tiles, as the working canvas has them: the
// old picture's pixels (made opaque) where it has them, white elsewhere.
void fillRightOfTiles(QImage& canvas, int from, const QImage& picture) {
  const int width = canvas.width();
  if (from >= width) return;
  QImage old = picture;
  int left = 0;  // the canvas column of old's first one
  const int keepWidth = std::min(width, old.width());
  const int keepHeight = std::min(canvas::kHeight, old.height());
  if (from < keepWidth && old.format() != QImage::Format_ARGB32_Premultiplied &&
      old.format() != QImage::Format_RGB32) {
    old = old.copy(from, 0, keepWidth - from, keepHeight)
              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    left = from;
  }
  uchar* bits = canvas.bits();
  const qsizetype stride = canvas.bytesPerLine();
  const uchar* oldBits = old.constBits();
  const qsizetype oldStride = old.bytesPerLine();
  canvas::inBands(canvas::kHeight, [&](QRect rows) {
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
      int x = from;
      if (y < keepHeight) {
        const auto* in = reinterpret_cast<const QRgb*>(oldBits + y * oldStride);
        for (; x < keepWidth; ++x) out[x] = in[x - left] | 0xff000000u;
      }
      if (x < width) std::memset(out + x, 0xff, static_cast<std::size_t>(width - x) * sizeof(QRgb));
    }
  });
}

}  // namespace

void composeStation(const Catalogue& catalogue, const SysInfo& sysInfo, StationView& view) {
  composeStation(catalogue, sysInfo, view, DecodePool::shared());
}

void composeStation(const Catalogue& catalogue, const SysInfo& sysInfo, StationView& view,
                    DecodePool& pool) {
  Plan p = plan(catalogue, sysInfo);
  QImage spare = std::move(view.spare);
  const StationView::CanvasRecord spareRecord = std::exchange(view.spareRecord, {});
  const int canvasWidth = std::max(canvas::kWorkingWidth, static_cast<int>(p.knownWidth));
  const int limit = canvasWidth - tiles::kCanvasMargin;

  // The tile first, then the modules, decoded ahead of the drawing.
  std::optional<QByteArray> tileBytes;
  try {
    tileBytes = tiles::lookUpBytes(catalogue);
  } catch (...) {
    view.picture = canvas::working(view.picture, canvasWidth);
    throw;
  }
  const bool hasTile = tileBytes.has_value();
  const QByteArray usedTile = hasTile ? *tileBytes : QByteArray();
  if (hasTile) p.pictures.insert(p.pictures.begin(), std::move(*tileBytes));
  // The workers keep decoding while this thread makes the canvas and draws: two pictures ahead
  // for every worker and no more than 4 MB of decoded pixels, whatever the pictures (6 MB made
  // the peak of a command on a full station 2 MB higher). The redraw
  // mostly holds two full bitmaps while it draws (the old one in the zoom source, and the
  // canvas), and what the workers once held stays resident in their malloc arena: four ahead
  // (34 pictures, some 12 MB) was some 15 % faster but made the peak of the program 5 MB higher.
  OrderedDecoding decoding(pool, std::move(p.pictures), decodePng, 2 * pool.threadCount() + 2,
                           kBytesAhead);

  // The tile is decoded first: the old pixels under an opaque tile need not be copied.
  QImage tile;
  try {
    if (hasTile) tile = decoding.take();
  } catch (...) {
    view.picture = canvas::working(view.picture, canvasWidth);
    throw;
  }
  // The old picture gives its pixels, in its own memory where it holds them alone (a picture
  // marked apart from the zoom source: three full bitmaps at once otherwise); every way out of
  // here replaces it, so it goes now rather than being held beside the canvas while the pictures
  // are drawn.
  // A picture that only shows the zoom source's memory (a station narrower than the canvas) is
  // read, never drawn in: held once more here, it is not the canvas's to take, and the canvas is
  // made in the spare bitmap instead, so that the zoom source stays as it was should the drawing
  // fail.
  // The spare bitmap as the redraw before last left it, untouched since, needs its tiles again
  // only where that redraw drew modules: the rest is the opaque tile already.
  QImage canvas;
  if (hasTile && reusable(spare, spareRecord, canvasWidth, usedTile, tile, limit)) {
    canvas = std::move(spare);
    const int tilesRight = tiles::coverage(tile, limit).width();
    fillRightOfTiles(canvas, tilesRight, view.picture);
    view.picture = QImage();
    const int right = std::min(spareRecord.drawnRight, tilesRight);
    if (right > 0) tiles::drawInBands(canvas, tile, limit, QRect(0, 0, right, canvas::kHeight));
  } else {
    QImage shown;
    if (!view.picture.isNull() && view.picture.constBits() == view.zoomSource.constBits())
      shown = view.picture;
    canvas = canvas::workingInPlace(view.picture, canvasWidth, tiles::coverage(tile, limit),
                                    std::move(spare));
    view.picture = QImage();
    shown = QImage();
    tiles::drawInBands(canvas, tile, limit);
  }

  int x = 0;
  int w = 0;
  int drawnRight = 0;
  try {
    QPainter painter(&canvas);
    for (std::size_t i = 0; i < p.positions.size(); ++i) {
      if (static_cast<int>(i) == p.failedAt) std::rethrow_exception(p.failure);
      const Position& position = p.positions[i];
      w = static_cast<int>(position.width);
      if (position.drawn) {
        const QImage picture = decoding.take();
        painter.drawImage(x, 0, picture);
        if (!picture.isNull()) drawnRight = std::max(drawnRight, x + picture.width());
      }
      x += w;
    }
  } catch (...) {
    view.picture = canvas;  // what was drawn so far, at the working canvas size
    throw;
  }

  const int width =
      static_cast<int>(std::min<qint64>(geometry::pictureWidth(x, w), canvas.width()));
  // The old zoom source, where nothing else holds it, is the next redraw's canvas. A station
  // narrower than the canvas shows its top-left in the canvas's own memory, without a copy.
  QImage old = std::move(view.zoomSource);
  const StationView::CanvasRecord oldRecord = std::exchange(view.zoomSourceRecord, {});
  view.zoomSource = canvas;
  view.zoomSourceRecord = {canvas.cacheKey(), canvas.size(), usedTile, limit,
                           std::min(drawnRight, canvas.width())};
  view.picture =
      width == canvas.width() ? canvas : canvas::topLeftView(canvas, QSize(width, canvas::kHeight));
  if (old.isDetached() && old.size() == canvas.size() && old.format() == canvas.format()) {
    view.spare = std::move(old);
    view.spareRecord = oldRecord;
  }
}

void drawEmptyBackground(const Catalogue& catalogue, StationView& view) {
  const QImage tile = tiles::lookUp(catalogue);
  if (tile.isNull()) return;
  view.spare = QImage();
  marks::clear(view, marks::Picture::Kept);
  if (view.picture.isNull()) view.picture = canvas::white(canvas::kControlSize);
  if (view.picture.format() != QImage::Format_ARGB32_Premultiplied &&
      view.picture.format() != QImage::Format_RGB32)
    view.picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  tiles::drawInBands(view.picture, tile, tiles::kEmptyBackgroundLimit);
}
