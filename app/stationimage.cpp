#include "app/stationimage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "base/geometry.h"
#include "picture/canvas.h"
#include "picture/compose.h"
#include "picture/zoom.h"

namespace {
QPoint picturePoint(const QMouseEvent* event) {
  const QPointF p = event->position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

StationImage::StationImage(const StationView* view, QWidget* parent)
    : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("Image1"));
  setFixedSize(canvas::kControlSize);
  setAutoFillBackground(true);
}

void StationImage::showPositionNumbers(bool shown) {
  if (numbersShown_ == shown) return;
  numbersShown_ = shown;
  update();
}

void StationImage::setPositions(int count, int zoomPercent) {
  if (count == positionCount_ && zoomPercent == zoomPercent_) return;
  positionCount_ = count;
  zoomPercent_ = zoomPercent;
  if (numbersShown_) update();
}

void StationImage::paintEvent(QPaintEvent* event) {
  if (!view_ || view_->picture.isNull()) return;
  const QRect area = event->rect() & view_->picture.rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(area.topLeft(), view_->picture, area);
  if (numbersShown_) paintPositionNumbers(painter, area);
}

// A small label at the top of each position's column, where the column is wide enough for it.
void StationImage::paintPositionNumbers(QPainter& painter, const QRect& area) {
  const auto scaled = [this](int full) {
    return static_cast<int>(zoom::roundHalfToEven(qint64{full} * zoomPercent_, 100));
  };
  QFont numberFont = font();
  numberFont.setPixelSize(13);
  numberFont.setBold(true);
  painter.setFont(numberFont);
  const QFontMetrics metrics(numberFont);
  const int top = std::max(2, scaled(6));
  for (int i = 0; i < positionCount_; ++i) {
    const int left = i == 0 ? 0 : geometry::kBusNodeWidth + geometry::kModuleWidth * (i - 1);
    const int width = i == 0 ? geometry::kBusNodeWidth : geometry::kModuleWidth;
    const QRect column(scaled(left), 0, scaled(left + width) - scaled(left), height());
    if (column.left() > area.right() || column.right() < area.left()) continue;
    const QString text = QString::number(i);
    const QSize box(metrics.horizontalAdvance(text) + 8, metrics.height() + 2);
    if (box.width() + 2 > column.width()) continue;
    QRect label(QPoint(), box);
    label.moveCenter(QPoint(column.center().x(), 0));
    label.moveTop(top);
    painter.setPen(QColor(0x10, 0x30, 0x80));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(label, 3, 3);
    painter.drawText(label, Qt::AlignCenter, text);
  }
}

void StationImage::mousePressEvent(QMouseEvent* event) {
  const QPoint p = picturePoint(event);
  Q_EMIT mousePressed(event->button(), p.x(), p.y());
}

void StationImage::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = picturePoint(event);
  Q_EMIT doubleClicked(event->button(), p.x(), p.y());
  Q_EMIT mousePressed(event->button(), p.x(), p.y());
}
