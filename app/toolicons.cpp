#include "app/toolicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace {

constexpr int kSize = 16;

const QColor kInk(0x33, 0x3b, 0x47);
const QColor kPaper(0xfb, 0xfb, 0xf8);
const QColor kAccent(0x1f, 0x5f, 0xa8);
const QColor kGreen(0x2e, 0x8b, 0x3e);

// A sheet of paper with a folded corner, the common base of the file icons.
void drawSheet(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(3.5, 1.5);
  sheet.lineTo(9.5, 1.5);
  sheet.lineTo(12.5, 4.5);
  sheet.lineTo(12.5, 14.5);
  sheet.lineTo(3.5, 14.5);
  sheet.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPath(sheet);
  p.drawPolyline(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
}

void drawNew(QPainter& p) {
  drawSheet(p);
  p.setPen(QPen(kGreen, 2));
  p.drawLine(QPointF(12, 9), QPointF(12, 15));
  p.drawLine(QPointF(9, 12), QPointF(15, 12));
}

void drawOpen(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xe8, 0xc1, 0x5a));
  p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(7.5, 5.5),
                           QPointF(13.5, 5.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
  p.setBrush(QColor(0xf6, 0xd8, 0x7a));
  p.drawPolygon(
      QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
}

void drawSave(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kAccent);
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(0xdd, 0xe4, 0xee));
  p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

void drawPrint(QPainter& p) {
  p.setPen(QPen(kInk, 1));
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
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xf2, 0xe6, 0xb8));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("\u20AC"));
}

void drawWizard(QPainter& p) {
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 13.5), QPointF(9.5, 6.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xb4, 0x1c));
  QPainterPath star;
  const QPointF c(11.5, 4.5);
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
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xc9, 0xd3, 0xde));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(1.5 + i * 3, 3.5, 3, 10));
  p.setPen(QPen(kGreen, 2));
  p.drawLine(QPointF(13, 5), QPointF(13, 13));
  p.drawLine(QPointF(9, 9), QPointF(15.5, 9));
}

QIcon drawn(void (*draw)(QPainter&)) {
  QIcon icon;
  for (qreal scale : {1.0, 2.0}) {
    QPixmap pm(QSize(kSize, kSize) * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace

QIcon toolIcon(ToolIcon which) {
  switch (which) {
    case ToolIcon::New:
      return QIcon::fromTheme(QStringLiteral("document-new"), drawn(drawNew));
    case ToolIcon::Open:
      return QIcon::fromTheme(QStringLiteral("document-open"), drawn(drawOpen));
    case ToolIcon::Save:
      return QIcon::fromTheme(QStringLiteral("document-save"), drawn(drawSave));
    case ToolIcon::Print:
      return QIcon::fromTheme(QStringLiteral("document-print"), drawn(drawPrint));
    case ToolIcon::ProjectName:
      return QIcon::fromTheme(QStringLiteral("document-properties"), drawn(drawProjectName));
    case ToolIcon::ListPrice:
      return drawn(drawListPrice);
    case ToolIcon::Wizard:
      return drawn(drawWizard);
    case ToolIcon::AddIO:
      return drawn(drawAddIO);
  }
  return {};
}
