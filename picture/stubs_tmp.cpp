// Temporary placeholder until the station picture lands; replaced by reimage.cpp.
#include "reimage.h"

#include "bereken.h"
#include "station.h"

void ReImage(Store& store, const SysInfo& sysInfo, StationView&, InfoPanel& panel) {
  station::storeFull(store, sysInfo);
  Bereken(store, sysInfo, panel);
}
void FileNew1Execute(Store&, StationView& view) {
  if (view.picture.isNull()) {
    view.picture = QImage(6905, 855, QImage::Format_ARGB32_Premultiplied);
    view.picture.fill(Qt::white);
  }
}
void MsliderChange(Store&, StationView&, int) {}
