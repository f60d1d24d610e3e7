#include "app/stationimage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "picture/canvas.h"
#include "picture/compose.h"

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

void StationImage::paintEvent(QPaintEvent* event) {
  if (!view_ || view_->picture.isNull()) return;
  const QRect area = event->rect() & view_->picture.rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(area.topLeft(), view_->picture, area);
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
