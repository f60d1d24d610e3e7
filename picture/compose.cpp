#include "picture/compose.h"

#include <QPainter>
#include <algorithm>

#include "picture/canvas.h"
#include "picture/kopiepic.h"
#include "picture/tiles.h"
#include "store/commanderror.h"
#include "store/geometry.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"

namespace {

bool drawsModules(const SysInfo& sysInfo) {
  return sysInfo.count() >= 1 && sysInfo.count() <= geometry::kMaxEntries;
}

// W from the catalogue widths alone, before anything is drawn.
int stationWidth(Store& store, const SysInfo& sysInfo) {
  int x = 0;
  int w = 0;
  if (drawsModules(sysInfo)) {
    for (const QString& type : sysInfo.entries()) {
      w = 0;
      if (!type.isEmpty() && store.LookupType(type))
        w = static_cast<int>(store.integer(schema::Field::Mw));
      x += w;
    }
  }
  return geometry::pictureWidth(x, w);
}

}  // namespace

void composeStation(Store& store, const SysInfo& sysInfo, StationView& view) {
  int knownWidth = 0;
  try {
    knownWidth = stationWidth(store, sysInfo);
  } catch (const CommandError&) {
    // The drawing below makes the same lookups and meets the same failure at the step where it
    // belongs, with the picture at the working canvas size.
  }
  const int canvasWidth = std::max(canvas::kWorkingWidth, knownWidth);
  const int limit = canvasWidth - tiles::kCanvasMargin;
  // The tile is decoded first: the old pixels under an opaque tile need not be copied.
  QImage tile;
  try {
    tile = tiles::lookUp(store);
  } catch (...) {
    view.picture = canvas::working(view.picture, canvasWidth);
    throw;
  }
  QImage canvas = canvas::working(view.picture, canvasWidth, tiles::coverage(tile, limit));

  int x = 0;
  int w = 0;
  try {
    QPainter painter(&canvas);
    tiles::draw(painter, tile, limit);
    if (drawsModules(sysInfo)) {
      for (const QString& type : sysInfo.entries()) {
        w = 0;
        if (!type.isEmpty() && store.LookupType(type)) {
          w = static_cast<int>(store.integer(schema::Field::Mw));
          painter.drawImage(x, 0, KopiePic(store));
        }
        x += w;
      }
    }
  } catch (...) {
    view.picture = canvas;  // what was drawn so far, at the working canvas size
    throw;
  }

  const int width = std::min(geometry::pictureWidth(x, w), canvas.width());
  view.zoomSource = canvas;
  view.picture = width == canvas.width() ? canvas : canvas.copy(0, 0, width, canvas::kHeight);
}

void drawEmptyBackground(Store& store, StationView& view) {
  const QImage tile = tiles::lookUp(store);
  if (tile.isNull()) return;
  if (view.picture.isNull()) view.picture = canvas::white(canvas::kControlSize);
  QPainter painter(&view.picture);
  tiles::draw(painter, tile, tiles::kEmptyBackgroundLimit);
}
