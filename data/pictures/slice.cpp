/*
 * Paints the front view of a slice module and dispatches a catalogue row to the drawing for its
 * kind. modulePicture is the entry point and slicePicture its default case. The slice is painted
 * from back to front, latches first, then the housing and the parts lying on it. The local helpers
 * choose LED texts and colours by kind and type, and the bottom edge of the terminal block decides
 * what fits below it.
 */
#include <QPainter>

#include "data/pictures/painting.h"
#include "data/pictures/pictures.h"

namespace pictures {

namespace {

std::vector<LedSpec> statusLeds(const ModuleInfo& m) {
  const QColor green(0x3c, 0xe0, 0x3a), red(0xf0, 0x30, 0x2a);
  if (m.kind == Kind::Power) {
    if (m.type == QLatin1String("PM2"))
      return {{QStringLiteral("US"), green, true}, {QStringLiteral("UP"), green, true}};
    return {{QStringLiteral("UP"), green, true}, {QStringLiteral("ERR"), red, false}};
  }
  return {{QStringLiteral("RUN"), green, true}, {QStringLiteral("ERR"), red, false}};
}

QColor channelLedColour(const ModuleInfo& m) {
  if (m.kind == Kind::DigitalOut || m.kind == Kind::AnalogOut) return QColor(0xff, 0xb0, 0x1e);
  return QColor(0x3c, 0xe0, 0x3a);
}

// Potential chips instead of LEDs on a passive distributor.
double potentialChips(QPainter& p, const ModuleInfo& m, double y) {
  // These are plain substring tests: "24" anywhere gives the plus chip, while the zero chip needs
  // "0V" written without a space.
  const bool plus = m.specText.contains(QLatin1String("24"));
  const bool zero = m.specText.contains(QLatin1String("0V"));
  double cy = y;
  auto chip = [&](const QString& text, const QColor& c) {
    const QRectF r(12, cy, 78, 20);
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    p.drawRoundedRect(r, 3, 3);
    fittedText(p, r, text, 11, true, Qt::white, true);
    cy += 26;
  };
  if (plus) chip(QStringLiteral("+24 V DC"), QColor(0xc8, 0x2a, 0x2a));
  if (zero) chip(QStringLiteral("0 V"), QColor(0x25, 0x5f, 0xc2));
  return cy;
}

}  // namespace

QImage slicePicture(const ModuleInfo& m) {
  QImage img(kSliceWidth, kModuleHeight, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  latches(p, {36.5}, 29);

  const QRectF body(0.5, 10.5, kSliceWidth - 1, 779);
  housing(p, body);
  headBand(p, QRectF(2.5, 12.5, kSliceWidth - 5, 42), true);
  labelStrip(p, QRectF(6.5, 60.5, 89, 60), kindColour(m.kind), m.type, m.specText);

  if (m.kind == Kind::Distributor)
    potentialChips(p, m, 132);
  else
    ledWindow(p, 8.5, 130.5, 85, statusLeds(m), m.channels, channelLedColour(m));

  const double bottom = terminalBlock(p, QRectF(3.5, 262.5, kSliceWidth - 7, 516), m.terminals);
  // A block ending at 700 leaves 81.5, so a plain label becomes 65.5 high and ends at 777.5, above
  // the contact slot at 782.5.
  const double space = body.bottom() - 8 - bottom;
  // A mains module with 110 or less falls through to the plain label without the sign.
  if (m.mains && space > 110) {
    hazardSign(p, QPointF(body.center().x(), bottom + 44), 46);
    markerLabel(p, QRectF(10.5, bottom + 84, 81, std::min(60.0, space - 86)));
  } else if (space > 40) {
    markerLabel(p, QRectF(10.5, bottom + 12, 81, std::min(70.0, space - 16)));
  }
  // the bus contact slot at the foot
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8d, 0x92, 0x98));
  p.drawRoundedRect(QRectF(20, body.bottom() - 7, 62, 3), 1.5, 1.5);
  return img;
}

// Kind::None gives a null image, by which the render loop knows to skip the row.
QImage modulePicture(const ModuleInfo& m) {
  switch (m.kind) {
    case Kind::None:
      return {};
    case Kind::Tile:
      return railTile();
    case Kind::BusNode:
      return busNodePicture(m);
    default:
      return slicePicture(m);
  }
}

}  // namespace pictures
