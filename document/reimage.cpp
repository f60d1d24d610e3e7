/*
 * Composes the station picture before calculating, and stores the station only once both have
 * returned; the first step that throws skips the rest.
 */
#include "document/reimage.h"

#include "calc/bereken.h"
#include "calc/infopanel.h"
#include "configs/newstation.h"
#include "picture/canvas.h"
#include "picture/compose.h"
#include "store/station.h"
#include "store/store.h"

void drawStation(const Catalogue& catalogue, const SysInfo& sysInfo, StationView& view,
                 InfoPanel& panel) {
  composeStation(catalogue, sysInfo, view);
  Bereken(catalogue, sysInfo, panel);
}

void ReImage(Store& store, const SysInfo& sysInfo, StationView& view, InfoPanel& panel) {
  drawStation(store.catalogue(), sysInfo, view, panel);
  station::storeFull(store, sysInfo);
}

void afterNewRedraw(StationView& view, InfoPanel& panel) {
  // With no picture there is nothing to resize, but the panel rows are still reset.
  if (!view.picture.isNull())
    view.picture = canvas::working(view.picture, configs::kNewPictureWidth);
  panel.resetComputed();
}
