/*
 * Supplies the tool bar's icons, from the desktop theme where a theme name is known and otherwise
 * from small vector drawings. toolIcon() picks the name and passes the result of drawnToolIcon()
 * as the fallback, which wraps a drawing function in an icon engine. The drawing functions work on
 * a grid of 16 by 16 units and know nothing of the final size, because the engine scales the
 * painter before calling them. The engine keeps no pixmap, so the palette is read anew at each
 * painting.
 */
#include "app/toolicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace {

constexpr int kSize = 16;

// Marks on the icons' own light faces (paper, labels) stay dark; outlines and strokes that stand
// on the tool bar itself take the palette's text colour, so they stay visible on a dark theme.
const QColor kInk(0x33, 0x3b, 0x47);
const QColor kPaper(0xfb, 0xfb, 0xf8);
const QColor kAccent(0x1f, 0x5f, 0xa8);
const QColor kGreen(0x2e, 0x8b, 0x3e);

// A sheet of paper with a folded corner, the common base of the file icons.
QColor lineColour() {
  // A window colour with a lightness below 128 counts as dark: #202020 has 32 and gives the
  // palette's text colour, #f0f0f0 has 240 and gives kInk.
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::Window).lightness() < 128 ? palette.color(QPalette::WindowText)
                                                           : kInk;
}

// Coordinates on halves make a line one unit wide cover exactly one column or row of the grid: the
// edge at x = 3.5 fills 3 to 4. At 16 x 16 pixels a whole coordinate would smear it over two.
void drawSheet(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(3.5, 1.5);
  sheet.lineTo(9.5, 1.5);
  sheet.lineTo(12.5, 4.5);
  sheet.lineTo(12.5, 14.5);
  sheet.lineTo(3.5, 14.5);
  sheet.closeSubpath();
  p.setPen(QPen(lineColour(), 1));
  p.setBrush(kPaper);
  p.drawPath(sheet);
  p.drawPolyline(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
}

void drawNew(QPainter& p) {
  drawSheet(p);
  // A pen two units wide belongs on whole coordinates instead: the upright at x = 12 fills 11 to
  // 13.
  p.setPen(QPen(kGreen, 2));
  p.drawLine(QPointF(12, 9), QPointF(12, 15));
  p.drawLine(QPointF(9, 12), QPointF(15, 12));
}

void drawOpen(QPainter& p) {
  p.setPen(QPen(lineColour(), 1));
  p.setBrush(QColor(0xe8, 0xc1, 0x5a));
  p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(7.5, 5.5),
                           QPointF(13.5, 5.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
  p.setBrush(QColor(0xf6, 0xd8, 0x7a));
  p.drawPolygon(
      QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
}

void drawSave(QPainter& p) {
  p.setPen(QPen(lineColour(), 1));
  p.setBrush(kAccent);
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(0xdd, 0xe4, 0xee));
  p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

// Painted from back to front: the body hides the lower edge of the sheet behind it, and the front
// sheet is laid over the body.
void drawPrint(QPainter& p) {
  p.setPen(QPen(lineColour(), 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(0x9a, 0xa3, 0xae));
  p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
  p.drawLine(QPointF(6, 13), QPointF(9, 13));
}

void drawProjectName(QPainter& p) {
  drawSheet(p);
  p.setPen(QPen(kInk, 1));
  for (double y : {6.5, 8.5, 10.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
  // a pencil across the sheet
  p.setPen(QPen(QColor(0xc0, 0x6a, 0x1c), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 14), QPointF(14.5, 6.5));
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6.2, 14.8), QPointF(7, 14));
}

void drawListPrice(QPainter& p) {
  p.setPen(QPen(lineColour(), 1));
  p.setBrush(QColor(0xf2, 0xe6, 0xb8));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  QFont f(QStringLiteral("DejaVu Sans"));
  // A pixel size counts in the painter's units, so the sign scales with the 16-unit grid and does
  // not depend on the screen's dots per inch.
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("\u20AC"));
}

void drawWizard(QPainter& p) {
  p.setPen(QPen(lineColour(), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 13.5), QPointF(9.5, 6.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xb4, 0x1c));
  QPainterPath star;
  const QPointF c(11.5, 4.5);
  // Ten corners, 36 degrees apart, alternate between the outer radius 4.2 and the inner 1.7, which
  // gives five points. The -90 turns the first one straight up, as y grows downwards: i = 0 lands
  // at (11.5, 0.3), i = 1 at about (12.5, 3.1).
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 4.2 : 1.7;
    const double a = (i * 36.0 - 90.0) * 3.14159265358979 / 180.0;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.drawPath(star);
}

void drawAddIO(QPainter& p) {
  // three slices of a rail with a plus
  p.setPen(QPen(lineColour(), 1));
  p.setBrush(QColor(0xc9, 0xd3, 0xde));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(1.5 + i * 3, 3.5, 3, 10));
  p.setPen(QPen(kGreen, 2));
  p.drawLine(QPointF(13, 5), QPointF(13, 13));
  p.drawLine(QPointF(9, 9), QPointF(15.5, 9));
}

// Draws the icon for every size and device pixel ratio it is asked for, so it is crisp on any
// screen; a disabled icon is the style's greyed form of the drawing.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(void (*draw)(QPainter&)) : draw_(draw) {}

  QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rectangle is in logical units. At a ratio of 2, a 16 x 16 icon is drawn into 32 x 32
    // pixels; without the factor a 16-pixel drawing would be stretched.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // The size is in device pixels (QIcon::pixmap asks for the logical size times the ratio).
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid onto the pixmap: 32 pixels give a factor of 2. Width and height scale
    // separately, so a size that is not square distorts the drawing.
    p.scale(pm.width() / double(kSize), pm.height() / double(kSize));
    draw_(p);
    // The painter has to let go of the pixmap before the style reads it and pm is replaced.
    p.end();
    if (mode == QIcon::Disabled && qApp) {
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      pm = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &option);
    }
    // Set last. Were the ratio set before painting, the painter would apply it on top of the scale
    // above, and the style may have put a new pixmap in pm.
    pm.setDevicePixelRatio(scale);
    return pm;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

 private:
  // Called without a check, so it must not be null.
  void (*draw_)(QPainter&);
};

QIcon drawn(void (*draw)(QPainter&)) {
  // The icon takes ownership of the engine.
  return QIcon(new DrawnIconEngine(draw));
}

}  // namespace

QIcon drawnToolIcon(ToolIcon which) {
  switch (which) {
    case ToolIcon::New:
      return drawn(drawNew);
    case ToolIcon::Open:
      return drawn(drawOpen);
    case ToolIcon::Save:
      return drawn(drawSave);
    case ToolIcon::Print:
      return drawn(drawPrint);
    case ToolIcon::ProjectName:
      return drawn(drawProjectName);
    case ToolIcon::ListPrice:
      return drawn(drawListPrice);
    case ToolIcon::Wizard:
      return drawn(drawWizard);
    case ToolIcon::AddIO:
      return drawn(drawAddIO);
  }
  // Reached only by a value outside the enumeration, which gets a null icon.
  return {};
}

QIcon toolIcon(ToolIcon which) {
  const char* themeName = nullptr;
  switch (which) {
    case ToolIcon::New:
      themeName = "document-new";
      break;
    case ToolIcon::Open:
      themeName = "document-open";
      break;
    case ToolIcon::Save:
      themeName = "document-save";
      break;
    case ToolIcon::Print:
      themeName = "document-print";
      break;
    case ToolIcon::ProjectName:
      themeName = "document-properties";
      break;
    // These three have no theme name and are drawn on any desktop.
    case ToolIcon::ListPrice:
    case ToolIcon::Wizard:
    case ToolIcon::AddIO:
      break;
  }
  // The fallback icon is built even when the theme has its own, which costs little because its
  // engine paints only on request.
  return themeName ? QIcon::fromTheme(QLatin1String(themeName), drawnToolIcon(which))
                   : drawnToolIcon(which);
}
