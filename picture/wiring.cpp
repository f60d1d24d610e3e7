/*
 * Paints the tiles first, then the wiring picture of the clicked entry over them.
 */
#include "picture/wiring.h"

#include <QPainter>

#include "base/geometry.h"
#include "picture/canvas.h"
#include "picture/kopiepic.h"
#include "picture/tiles.h"
#include "store/catalogue.h"
#include "store/sysinfo.h"

void drawWiringDiagram(const Catalogue& catalogue, const SysInfo& sysInfo, int infoClickX,
                       QImage& wimage) {
  const QImage tile = tiles::lookUp(catalogue);
  if (wimage.isNull()) wimage = canvas::white(wiring::kBitmapSize);
  QPainter painter(&wimage);
  tiles::draw(painter, tile, tiles::kWiringLimit);

  const std::optional<int> position = geometry::hitTest(infoClickX);
  if (!position) return;
  // The tiles are drawn before this, so an error thrown from here on leaves the bitmap already
  // painted over.
  const QString& type = sysInfo.get(*position);
  const Catalogue::Row* row = catalogue.LookupType(type);
  if (!row) return;
  const QImage diagram = KopiePicJpeg(*row);
  // A picture 500 wide starts at -10 and loses 10 columns on each side.
  painter.drawImage((wiring::kBitmapSize.width() - diagram.width()) / 2, 0, diagram);
}
