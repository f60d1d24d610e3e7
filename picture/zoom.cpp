#include "picture/zoom.h"

#include <QPainter>

#include "picture/canvas.h"
#include "picture/compose.h"
#include "picture/tiles.h"

void zoomPicture(Store& store, StationView& view, int percent) {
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
    if (covered.isEmpty()) {
      tiles::draw(painter, tile, tiles::kZoomLimit);
    } else {
      // The zoom source is opaque, so the tiles under its rectangle would not show: they are
      // drawn right of it and below it only (two rectangles: a clip of any other shape would
      // make every tile a slow blend).
      const QRect all = view.picture.rect();
      for (const QRect& around :
           {QRect(QPoint(covered.right() + 1, 0), all.bottomRight()),
            QRect(QPoint(0, covered.bottom() + 1), QPoint(covered.right(), all.bottom()))}) {
        if (around.isEmpty()) continue;
        painter.setClipRect(around);
        tiles::draw(painter, tile, tiles::kZoomLimit);
      }
      painter.setClipping(false);
    }
  }
  if (covered.isEmpty()) return;
  const QImage source = canvas::opaqueView(view.zoomSource);
  painter.setCompositionMode(QPainter::CompositionMode_Source);  // the source is opaque
  if (target == source.size()) {
    painter.drawImage(0, 0, source);
  } else if (2 * target.width() >= source.width() && 2 * target.height() >= source.height()) {
    // Down to half size bilinear filtering reads every source pixel: one pass straight into
    // the picture, the least memory traffic.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(covered, source);
  } else {
    // Smaller, area averaging, so that thin lines do not fall between the samples.
    painter.drawImage(0, 0, source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
}
