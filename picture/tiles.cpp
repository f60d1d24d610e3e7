/*
 * Paints a row of background tiles along the top of an image, either through a given painter or in
 * parallel bands of rows. The banded path passes each band's rectangle to the plain one as both
 * clip and filter. The tile comes from the catalogue, decoded or as stored bytes.
 */
#include "picture/tiles.h"

#include <QPainter>

#include "picture/canvas.h"
#include "picture/kopiepic.h"
#include "store/catalogue.h"
#include "store/schema.h"

namespace tiles {

void draw(QPainter& painter, const QImage& tile, int limit, const QRect& within) {
  if (tile.isNull()) return;
  int x = 0;
  for (;;) {
    // A tile wholly outside the rectangle drawn into changes nothing there.
    if (within.isNull() ||
        (x + tile.width() > within.left() && x <= within.right() && tile.height() > within.top()))
      painter.drawImage(x, 0, tile);
    // Tested after drawing, so a limit of 0 still draws one tile.
    if (x >= limit) break;
    x += kPitch;
  }
}

void drawInBands(QImage& target, const QImage& tile, int limit, const QRect& clip) {
  if (tile.isNull() || target.isNull()) return;
  const QRect area = clip.isNull() ? target.rect() : clip.intersected(target.rect());
  if (area.isEmpty()) return;
  // Each band paints through an image of its own over the same pixels, taken once here.
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const QSize size = target.size();
  const QImage::Format format = target.format();
  canvas::inBands(size.height(), [&](QRect rows) {
    const QRect part = area.intersected(QRect(0, rows.top(), size.width(), rows.height()));
    if (part.isEmpty()) return;
    QImage view(bits, size.width(), size.height(), stride, format);
    QPainter painter(&view);
    painter.setClipRect(part);
    draw(painter, tile, limit, part);
  });
}

QSize coverage(const QImage& tile, int limit) {
  if (tile.isNull() || tile.hasAlphaChannel() || tile.width() < kPitch) return {};
  // Rounds the limit up to the multiple of the pitch where draw() stops: 480 gives 581 / 102 = 5,
  // so 510.
  const int last = limit <= 0 ? 0 : (limit + kPitch - 1) / kPitch * kPitch;
  return {last + tile.width(), tile.height()};
}

QImage lookUp(const Catalogue& catalogue) {
  // The lookup matches by prefix: the first Type in sort order that begins with WIS is taken.
  const Catalogue::Row* row = catalogue.LookupType(QStringLiteral("WIS"));
  if (!row) return {};
  return KopiePic(*row);
}

std::optional<QByteArray> lookUpBytes(const Catalogue& catalogue) {
  const Catalogue::Row* row = catalogue.LookupType(QStringLiteral("WIS"));
  if (!row) return std::nullopt;
  return row->bytes(schema::Field::Afb_0);
}

}  // namespace tiles
