#include "picture/knip.h"

#include <QPainter>
#include <QPainterPath>

#include "base/geometry.h"
#include "picture/marks.h"

namespace {

constexpr int kSize = 40;

// A left click on a module (right of the bus node, up to the hit limit) leaves the marker.
bool marksModule(int clickX) {
  const auto position = geometry::hitTest(clickX);
  return position && *position > 0;
}

// One blade: a slim wedge from its handle's end through the pivot to its point.
QPainterPath blade(QPointF heel, QPointF pivot, QPointF tip) {
  const QPointF d = tip - heel;
  const QPointF n = QPointF(-d.y(), d.x()) / QLineF(heel, tip).length();
  QPainterPath path;
  path.moveTo(heel + n * 2.0);
  path.lineTo(pivot + n * 2.6);
  path.lineTo(tip);
  path.lineTo(pivot - n * 1.2);
  path.lineTo(heel - n * 2.0);
  path.closeSubpath();
  return path;
}

}  // namespace

QImage knipPicture() {
  QImage img(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  const QPointF pivot(20, 19);
  const QColor steel(0x30, 0x30, 0x34);
  const QColor edge(0x0c, 0x0c, 0x0e);
  const QColor red(0xd0, 0x1c, 0x1f);
  const QColor darkRed(0x7a, 0x0c, 0x0e);

  // The blades cross at the pivot: the left handle drives the blade that points up right.
  p.setPen(QPen(edge, 0.8));
  p.setBrush(steel);
  p.drawPath(blade(QPointF(15, 26), pivot, QPointF(33, 2)));
  p.drawPath(blade(QPointF(25, 26), pivot, QPointF(7, 2)));

  // Handles: red rings with a short shank up to the blades.
  p.setPen(QPen(darkRed, 1.0));
  p.setBrush(red);
  for (const QPointF c : {QPointF(11.5, 31.5), QPointF(28.5, 31.5)}) {
    QPainterPath ring;
    ring.addEllipse(c, 7.0, 6.5);
    ring.addEllipse(c, 4.0, 3.5);
    ring.setFillRule(Qt::OddEvenFill);
    p.drawPath(ring);
  }
  p.setPen(QPen(red, 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14.5, 26.5), QPointF(16.5, 24.0));
  p.drawLine(QPointF(25.5, 26.5), QPointF(23.5, 24.0));

  // The pivot screw.
  p.setPen(QPen(edge, 0.8));
  p.setBrush(QColor(0xb8, 0xb8, 0xbc));
  p.drawEllipse(pivot, 2.2, 2.2);
  p.end();
  return img;
}

void drawKnip(QImage& picture, int clickX) {
  if (!marksModule(clickX) || picture.isNull()) return;
  if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono ||
      picture.format() == QImage::Format_MonoLSB)
    picture = picture.convertToFormat(QImage::Format_ARGB32);
  static const QImage knip = knipPicture();
  QPainter p(&picture);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(geometry::knipPosition(clickX), knip);
}

void drawKnip(StationView& view, int clickX) {
  if (!marksModule(clickX)) return;
  const QRect area(geometry::knipPosition(clickX), QSize(kSize, kSize));
  marks::draw(view, area, [clickX](QImage& picture) { drawKnip(picture, clickX); });
}
