/*
 * Draws one fixed table of rounded rectangles in two ways: through a QPainter, scaled to a target
 * rectangle, or as SVG text. Both walk the table in order, so later shapes cover earlier ones and
 * a change to the table reaches both forms. The raster image goes through the painter path.
 */
#include "picture/programicon.h"

#include <QPainter>
#include <QRectF>
#include <array>

namespace programicon {

namespace {

// The viewBox in svg() repeats this number as text, so the two must change together.
constexpr double kUnits = 256;

struct Shape {
  double x, y, w, h, radius;
  // 0xAARRGGBB; svg() writes only the RGB part, so an alpha below ff would show in paint() alone.
  QRgb fill;
};

// From the back to the front.
constexpr std::array kShapes{
    Shape{8, 8, 240, 240, 44, 0xff1f4e79},   // the tile
    Shape{18, 158, 220, 26, 5, 0xffa9b3bd},  // the rail
    Shape{18, 166, 220, 8, 2, 0xff76828e},   // its groove
    Shape{30, 48, 90, 160, 12, 0xfff3f5f7},  // the bus node
    Shape{40, 60, 70, 30, 6, 0xffe0792b},    // its label
    Shape{44, 110, 18, 18, 4, 0xff3cb043},   // its run light
    Shape{70, 110, 18, 18, 4, 0xfff0b41c},   // its error light
    Shape{128, 62, 30, 134, 7, 0xffdde3ea},  // the first slice
    Shape{164, 62, 30, 134, 7, 0xffdde3ea},  // the second slice
    Shape{200, 62, 30, 134, 7, 0xffdde3ea},  // the third slice
    Shape{135, 74, 16, 16, 3, 0xff3cb043},   // the slices' lights
    Shape{171, 74, 16, 16, 3, 0xff3cb043},  Shape{207, 74, 16, 16, 3, 0xffd9342b},
    Shape{135, 104, 16, 72, 4, 0xff5b6774},  // the slices' terminals
    Shape{171, 104, 16, 72, 4, 0xff5b6774}, Shape{207, 104, 16, 72, 4, 0xff5b6774},
};

}  // namespace

void paint(QPainter& painter, const QRectF& target) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(target.topLeft());
  // Scaling after the translation keeps the offset in the target's own units. At 64 pixels the
  // factor is 0.25: the tile's 8, 240 and radius 44 become 2, 60 and 11.
  painter.scale(target.width() / kUnits, target.height() / kUnits);
  painter.setPen(Qt::NoPen);
  for (const Shape& s : kShapes) {
    painter.setBrush(QColor::fromRgba(s.fill));
    painter.drawRoundedRect(QRectF(s.x, s.y, s.w, s.h), s.radius, s.radius);
  }
  painter.restore();
}

QImage image(int pixels) {
  QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are uninitialised, and the tile leaves a margin uncovered.
  img.fill(Qt::transparent);
  QPainter p(&img);
  paint(p, QRectF(0, 0, pixels, pixels));
  p.end();
  return img;
}

QByteArray svg() {
  QByteArray out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 256 256\">\n";
  // rx alone is enough, as SVG takes a missing ry from it.
  for (const Shape& s : kShapes)
    out += QStringLiteral(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
               .arg(s.x)
               .arg(s.y)
               .arg(s.w)
               .arg(s.h)
               .arg(s.radius)
               .arg(QColor::fromRgba(s.fill).name())
               .toLatin1();
  out += "</svg>\n";
  return out;
}

}  // namespace programicon
