#include "zoom.h"

#include <QPainter>
#include <QRegion>

#include "canvas.h"
#include "reimage.h"
#include "tiles.h"

void MsliderChange(Store& store, StationView& view, int percent) {
  const QImage tile = tiles::lookUp(store);
  if (view.picture.isNull()) {
    if (tile.isNull()) return;
    view.picture = canvas::white(canvas::kControlSize);
  }
  const QSize target =
      view.zoomSource.isNull() ? QSize() : zoom::size(view.zoomSource.size(), percent);
  const QRect covered(QPoint(0, 0), target);

  QPainter painter(&view.picture);
  if (!tile.isNull()) {
    // The zoom source is opaque, so the tiles under its rectangle would not show: they are
    // drawn around it only.
    if (!covered.isEmpty())
      painter.setClipRegion(QRegion(view.picture.rect()).subtracted(QRegion(covered)));
    tiles::draw(painter, tile, tiles::kZoomLimit);
    painter.setClipping(false);
  }
  if (covered.isEmpty()) return;
  const QImage source = canvas::opaqueView(view.zoomSource);
  if (target == source.size())
    painter.drawImage(0, 0, source);
  else
    painter.drawImage(0, 0, source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
