#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "data/pictures/pictures.h"

namespace pictures {

namespace {

// The rail band: a 35 mm top-hat rail at about 7.85 px per mm, centred where the modules
// hook on (half their height).
constexpr double kRailTop = 262;
constexpr double kRailBottom = 537;
constexpr double kLip = 34;  // the outer lips, top and bottom
constexpr double kBend = 9;  // the side walls of the hat, seen edge-on

void hband(QPainter& p, double top, double bottom,
           std::initializer_list<std::pair<double, QColor>> stops) {
  QLinearGradient g(0, top, 0, bottom);
  for (const auto& [at, c] : stops) g.setColorAt(at, c);
  p.fillRect(QRectF(0, top, kSliceWidth, bottom - top), g);
}

}  // namespace

QImage railTile() {
  QImage img(kSliceWidth, kTileHeight, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // the back plate: galvanised sheet steel, slightly brushed; every pattern repeats with the
  // tile's width so that tiles join without seams
  hband(p, 0, kTileHeight,
        {{0.0, QColor(0xb4, 0xb9, 0xbe)},
         {0.5, QColor(0xc2, 0xc6, 0xca)},
         {1.0, QColor(0xae, 0xb3, 0xb8)}});
  for (int x = 0; x < kSliceWidth; ++x) {
    const int v = (x * 37 + 11) % 17;  // a fixed, irregular looking streak pattern
    if (v > 12) {
      p.setPen(QPen(QColor(255, 255, 255, 6 + 3 * (v - 12)), 1));
      p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kTileHeight));
    } else if (v < 3) {
      p.setPen(QPen(QColor(0, 0, 0, 5 + 3 * v), 1));
      p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kTileHeight));
    }
  }

  // the rail's shadow on the plate
  hband(p, kRailBottom, kRailBottom + 10, {{0, QColor(0, 0, 0, 70)}, {1, QColor(0, 0, 0, 0)}});
  hband(p, kRailTop - 4, kRailTop, {{0, QColor(0, 0, 0, 0)}, {1, QColor(0, 0, 0, 40)}});

  const double faceTop = kRailTop + kLip + kBend, faceBottom = kRailBottom - kLip - kBend;
  // lips
  const QColor lipHi(0xe6, 0xe9, 0xeb), lip(0xcd, 0xd1, 0xd5), lipLo(0xa9, 0xae, 0xb3);
  hband(p, kRailTop, kRailTop + kLip, {{0, lipHi}, {0.15, lip}, {1, lipLo}});
  hband(p, kRailBottom - kLip, kRailBottom, {{0, lipHi}, {0.85, lip}, {1, lipLo}});
  // side walls: the upper one catches the light, the lower one lies in shade
  hband(p, kRailTop + kLip, faceTop,
        {{0, QColor(0xf4, 0xf5, 0xf6)}, {1, QColor(0xc8, 0xcc, 0xd0)}});
  hband(p, faceBottom, kRailBottom - kLip,
        {{0, QColor(0x8b, 0x91, 0x97)}, {1, QColor(0x6f, 0x75, 0x7b)}});
  // the face
  hband(p, faceTop, faceBottom,
        {{0, QColor(0xdd, 0xe0, 0xe3)},
         {0.5, QColor(0xe4, 0xe7, 0xe9)},
         {1, QColor(0xd2, 0xd6, 0xda)}});
  p.setPen(QPen(QColor(0x7a, 0x80, 0x86), 1));
  for (double y :
       {kRailTop + 0.5, kRailTop + kLip + 0.5, faceBottom + kBend - 0.5, kRailBottom - 0.5})
    p.drawLine(QPointF(0, y), QPointF(kSliceWidth, y));
  p.setPen(QPen(QColor(255, 255, 255, 160), 1));
  p.drawLine(QPointF(0, faceTop + 0.5), QPointF(kSliceWidth, faceTop + 0.5));

  // one oblong slot per tile, through which the plate shows
  const double centre = (faceTop + faceBottom) / 2;
  const QRectF slot(19, centre - 16, 64, 32);
  QPainterPath hole;
  hole.addRoundedRect(slot, 16, 16);
  QLinearGradient g(slot.topLeft(), slot.bottomLeft());
  g.setColorAt(0, QColor(0x55, 0x5a, 0x60));
  g.setColorAt(0.35, QColor(0x8e, 0x94, 0x99));
  g.setColorAt(1, QColor(0xa7, 0xac, 0xb1));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(hole);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x5d, 0x63, 0x69), 1.2));
  p.drawPath(hole);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1));
  p.drawArc(slot.adjusted(1, 1.5, -1, 1.5), 200 * 16, 140 * 16);
  return img;
}

}  // namespace pictures
