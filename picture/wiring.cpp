#include "picture/wiring.h"

#include <QPainter>

#include "base/geometry.h"
#include "picture/canvas.h"
#include "picture/kopiepic.h"
#include "picture/tiles.h"
#include "store/store.h"
#include "store/sysinfo.h"

void drawWiringDiagram(Store& store, const SysInfo& sysInfo, int infoClickX, QImage& wimage) {
  const QImage tile = tiles::lookUp(store);
  if (wimage.isNull()) wimage = canvas::white(wiring::kBitmapSize);
  QPainter painter(&wimage);
  tiles::draw(painter, tile, tiles::kWiringLimit);

  const std::optional<int> position = geometry::hitTest(infoClickX);
  if (!position) return;
  const QString& type = sysInfo.get(*position);
  if (!store.LookupType(type)) return;
  const QImage diagram = KopiePicJpeg(store);
  painter.drawImage((wiring::kBitmapSize.width() - diagram.width()) / 2, 0, diagram);
}
