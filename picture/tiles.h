#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <optional>

#include "base/geometry.h"

class QPainter;
class Catalogue;

// The background tile: the picture of the catalogue row "WIS", repeated every 102 pixels.
namespace tiles {

// The pitch and the limits of the four places that draw tiles, from base/geometry.h.
inline constexpr int kPitch = geometry::kTilePitch;
inline constexpr int kEmptyBackgroundLimit = geometry::kEmptyBackgroundLimit;
inline constexpr int kZoomLimit = geometry::kZoomLimit;
inline constexpr int kWiringLimit = geometry::kWiringLimit;
inline constexpr int kCanvasMargin = geometry::kCanvasMargin;

// Draws tile with its top-left corner at x = 0, 102, 204, ... (y = 0): a tile is drawn, then
// the next x is taken while the x just drawn is below limit, so the last tile drawn is the
// first one at or past the limit. With within given (the painter's clip), the tiles wholly
// outside it are left out: the same pixels in it, in a fraction of the calls.
void draw(QPainter& painter, const QImage& tile, int limit, const QRect& within = QRect());

// The same over the whole of target (Format_ARGB32_Premultiplied or Format_RGB32), painted in
// bands of rows on the program's DecodePool and this thread; within clip when one is given.
void drawInBands(QImage& target, const QImage& tile, int limit, const QRect& clip = QRect());

// The rectangle from (0, 0) that draw() paints over completely: the tiles' span and height
// when the tile is opaque and at least one pitch wide, else nothing.
QSize coverage(const QImage& tile, int limit);

// The decoded tile when the catalogue holds "WIS", else a null image. A tile that cannot be
// decoded fails with the decoder's error.
QImage lookUp(const Catalogue& catalogue);
// The undecoded tile when the catalogue holds "WIS" (shared with the catalogue), else none.
std::optional<QByteArray> lookUpBytes(const Catalogue& catalogue);

}  // namespace tiles
