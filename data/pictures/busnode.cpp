/*
 * Paints the front of a bus node as an image, with the network name choosing what is shown.
 * busNodePicture lays out the housing in fixed pixel coordinates, with the bus side left of split
 * and the supply section right of it, and calls the local helpers for connectors, switches, LEDs
 * and type plate. Later calls paint over earlier ones, so the housing comes first and details
 * follow. The helpers set their own pens and brushes and leave them changed, so none may count on
 * the painter's previous state.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "data/pictures/painting.h"
#include "data/pictures/pictures.h"

namespace pictures {

namespace {

const QColor kGreen(0x3c, 0xe0, 0x3a);
const QColor kRed(0xf0, 0x30, 0x2a);
const QColor kYellow(0xff, 0xc2, 0x1e);

// Compares exactly, case included. The answer picks the connectors, the service port or address
// switches, and the MAC or address line on the plate.
bool ethernet(const ModuleInfo& m) {
  return m.network == QLatin1String("PROFINET") || m.network == QLatin1String("MODBUS TCP") ||
         m.network == QLatin1String("EtherCAT") || m.network == QLatin1String("Ethernet");
}

// A grey with a slight blue tint. level may be at most 249, as the blue part is 6 higher and a
// QColor component ends at 255.
QColor metal(int level) {
  return QColor(level, level + 3, level + 6);
}

// The label is drawn outside r, right-aligned in a strip that starts 64 pixels to the left of it.
// The caller must keep that space free.
void rj45(QPainter& p, const QRectF& r, const QString& label) {
  // the metal shield
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, metal(0xe8));
  g.setColorAt(0.5, metal(0xb4));
  g.setColorAt(1, metal(0x8c));
  p.setPen(QPen(metal(0x5c), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 3, 3);
  // the two LEDs in the jack's corners
  led(p, QRectF(r.left() + 7, r.top() + 6, 14, 8), kGreen, true);
  led(p, QRectF(r.right() - 21, r.top() + 6, 14, 8), kYellow, false);
  // the opening with the latch notch below
  const QRectF hole(r.left() + 12, r.top() + 20, r.width() - 24, r.height() - 40);
  QPainterPath path;
  path.addRect(hole);
  path.addRect(QRectF(hole.center().x() - 14, hole.bottom() - 1, 28, 12));
  // The notch overlaps the opening by one pixel, so simplified() merges both into one outline and
  // no line is drawn across the joint.
  path = path.simplified();
  QLinearGradient h(hole.topLeft(), hole.bottomLeft());
  h.setColorAt(0, QColor(0x05, 0x05, 0x06));
  h.setColorAt(1, QColor(0x26, 0x29, 0x2c));
  p.setPen(QPen(metal(0x4a), 1.2));
  p.setBrush(h);
  p.drawPath(path);
  // eight gold contacts
  const double pitch = (hole.width() - 16) / 7;
  p.setPen(QPen(QColor(0xd9, 0xb0, 0x3c), 2));
  // The contacts keep 8 pixels from either side of the opening. For a jack 112 wide the opening is
  // 88 wide and the pitch 72 / 7, about 10.3, which puts the eighth contact at 80.
  for (int i = 0; i < 8; ++i) {
    const double x = hole.left() + 8 + i * pitch;
    p.drawLine(QPointF(x, hole.top() + 4), QPointF(x, hole.top() + 16));
  }
  p.setFont(pixelFont(11, true, true));
  p.setPen(QColor(0x33, 0x37, 0x3c));
  p.drawText(QRectF(r.left() - 64, r.top(), 58, r.height()), Qt::AlignRight | Qt::AlignVCenter,
             label);
}

void screwPost(QPainter& p, const QPointF& c) {
  // The gradient's centre lies up and to the left of the post, which makes it look lit from there.
  QRadialGradient g(c - QPointF(2, 2), 11);
  g.setColorAt(0, metal(0xf0));
  g.setColorAt(1, metal(0x86));
  p.setPen(QPen(metal(0x55), 1));
  p.setBrush(g);
  p.drawEllipse(c, 9, 9);
  QPolygonF hex;
  for (int i = 0; i < 6; ++i) {
    // Steps of 60 degrees, starting at the corner on the right.
    const double a = std::numbers::pi / 3 * i;
    hex << c + QPointF(5.5 * std::cos(a), 5.5 * std::sin(a));
  }
  p.setBrush(QColor(0x2c, 0x2f, 0x33));
  p.drawPolygon(hex);
}

// The shell reaches 64 pixels above and below the centre and the screw posts sit 18 from the ends,
// so r needs a height like the 216 used below. The label takes the same strip on the left as in
// rj45.
void dsub9(QPainter& p, const QRectF& r, const QString& label) {
  // the flange with its two screw posts
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, metal(0xe4));
  g.setColorAt(1, metal(0x98));
  p.setPen(QPen(metal(0x5c), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 4, 4);
  screwPost(p, QPointF(r.center().x(), r.top() + 18));
  screwPost(p, QPointF(r.center().x(), r.bottom() - 18));
  // the trapezoid shell, wider side to the left
  const double cx = r.center().x(), cy = r.center().y();
  QPolygonF shell;
  shell << QPointF(cx - 24, cy - 64) << QPointF(cx + 22, cy - 54) << QPointF(cx + 22, cy + 54)
        << QPointF(cx - 24, cy + 64);
  QPainterPath sp;
  sp.addPolygon(shell);
  // addPolygon leaves the path open; without closing it, the long left edge would get no outline.
  sp.closeSubpath();
  QLinearGradient s(shell.boundingRect().topLeft(), shell.boundingRect().topRight());
  s.setColorAt(0, metal(0x9c));
  s.setColorAt(1, metal(0x70));
  p.setPen(QPen(metal(0x48), 1.2));
  p.setBrush(s);
  p.drawPath(sp);
  QPolygonF insert;
  insert << QPointF(cx - 19, cy - 57) << QPointF(cx + 17, cy - 49) << QPointF(cx + 17, cy + 49)
         << QPointF(cx - 19, cy + 57);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1e, 0x20, 0x23));
  p.drawPolygon(insert);
  // nine socket contacts: five and four
  p.setBrush(QColor(0x0a, 0x0a, 0x0b));
  p.setPen(QPen(QColor(0xc9, 0xa2, 0x3a), 1.2));
  // The row of five runs from cy - 44 to cy + 44, the row of four from cy - 33 to cy + 33, so each
  // of the four sits midway between two neighbours of the five.
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(cx - 8, cy - 44 + i * 22), 3.6, 3.6);
  for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(cx + 8, cy - 33 + i * 22), 3.6, 3.6);
  p.setFont(pixelFont(11, true, true));
  p.setPen(QColor(0x33, 0x37, 0x3c));
  p.drawText(QRectF(r.left() - 64, r.top(), 58, r.height()), Qt::AlignRight | Qt::AlignVCenter,
             label);
}

void openStyle5(QPainter& p, const QRectF& r) {
  // the pluggable 5-pin open-style connector with its colour-coded wires
  p.setPen(QPen(QColor(0x0c, 0x0c, 0x0d), 1));
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(0x4a, 0x4d, 0x51));
  g.setColorAt(1, QColor(0x22, 0x24, 0x27));
  p.setBrush(g);
  p.drawRoundedRect(r, 3, 3);
  const QColor wires[5] = {QColor(0x15, 0x15, 0x15), QColor(0x24, 0x5c, 0xc8),
                           QColor(0xa8, 0xa8, 0xa0), QColor(0xf2, 0xf2, 0xee),
                           QColor(0xd0, 0x24, 0x24)};
  const char* names[5] = {"V-", "CL", "SH", "CH", "V+"};
  // For a height of 216 the pitch is 39.2, so the first screw sits 29.6 below the top edge. wires
  // and names are read with the same index and must stay in step.
  const double pitch = (r.height() - 20) / 5;
  for (int i = 0; i < 5; ++i) {
    const QPointF c(r.center().x() + 6, r.top() + 10 + pitch * (i + 0.5));
    QRadialGradient s(c - QPointF(2, 2), 9);
    s.setColorAt(0, metal(0xf2));
    s.setColorAt(1, metal(0x8a));
    p.setPen(QPen(metal(0x50), 1));
    p.setBrush(s);
    p.drawEllipse(c, 8, 8);
    p.setPen(QPen(QColor(0x3a, 0x3d, 0x40), 2));
    p.drawLine(c + QPointF(-5, 3), c + QPointF(5, -3));
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.8));
    p.setBrush(wires[i]);
    p.drawEllipse(QPointF(r.left() + 10, c.y()), 5, 5);
    p.setFont(pixelFont(9, true, true));
    p.setPen(QColor(0x33, 0x37, 0x3c));
    p.drawText(QRectF(r.left() - 40, c.y() - 7, 32, 14), Qt::AlignRight | Qt::AlignVCenter,
               QLatin1String(names[i]));
  }
}

// angle is in degrees, clockwise from the top, since the pointer is drawn upright and then
// rotated. The scale has a tick every 36 degrees, so 108 points at the third tick after the top
// one.
void rotarySwitch(QPainter& p, const QPointF& c, double angle, const QString& label) {
  QRadialGradient g(c - QPointF(4, 4), 22);
  g.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
  g.setColorAt(1, QColor(0xb8, 0xbc, 0xc0));
  p.setPen(QPen(QColor(0x5a, 0x5f, 0x65), 1));
  p.setBrush(g);
  p.drawEllipse(c, 17, 17);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2a, 0x2d, 0x31));
  // Confines the shift and rotation to the pointer; the label and ticks after restore() use the
  // picture's coordinates again.
  p.save();
  p.translate(c);
  p.rotate(angle);
  p.drawRoundedRect(QRectF(-2.5, -13, 5, 26), 2, 2);
  p.drawPolygon(QPolygonF({QPointF(0, -16), QPointF(-5, -9), QPointF(5, -9)}));
  p.restore();
  p.setFont(pixelFont(9, true, true));
  p.setPen(QColor(0x33, 0x37, 0x3c));
  p.drawText(QRectF(c.x() - 20, c.y() + 19, 40, 12), Qt::AlignCenter, label);
  // scale ticks
  p.setPen(QPen(QColor(0x55, 0x5a, 0x60), 1));
  for (int i = 0; i < 10; ++i) {
    // Sine for x and negated cosine for y put tick 0 at the top and let the others follow
    // clockwise, matching the pointer's angle.
    const double a = i * 36 * std::numbers::pi / 180;
    p.drawLine(c + QPointF(20 * std::sin(a), -20 * std::cos(a)),
               c + QPointF(23 * std::sin(a), -23 * std::cos(a)));
  }
}

void busLeds(QPainter& p, const QRectF& win, const ModuleInfo& m) {
  struct L {
    const char* text;
    QColor colour;
    bool lit;
  };
  // Each list has six entries, which fill three rows of two. The last branch serves every network
  // not named before it.
  std::vector<L> leds;
  if (m.network == QLatin1String("PROFIBUS DP"))
    leds = {{"RUN", kGreen, true}, {"ERR", kRed, false}, {"BF", kRed, false},
            {"DIA", kRed, false},  {"US", kGreen, true}, {"UP", kGreen, true}};
  else if (m.network == QLatin1String("CANopen"))
    leds = {{"RUN", kGreen, true}, {"ERR", kRed, false}, {"CAN", kGreen, true},
            {"OVR", kRed, false},  {"US", kGreen, true}, {"UP", kGreen, true}};
  else if (m.network == QLatin1String("DeviceNet"))
    leds = {{"MS", kGreen, true}, {"NS", kGreen, true}, {"IO", kGreen, true},
            {"ERR", kRed, false}, {"US", kGreen, true}, {"UP", kGreen, true}};
  else
    leds = {{"RUN", kGreen, true}, {"ERR", kRed, false}, {"BF", kRed, false},
            {"SF", kRed, false},   {"US", kGreen, true}, {"UP", kGreen, true}};
  ledWindowFrame(p, win);
  const double col = (win.width() - 8) / 2;
  // Fills row by row: index 3 lands in the second column of the second row. Rows are 22 apart from
  // 8 below the top, so the third LED row ends 62 down in a window 76 high; a fourth row would not
  // fit.
  for (std::size_t i = 0; i < leds.size(); ++i) {
    const double x = win.left() + 6 + (i % 2) * col;
    const double y = win.top() + 8 + (i / 2) * 22;
    led(p, QRectF(x, y + 2, 16, 8), leds[i].colour, leds[i].lit);
    p.setFont(pixelFont(10, true, true));
    p.setPen(QColor(0xc9, 0xcd, 0xd2));
    p.drawText(QRectF(x + 20, y - 2, col - 22, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QLatin1String(leds[i].text));
  }
  p.setPen(Qt::NoPen);
  // A faint white sheen over the upper half of the window, painted last so that it lies over the
  // LEDs and their texts.
  p.setBrush(QColor(255, 255, 255, 18));
  p.drawRoundedRect(win.adjusted(1, 1, -1, -win.height() / 2), 2.5, 2.5);
}

// A deterministic number from the type, for the plate's serial and bar code.
quint32 seedOf(const QString& s) {
  // Unsigned arithmetic wraps modulo 2 to the 32nd, so the result is well defined and the same
  // type gets the same plate in every build.
  quint32 h = 2166136261u;
  for (QChar c : s) h = (h ^ c.unicode()) * 16777619u;
  return h;
}

void typePlate(QPainter& p, const QRectF& r, const ModuleInfo& m) {
  p.setPen(QPen(QColor(0x9c, 0xa1, 0xa6), 1));
  p.setBrush(QColor(0xf8, 0xf8, 0xf5));
  p.drawRoundedRect(r, 2, 2);
  const quint32 seed = seedOf(m.type);
  p.setPen(QColor(0x2a, 0x2d, 0x31));
  p.setFont(pixelFont(11, true, true));
  p.drawText(QRectF(r.left() + 8, r.top() + 5, r.width() - 16, 14), Qt::AlignLeft,
             QStringLiteral("Tavrix ") + m.type);
  p.setFont(pixelFont(8.5, false, true));
  QStringList lines{m.network + QStringLiteral(" bus node"),
                    QStringLiteral("24 V DC  \u00b7  US 3 A  \u00b7  UP 10 A")};
  // The address takes the seed's four bytes, lowest first: a seed of 0x12345678 gives
  // 02:7A:78:56:34:12. The leading 02 marks a locally administered address, outside the ranges
  // assigned to manufacturers.
  if (ethernet(m))
    lines << QStringLiteral("MAC 02:7A:%1:%2:%3:%4")
                 .arg(seed & 0xff, 2, 16, QLatin1Char('0'))
                 .arg((seed >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                 .arg((seed >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                 .arg((seed >> 24) & 0xff, 2, 16, QLatin1Char('0'))
                 .toUpper();
  else
    lines << QStringLiteral("Address 0..99  \u00b7  termination external");
  // The remainder is at most 89999999, so the number runs from 10000000 to 99999999 and has eight
  // digits for any seed.
  lines << QStringLiteral("S/N %1").arg(seed % 90000000 + 10000000);
  for (int i = 0; i < lines.size(); ++i)
    p.drawText(QRectF(r.left() + 8, r.top() + 22 + i * 12, r.width() - 16, 12), Qt::AlignLeft,
               lines[i]);
  // a bar code from the seed
  double x = r.left() + 8;
  quint32 bits = seed;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1a, 0x1a, 0x1a));
  // The bars start below the last text line. With four lines that is 72 below the plate's top,
  // which leaves bars 46 high on a plate of 124.
  const double barTop = r.top() + 24 + lines.size() * 12;
  // The three lowest bits shape each step: two set the bar's width from 1 to 2.5, the third a gap
  // of 1 or 2. Low bits 101 give a bar of 2 and a gap of 2. x grows by at least 2 each time, so
  // the loop ends, and the last bar stays inside the plate.
  while (x < r.right() - 10) {
    const double w = 1 + (bits & 1) + ((bits >> 1) & 1) * 0.5;
    p.drawRect(QRectF(x, barTop, w, r.bottom() - barTop - 6));
    x += w + 1 + ((bits >> 2) & 1);
    bits = bits * 1103515245u + 12345u;
  }
}

}  // namespace

QImage busNodePicture(const ModuleInfo& m) {
  QImage img(kBusNodeWidth, kModuleHeight, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and what lies outside the housing has to be transparent.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  latches(p, {70.5, 200.5, 302.5}, 36);
  const double split = 266;  // the supply section on the right looks like a slice
  // The half-pixel offsets centre a one-pixel pen on a pixel row or column, so antialiasing does
  // not smear straight edges over two.
  const QRectF body(0.5, 10.5, kBusNodeWidth - 1, 779);
  housing(p, body, 4);
  // A dark line with a light one just to its right reads as a groove between the two sections.
  p.setPen(QPen(QColor(0x80, 0x85, 0x8b), 1));
  p.drawLine(QPointF(split + 0.5, body.top() + 2), QPointF(split + 0.5, body.bottom() - 2));
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(QPointF(split + 1.5, body.top() + 2), QPointF(split + 1.5, body.bottom() - 2));

  headBand(p, QRectF(2.5, 12.5, split - 4, 42), true);
  headBand(p, QRectF(split + 2.5, 12.5, kBusNodeWidth - split - 5, 42), false);
  labelStrip(p, QRectF(8.5, 60.5, split - 16, 60), kindColour(Kind::BusNode), m.type, m.network);
  labelStrip(p, QRectF(split + 6.5, 60.5, kBusNodeWidth - split - 13, 60), kindColour(Kind::Power),
             QStringLiteral("SUPPLY"), m.specText);

  busLeds(p, QRectF(14.5, 132.5, 128, 76), m);
  if (!ethernet(m)) {
    // The pointers stand at the third and seventh ticks. Counting the top tick as 0, the switches
    // read 3 times 10 plus 7, an address of 37.
    rotarySwitch(p, QPointF(176, 160), 108, QStringLiteral("x10"));
    rotarySwitch(p, QPointF(226, 160), 252, QStringLiteral("x1"));
  } else {
    // service interface: a small covered mini-USB port
    const QRectF port(166.5, 140.5, 76, 56);
    p.setPen(QPen(QColor(0x70, 0x75, 0x7b), 1));
    p.setBrush(QColor(0xc4, 0xc8, 0xcd));
    p.drawRoundedRect(port, 4, 4);
    p.setBrush(QColor(0x22, 0x25, 0x28));
    p.drawRoundedRect(QRectF(port.center().x() - 14, port.top() + 14, 28, 10), 2, 2);
    p.setFont(pixelFont(9, true, true));
    p.setPen(QColor(0x40, 0x44, 0x49));
    p.drawText(QRectF(port.left(), port.top() + 30, port.width(), 16), Qt::AlignCenter,
               QStringLiteral("SERVICE"));
  }

  const bool ec = m.network == QLatin1String("EtherCAT");
  // Two jacks of 96 with a gap of 24 fill the same 216 pixels as either single connector, from
  // 262.5 to 478.5. The network name at 490 therefore clears all three variants.
  if (ethernet(m)) {
    rj45(p, QRectF(110.5, 262.5, 112, 96), ec ? QStringLiteral("X1 IN") : QStringLiteral("X1 P1"));
    rj45(p, QRectF(110.5, 382.5, 112, 96), ec ? QStringLiteral("X2 OUT") : QStringLiteral("X2 P2"));
  } else if (m.network == QLatin1String("DeviceNet")) {
    openStyle5(p, QRectF(120.5, 262.5, 70, 216));
  } else {
    dsub9(p, QRectF(112.5, 262.5, 84, 216), QStringLiteral("X1"));
  }
  fittedText(p, QRectF(14, 490, split - 28, 20), m.network, 13, true, QColor(0x3a, 0x3f, 0x46),
             true);

  typePlate(p, QRectF(14.5, 640.5, split - 30, 124), m);

  // the supply section
  const std::vector<LedSpec> supply = {{QStringLiteral("US"), kGreen, true},
                                       {QStringLiteral("UP"), kGreen, true}};
  ledWindow(p, split + 8.5, 130.5, kBusNodeWidth - split - 17, supply, 0, kGreen);
  // The block's returned bottom positions the marker label, so the terminals have to be drawn
  // first.
  const double bottom =
      terminalBlock(p, QRectF(split + 4.5, 262.5, kBusNodeWidth - split - 9, 516), m.terminals);
  // The label starts 12 below the terminals and is 70 high at most. When space is short, the
  // second term shrinks it so that it ends 16 above the body's lower edge, clear of the bar drawn
  // last.
  markerLabel(p, QRectF(split + 12.5, bottom + 12, kBusNodeWidth - split - 25,
                        std::min(70.0, body.bottom() - bottom - 28)));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8d, 0x92, 0x98));
  p.drawRoundedRect(QRectF(split + 20, body.bottom() - 7, 70, 3), 1.5, 1.5);
  return img;
}

}  // namespace pictures
