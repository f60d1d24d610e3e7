#pragma once

#include <QImage>
#include <QSize>

#include "base/geometry.h"

class Catalogue;
class SysInfo;

// The wiring diagram of one entry of the station, painted on the bitmap of the wiring window.
namespace wiring {
inline constexpr QSize kBitmapSize{geometry::kWiringWidth, geometry::kWiringHeight};
}

// Wiringdiagramoffthemodule1Click without the window: the tiles to 480 over wimage (a null
// wimage becomes a white 480 x 420 bitmap first: made at the first use, painted over at every
// later one), then the entry under infoClickX (the bus node left of 376, else PositionAtX) and,
// when the catalogue holds its type, its wiring picture with its top-left corner at
// (Trunc((480 - w) / 2), 0). A position past the last entry fails with the sequence's
// out-of-range error, a wiring picture that cannot be decoded with the decoder's error; both
// before the window would open. An x right of the hit area draws no diagram.
void drawWiringDiagram(const Catalogue& catalogue, const SysInfo& sysInfo, int infoClickX,
                       QImage& wimage);
