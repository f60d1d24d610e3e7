#include "picture/logos.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace logos {

namespace {

QFont sans(int pixelSize, int weight, bool italic = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setItalic(italic);
  return f;
}

QImage drawFirmLogo() {
  QImage img(322, 63, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QColor navy(0x12, 0x2f, 0x5c);
  const QColor blue(0x1f, 0x6f, 0xc4);
  const QColor grey(0x5a, 0x63, 0x6e);

  // The mark: a rounded square with a white V folded out of two strokes.
  const QRectF mark(8, 7, 49, 49);
  QLinearGradient g(mark.topLeft(), mark.bottomRight());
  g.setColorAt(0, blue);
  g.setColorAt(1, navy);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(mark, 9, 9);
  QPainterPath v;
  v.moveTo(18, 17);
  v.lineTo(26, 17);
  v.lineTo(32.5, 37);
  v.lineTo(39, 17);
  v.lineTo(47, 17);
  v.lineTo(36.5, 47);
  v.lineTo(28.5, 47);
  v.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(v);

  // The name and the tagline, with a thin rule between them.
  p.setPen(navy);
  p.setFont(sans(32, QFont::Bold));
  p.drawText(QRectF(68, 2, 250, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velta"));
  p.setPen(QPen(blue, 2));
  p.drawLine(QPointF(69, 41), QPointF(314, 41));
  p.setPen(grey);
  p.setFont(sans(13, QFont::DemiBold));
  p.drawText(QRectF(69, 43, 250, 18), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Technical Product Support"));
  p.end();
  return img;
}

}  // namespace

// Drawn once, on whichever thread asks first (the program's start draws it beside the window).
QImage firmLogo() {
  static const QImage logo = drawFirmLogo();
  return logo;
}

QImage makerLogo() {
  QImage img(221, 68, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QColor orange(0xe8, 0x6a, 0x10);
  const QColor dark(0x2b, 0x2b, 0x2b);

  // Four slices on a rail, the last one orange, leaning like the name beside them.
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawRect(QRectF(8, 52, 62, 4));
  for (int i = 0; i < 4; ++i) {
    QPainterPath slice;
    const qreal x = 12 + i * 14;
    slice.moveTo(x + 5, 12);
    slice.lineTo(x + 15, 12);
    slice.lineTo(x + 10, 50);
    slice.lineTo(x, 50);
    slice.closeSubpath();
    p.setBrush(i == 3 ? orange : dark);
    p.drawPath(slice);
  }

  // The name, heavy and slanted, and below it what the maker builds.
  p.setPen(dark);
  p.setFont(sans(40, QFont::Black, true));
  p.drawText(QRectF(78, 6, 140, 52), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kest"));
  p.setPen(orange);
  p.setFont(sans(9, QFont::Bold));
  p.drawText(QRectF(80, 52, 140, 14), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("REMOTE  I/O  SYSTEMS"));
  p.end();
  return img;
}

}  // namespace logos
