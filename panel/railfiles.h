#pragma once

#include <QByteArray>

#include "panel/raildrawing.h"

namespace panel {

// The drawing as an ASCII DXF file of release 12 ("AC1009", which every CAD program reads), in
// millimetres ($INSUNITS 4) at 1:1: the four layers, each outline a closed polyline, the
// markings solid fills, the texts TEXT entities in the standard style, and each dimension a
// DIMENSION entity with the block that draws it.
QByteArray railDxf(const RailDrawing& drawing);

// The drawing as an SVG file, in millimetres at 1:1: the view box spans the drawing's extents
// with y turned downward (a point at height y stands at -y), each layer a group with the
// layer's name as its id, each outline a rect whose class names its part, each text a text
// element in the same place, each dimension its lines, arrows and figure.
QByteArray railSvg(const RailDrawing& drawing);

}  // namespace panel
