#pragma once

#include <QByteArray>
#include <QImage>

class QPainter;
class QRectF;

// The program's icon: a bus node and three slice modules on a rail, on a blue tile. It is a few
// rounded rectangles on a square of 256 units, so the same shapes paint the window's icon at any
// size and write the scalable file of the desktop's icon theme.
namespace programicon {

// Paints the icon into the square target.
void paint(QPainter& painter, const QRectF& target);
// The icon as an image of pixels x pixels, transparent around the tile.
QImage image(int pixels);
// The icon as an SVG document.
QByteArray svg();

}  // namespace programicon
