#include "document/reimage.h"

#include "calc/bereken.h"
#include "picture/compose.h"
#include "store/station.h"

void ReImage(Store& store, const SysInfo& sysInfo, StationView& view, InfoPanel& panel) {
  try {
    composeStation(store, sysInfo, view);
  } catch (...) {
    // The station the user now sees is the one that counts, drawn whole or not: a store that
    // fails here as well reports its own error instead of the drawing's.
    station::storeFull(store, sysInfo);
    throw;
  }
  station::storeFull(store, sysInfo);
  Bereken(store, sysInfo, panel);
}
