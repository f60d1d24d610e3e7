/*
 * Draws the parts of a module picture with QPainter, from the housing and label strip to the LED
 * window and terminal block. The functions set the pen and brush they need but do not restore
 * them, so the last ones stay in the painter for whatever is drawn next. Within a function the
 * layers go from back to front, which makes the order of the calls matter. ledWindow and
 * terminalBlock work out their own height and return their bottom edge, so the next part can be
 * placed below.
 */
#include "data/pictures/painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace pictures {

// setPixelSize takes whole pixels, so the size is rounded and held at 5 or more: 7.5 gives 8 and
// 3.2 gives 5.
QFont pixelFont(double px, bool bold, bool condensed) {
  QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(5, static_cast<int>(std::lround(px))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void fittedText(QPainter& p, const QRectF& r, const QString& text, double maxPx, bool bold,
                const QColor& colour, bool condensed) {
  double px = maxPx;
  QFont f = pixelFont(px, bold, condensed);
  // Shrinks the text until its width fits; the height is not checked. pixelFont rounds, so 15 and
  // 14.5 both give 15 px and the visible size changes on every second step. The loop ends at 5 px
  // even if the text is still too wide.
  while (px > 5 && QFontMetricsF(f).horizontalAdvance(text) > r.width()) {
    px -= 0.5;
    f = pixelFont(px, bold, condensed);
  }
  p.setFont(f);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

void housing(QPainter& p, const QRectF& r, double radius) {
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0.0, QColor(0xf0, 0xf1, 0xf2));
  g.setColorAt(0.12, QColor(0xe3, 0xe5, 0xe8));
  g.setColorAt(0.80, QColor(0xd4, 0xd7, 0xdb));
  g.setColorAt(1.0, QColor(0xb7, 0xbc, 0xc1));
  p.setPen(QPen(QColor(0x70, 0x75, 0x7b), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  // a faint highlight along the left edge and a shadow along the right one
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  // The edge lines stop short of the top and bottom by the corner radius, so they stay off the
  // rounded corners.
  p.drawLine(QPointF(r.left() + 1.5, r.top() + radius),
             QPointF(r.left() + 1.5, r.bottom() - radius));
  p.setPen(QPen(QColor(0, 0, 0, 40), 1));
  p.drawLine(QPointF(r.right() - 1.5, r.top() + radius),
             QPointF(r.right() - 1.5, r.bottom() - radius));
}

void headBand(QPainter& p, const QRectF& r, bool brand) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xcc, 0xd0, 0xd4));
  g.setColorAt(1, QColor(0xbd, 0xc2, 0xc7));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r, 2, 2);
  p.setPen(QPen(QColor(0x9a, 0x9f, 0xa5), 1));
  p.drawLine(QPointF(r.left() + 2, r.bottom() + 0.5), QPointF(r.right() - 2, r.bottom() + 0.5));
  // ventilation slits
  const double slitW = 12, gap = 5;
  // As many slits as fit with 6 px free at each side, but at least one. One gap is added because
  // the last slit has none after it: a width of 100 gives 93 / 17, so 5 slits, 80 px in total,
  // starting 10 px in.
  const int count = std::max(1, static_cast<int>((r.width() - 12 + gap) / (slitW + gap)));
  const double total = count * slitW + (count - 1) * gap;
  const double x0 = r.left() + (r.width() - total) / 2;
  for (int row = 0; row < 2; ++row) {
    const double y = r.top() + 7 + row * 7;
    for (int i = 0; i < count; ++i) {
      const QRectF slit(x0 + i * (slitW + gap), y, slitW, 3);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x4a, 0x4e, 0x53));
      p.drawRoundedRect(slit, 1.5, 1.5);
      p.setPen(QPen(QColor(255, 255, 255, 110), 1));
      p.drawLine(QPointF(slit.left() + 1, slit.bottom() + 0.8),
                 QPointF(slit.right() - 1, slit.bottom() + 0.8));
    }
  }
  if (brand) {
    QFont f = pixelFont(8, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(f);
    p.setPen(QColor(0x5a, 0x5f, 0x66));
    // The second row of slits ends 17 px below the top, so the text starts at 22 and the band must
    // be higher than that.
    p.drawText(QRectF(r.left(), r.top() + 22, r.width(), r.height() - 22), Qt::AlignCenter,
               QStringLiteral("TAVRIX"));
  }
}

void labelStrip(QPainter& p, const QRectF& r, const QColor& colour, const QString& name,
                const QString& second) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, colour.lighter(118));
  g.setColorAt(0.45, colour);
  g.setColorAt(1, colour.darker(115));
  p.setPen(QPen(colour.darker(150), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 3, 3);
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
  const QRectF inner = r.adjusted(4, 3, -4, -3);
  // The name gets 58 % of the inner height, or all of it without a second line: 50 is split into
  // 29 and 21.
  const double split = second.isEmpty() ? inner.height() : inner.height() * 0.58;
  fittedText(p, QRectF(inner.left(), inner.top(), inner.width(), split), name, 15, true, Qt::white,
             true);
  if (!second.isEmpty())
    fittedText(p, QRectF(inner.left(), inner.top() + split, inner.width(), inner.height() - split),
               second, 10, false, QColor(255, 255, 255, 225), true);
}

void led(QPainter& p, const QRectF& r, const QColor& colour, bool lit) {
  if (lit) {
    // The glow comes first so that the body covers its middle. Both stops share one colour and
    // differ only in alpha, so it fades out without changing hue.
    QRadialGradient glow(r.center(), r.width() * 1.1);
    QColor c = colour;
    c.setAlpha(110);
    glow.setColorAt(0, c);
    c.setAlpha(0);
    glow.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(r.center(), r.width() * 1.1, r.height() * 1.6);
  }
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  if (lit) {
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour);
  } else {
    g.setColorAt(0, colour.darker(230));
    g.setColorAt(1, colour.darker(330));
  }
  p.setPen(QPen(QColor(0x14, 0x16, 0x18), 0.8));
  p.setBrush(g);
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setPen(QPen(QColor(255, 255, 255, lit ? 170 : 60), 1));
  p.drawLine(QPointF(r.left() + 2, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
}

void ledWindowFrame(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0x3c, 0x42, 0x48));
  g.setColorAt(1, QColor(0x2a, 0x2e, 0x33));
  p.setPen(QPen(QColor(0x1b, 0x1e, 0x21), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 3, 3);
}

// The y values are fixed and suit a picture 800 high: the lower latch ends at 784.5 + 12 = 796.5,
// as far from that edge as the upper one is from 0.
void latches(QPainter& p, std::initializer_list<double> xs, double width) {
  p.setPen(QPen(QColor(0x6e, 0x73, 0x79), 1));
  p.setBrush(QColor(0xa6, 0xab, 0xb1));
  for (double x : xs) {
    p.drawRoundedRect(QRectF(x, 3.5, width, 12), 2, 2);
    p.drawRoundedRect(QRectF(x, 784.5, width, 12), 2, 2);
  }
}

double ledWindow(QPainter& p, double x, double y, double w, const std::vector<LedSpec>& status,
                 int channels, const QColor& channelColour) {
  const int rows = (channels + 1) / 2;
  const double rowH = 15;
  // Eight channels with a status row give 8 + 17 + 4 * 15 + 4 = 89. The 17 has to match the step
  // of rowY below, or the channel LEDs no longer fit the frame.
  const double h = 8 + (status.empty() ? 0 : 17) + rows * rowH + 4;
  const QRectF win(x, y, w, h);
  ledWindowFrame(p, win);

  const QFont small = pixelFont(7.5, true, true);
  const double col = (w - 8) / 2;
  // Even indices go to the left column and odd ones to the right; status and channel LEDs both
  // come through here, so their columns line up.
  auto place = [&](int i, double rowY, const QString& text, const QColor& c, bool lit) {
    const double cx = x + 5 + (i % 2) * col;
    led(p, QRectF(cx, rowY + 3, 12, 6.5), c, lit);
    p.setFont(small);
    p.setPen(QColor(0xc9, 0xcd, 0xd2));
    p.drawText(QRectF(cx + 15, rowY, col - 16, 12), Qt::AlignLeft | Qt::AlignVCenter, text);
  };
  double rowY = y + 5;
  // There is a single status row, so entries after the second are not drawn.
  for (std::size_t i = 0; i < status.size() && i < 2; ++i)
    place(static_cast<int>(i), rowY, status[i].label, status[i].colour, status[i].lit);
  if (!status.empty()) {
    rowY += 17;
    p.setPen(QPen(QColor(255, 255, 255, 35), 1));
    p.drawLine(QPointF(x + 4, rowY - 2.5), QPointF(x + w - 4, rowY - 2.5));
  }
  for (int i = 0; i < channels; ++i)
    place(i, rowY + (i / 2) * rowH, QString::number(i + 1), channelColour, false);
  // gloss over the upper half
  p.setPen(Qt::NoPen);
  // Has to come last, as the translucent white lies over the LEDs and their texts.
  p.setBrush(QColor(255, 255, 255, 18));
  p.drawRoundedRect(QRectF(x + 1, y + 1, w - 2, h / 2 - 1), 2.5, 2.5);
  return y + h;
}

namespace {

// Relay contacts do not count as supply, so they get the orange lever of a signal terminal and no
// potential mark.
bool isSupply(Role r) {
  return r == Role::Plus24 || r == Role::Zero || r == Role::Earth;
}

void lever(QPainter& p, const QRectF& r, bool white) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  if (white) {
    g.setColorAt(0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.6, QColor(0xec, 0xec, 0xe8));
    g.setColorAt(1, QColor(0xcf, 0xcf, 0xca));
    p.setPen(QPen(QColor(0x86, 0x87, 0x84), 1));
  } else {
    g.setColorAt(0, QColor(0xff, 0xb8, 0x66));
    g.setColorAt(0.55, QColor(0xf2, 0x86, 0x22));
    g.setColorAt(1, QColor(0xd0, 0x65, 0x0e));
    p.setPen(QPen(QColor(0x95, 0x47, 0x08), 1));
  }
  p.setBrush(g);
  p.drawRoundedRect(r, 2.5, 2.5);
  // the push groove for a screwdriver or a finger
  const double gy = r.top() + r.height() * 0.38;
  p.setPen(QPen(white ? QColor(0x9a, 0x9a, 0x96) : QColor(0xa4, 0x50, 0x08), 1.4));
  p.drawLine(QPointF(r.left() + 4, gy), QPointF(r.right() - 4, gy));
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(QPointF(r.left() + 4, gy + 1.6), QPointF(r.right() - 4, gy + 1.6));
  p.drawLine(QPointF(r.left() + 2.5, r.top() + 1.5), QPointF(r.right() - 2.5, r.top() + 1.5));
}

void opening(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0x08, 0x09, 0x0a));
  g.setColorAt(0.7, QColor(0x1d, 0x20, 0x23));
  g.setColorAt(1, QColor(0x33, 0x37, 0x3b));
  p.setPen(QPen(QColor(0x55, 0x5a, 0x60), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 2, 2);
  // the spring's contact edge, seen through the entry
  p.setPen(QPen(QColor(0xa8, 0xac, 0xb0), 1.2));
  p.drawLine(QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.right() - 3, r.bottom() - 3));
}

// Earth becomes four stripes, green and yellow in turn. Any role other than Earth and Plus24 would
// come out blue, so the caller passes supply roles only.
void potentialMark(QPainter& p, const QRectF& r, Role role) {
  p.setPen(Qt::NoPen);
  if (role == Role::Earth) {
    const double h = r.height() / 4;
    for (int i = 0; i < 4; ++i) {
      p.setBrush(i % 2 ? QColor(0xf2, 0xd0, 0x1c) : QColor(0x2e, 0x9a, 0x3c));
      p.drawRect(QRectF(r.left(), r.top() + i * h, r.width(), h));
    }
    return;
  }
  p.setBrush(role == Role::Plus24 ? QColor(0xd2, 0x2b, 0x2b) : QColor(0x25, 0x5f, 0xc2));
  p.drawRect(r);
}

}  // namespace

// The terminals are placed two to a row in vector order and numbered by index + 1; their labels
// are not drawn here.
double terminalBlock(QPainter& p, const QRectF& area, const std::vector<Terminal>& terminals,
                     double maxPitch) {
  const int rows = static_cast<int>((terminals.size() + 1) / 2);
  const double grip = 22, foot = 8;
  // Rows shrink to fit the area but do not grow beyond maxPitch. Nine terminals in a height of 390
  // make 5 rows of 360 / 5 = 72; a maxPitch of 60 cuts this to 60, and the block is 22 + 300 + 8 =
  // 330 high. The lower limit of 1 avoids a division by zero for an empty list.
  const double pitch = std::min(maxPitch, (area.height() - grip - foot) / std::max(1, rows));
  const QRectF block(area.left(), area.top(), area.width(), grip + rows * pitch + foot);

  QLinearGradient g(block.topLeft(), block.topRight());
  g.setColorAt(0, QColor(0xcf, 0xd3, 0xd7));
  g.setColorAt(1, QColor(0xb3, 0xb8, 0xbd));
  p.setPen(QPen(QColor(0x66, 0x6b, 0x71), 1));
  p.setBrush(g);
  p.drawRoundedRect(block, 2.5, 2.5);
  // the pull grip: a few ridges
  for (int i = 0; i < 4; ++i) {
    const double y = block.top() + 5 + i * 4;
    p.setPen(QPen(QColor(0x83, 0x88, 0x8e), 1));
    p.drawLine(QPointF(block.left() + 10, y), QPointF(block.right() - 10, y));
    p.setPen(QPen(QColor(255, 255, 255, 140), 1));
    p.drawLine(QPointF(block.left() + 10, y + 1), QPointF(block.right() - 10, y + 1));
  }

  const double cw = (block.width() - 6) / 2;
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    const int row = static_cast<int>(i / 2), col = static_cast<int>(i % 2);
    const QRectF cell(block.left() + 3 + col * cw, block.top() + grip + row * pitch, cw, pitch);
    if (row > 0) {
      p.setPen(QPen(QColor(0x8e, 0x93, 0x99), 1));
      p.drawLine(QPointF(cell.left() + 2, cell.top() + 0.5),
                 QPointF(cell.right() - 2, cell.top() + 0.5));
    }
    // Lever, opening and number are stacked down the cell, in proportion to pitch up to fixed
    // limits. At pitch 60 the lever spans 4.2 to 28.2 and the opening 31.8 to 46.8; the number
    // starts at 47.8 and gets the remaining 11.2.
    const double lh = std::min(42.0, pitch * 0.40);
    const double lw = cw * 0.66;
    const QRectF lev(cell.center().x() - lw / 2, cell.top() + std::min(8.0, pitch * 0.07), lw, lh);
    lever(p, lev, isSupply(terminals[i].role));
    const double oh = std::min(24.0, pitch * 0.25);
    const double ow = cw * 0.50;
    const QRectF open(cell.center().x() - ow / 2, lev.bottom() + std::min(7.0, pitch * 0.06), ow,
                      oh);
    opening(p, open);
    if (isSupply(terminals[i].role))
      potentialMark(p, QRectF(cell.left() + 2.5, open.top(), 3.5, open.height()),
                    terminals[i].role);
    const double numTop = open.bottom() + 1;
    const double numH = std::min(16.0, cell.bottom() - numTop - 1);
    p.setFont(pixelFont(std::clamp(pitch * 0.15, 7.0, 10.0), true, true));
    p.setPen(QColor(0x30, 0x34, 0x39));
    p.drawText(QRectF(cell.left(), numTop, cell.width(), numH), Qt::AlignCenter,
               QString::number(i + 1));
  }
  return block.bottom();
}

void markerLabel(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0xa0, 0xa5, 0xaa), 1));
  p.setBrush(QColor(0xf6, 0xf6, 0xf2));
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setPen(QPen(QColor(0xd8, 0xda, 0xd6), 1));
  // The lines are 10 px apart and stay more than 4 px above the lower edge: a height of 40 gives
  // lines at 10, 20 and 30.
  for (double y = r.top() + 10; y < r.bottom() - 4; y += 10)
    p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
}

// All points are offsets from c in multiples of s, so the sign scales as a whole: s = 40 gives a
// triangle 44 wide and 38.8 high, plus the outline.
void hazardSign(QPainter& p, const QPointF& c, double s) {
  QPainterPath tri;
  tri.moveTo(c.x(), c.y() - s * 0.55);
  tri.lineTo(c.x() + s * 0.55, c.y() + s * 0.42);
  tri.lineTo(c.x() - s * 0.55, c.y() + s * 0.42);
  tri.closeSubpath();
  // The outline grows with s but stays at least 1.5 wide, which takes effect below an s of about
  // 21.
  p.setPen(QPen(QColor(0x18, 0x18, 0x18), std::max(1.5, s * 0.07), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.setBrush(QColor(0xf6, 0xc8, 0x0f));
  p.drawPath(tri);
  QPainterPath flash;
  flash.moveTo(c.x() + s * 0.06, c.y() - s * 0.30);
  flash.lineTo(c.x() - s * 0.12, c.y() + s * 0.06);
  flash.lineTo(c.x() + s * 0.02, c.y() + s * 0.06);
  flash.lineTo(c.x() - s * 0.08, c.y() + s * 0.34);
  flash.lineTo(c.x() + s * 0.14, c.y() - s * 0.02);
  flash.lineTo(c.x() + s * 0.00, c.y() - s * 0.02);
  flash.closeSubpath();
  // Without a pen the flash keeps its exact shape; the outline pen set for the triangle would
  // thicken it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x18, 0x18, 0x18));
  p.drawPath(flash);
}

}  // namespace pictures
