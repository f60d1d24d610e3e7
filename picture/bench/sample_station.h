#pragma once

#include <QStringList>

#include "store/datafile.h"
#include "store/sysinfo.h"

// A full station on the sample catalogue: the bus node "BN-PN" and 64 modules, the catalogue's
// slice modules (every row 102 wide with a picture, the tile "WIS" aside) in turn.
inline SysInfo sampleFullStation(const datafile::Contents& contents) {
  QStringList slices;
  for (const auto& r : contents.catalogue)
    if (r.mw == 102 && r.type != QStringLiteral("WIS") && !r.afb0.isEmpty()) slices << r.type;
  SysInfo s;
  s.append(QStringLiteral("BN-PN"));
  for (int i = 0; i < 64; ++i) s.append(slices[i % slices.size()]);
  return s;
}
