/*
 * Empties the station for New and, after the redraw, resizes the picture and resets the panel.
 */
#include "configs/newstation.h"

#include "calc/infopanel.h"
#include "picture/canvas.h"
#include "picture/compose.h"
#include "store/sysinfo.h"

namespace configs {

void emptyStation(SysInfo& sysInfo) {
  sysInfo.clear();
}

void afterNewRedraw(StationView& view, InfoPanel& panel) {
  // A null picture stays null.
  if (!view.picture.isNull()) view.picture = canvas::working(view.picture, kNewPictureWidth);
  panel.resetComputed();
}

}  // namespace configs
