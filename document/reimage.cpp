#include "document/reimage.h"

#include "calc/bereken.h"
#include "picture/compose.h"
#include "store/station.h"

void drawStation(Store& store, const SysInfo& sysInfo, StationView& view, InfoPanel& panel) {
  composeStation(store, sysInfo, view);
  Bereken(store, sysInfo, panel);
}

void ReImage(Store& store, const SysInfo& sysInfo, StationView& view, InfoPanel& panel) {
  drawStation(store, sysInfo, view, panel);
  station::storeFull(store, sysInfo);
}
