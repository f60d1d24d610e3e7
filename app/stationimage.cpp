/*
 * Shows the station picture unscaled and keeps one focused position that keyboard, mouse and
 * screen reader share. The picture is read through the view pointer at paint time, while
 * setPositions supplies the count and zoom that the columns, the number labels and the focus frame
 * are worked out from. Keys and presses that move the focus go through setFocusedPosition, which
 * clamps, repaints, tells the reader and then emits its signal. Other commands leave as signals
 * carrying the focused position.
 */
#include "app/stationimage.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/stationaccessible.h"
#include "base/geometry.h"
#include "picture/canvas.h"
#include "picture/compose.h"
#include "picture/zoom.h"

namespace {
// Floor, not a plain cast: -0.5 becomes -1 and stays outside the picture, where a cast would give
// 0 and hit the bus node.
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
  setFocusPolicy(Qt::StrongFocus);
  stationaccessible::install();
}

void StationImage::showPositionNumbers(bool shown) {
  if (numbersShown_ == shown) return;
  numbersShown_ = shown;
  update();
}

void StationImage::setPositions(int count, int zoomPercent) {
  if (count == positionCount_ && zoomPercent == zoomPercent_) return;
  const bool countChanged = count != positionCount_;
  positionCount_ = count;
  zoomPercent_ = zoomPercent;
  // A shorter station pulls the focus back to its last position without focusedPositionChanged:
  // with position 4 focused and 3 positions left it becomes 2, and with none left 0.
  if (focused_ >= count) focused_ = std::max(0, count - 1);
  // The labels and the frame depend on count and zoom; with neither on screen there is nothing to
  // repaint here.
  if (numbersShown_ || hasFocus()) update();
  if (countChanged && QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

void StationImage::setPositionNames(const QStringList& names) {
  if (names == names_) return;
  names_ = names;
  if (QAccessible::isActive()) {
    for (int i = 0; i < names_.size(); ++i) {
      QAccessibleEvent event(this, QAccessible::NameChanged);
      event.setChild(i);
      QAccessible::updateAccessibility(&event);
    }
  }
}

void StationImage::setFocusedPosition(int position) {
  // The inner max keeps the upper bound at 0 for an empty station, since std::clamp needs bounds
  // in order.
  position = std::clamp(position, 0, std::max(0, positionCount_ - 1));
  if (position == focused_) return;
  focused_ = position;
  update();
  tellFocus();
  Q_EMIT focusedPositionChanged(focused_);
}

QRect StationImage::columnOf(int position) const {
  const auto scaled = [this](int full) {
    return static_cast<int>(zoom::roundHalfToEven(qint64{full} * zoomPercent_, 100));
  };
  const int left =
      position <= 0 ? 0 : geometry::kBusNodeWidth + geometry::kModuleWidth * (position - 1);
  const int width = position <= 0 ? geometry::kBusNodeWidth : geometry::kModuleWidth;
  const int top = 0;
  const int bottom = view_ && !view_->picture.isNull() ? view_->picture.height()
                                                       : scaled(geometry::kPictureHeight);
  // The width is the difference of two scaled edges, not a scaled width, so neighbouring columns
  // meet without gap or overlap. At 10%, edges at 33, 66 and 99 become 3, 7 and 10, giving widths
  // 4 and 3.
  return QRect(scaled(left), top, scaled(left + width) - scaled(left), std::max(1, bottom));
}

void StationImage::tellFocus() {
  if (!hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(focused_);
  QAccessible::updateAccessibility(&focus);
  QAccessibleEvent selection(this, QAccessible::Selection);
  selection.setChild(focused_);
  QAccessible::updateAccessibility(&selection);
}

void StationImage::paintEvent(QPaintEvent* event) {
  if (!view_ || view_->picture.isNull()) return;
  const QRect area = event->rect() & view_->picture.rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(area.topLeft(), view_->picture, area);
  if (numbersShown_) paintPositionNumbers(painter, area);
  if (hasFocus() && positionCount_ > 0) paintFocusedPosition(painter);
}

// A frame round the focused position's column, drawn over the picture on screen only.
void StationImage::paintFocusedPosition(QPainter& painter) {
  // Keeps the 5 pixel pen inside the column: for x 0 to 99 the lines run at 2 and 97, so the pen
  // covers 0 to 4 and 95 to 99.
  const QRect column = columnOf(focused_).adjusted(2, 2, -3, -3);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 5));
  painter.drawRect(column);
  // The blue dashes lie on the wider white line, so the frame shows on light and dark parts alike.
  painter.setPen(QPen(QColor(0x00, 0x50, 0xd0), 3, Qt::DashLine));
  painter.drawRect(column);
  painter.restore();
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
    QRect column = columnOf(i);
    column.setHeight(height());
    if (column.left() > area.right() || column.right() < area.left()) continue;
    const QString text = QString::number(i);
    const QSize box(metrics.horizontalAdvance(text) + 8, metrics.height() + 2);
    if (box.width() + 2 > column.width()) continue;
    QRect label(QPoint(), box);
    // Sets the horizontal place; moveTop then replaces the vertical one, so it has to come second.
    label.moveCenter(QPoint(column.center().x(), 0));
    label.moveTop(top);
    painter.setPen(QColor(0x10, 0x30, 0x80));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(label, 3, 3);
    painter.drawText(label, Qt::AlignCenter, text);
  }
}

// A press at full size moves the focused position to the one under it.
void StationImage::mousePressEvent(QMouseEvent* event) {
  const QPoint p = picturePoint(event);
  // A press right of the last position focuses the last one, because setFocusedPosition clamps.
  // The signal below goes out even when the focus did not move.
  if (zoomPercent_ >= 100 && p.x() >= 0 && p.x() <= geometry::kHitLimit)
    setFocusedPosition(p.x() < geometry::kModuleClickFirst ? 0 : geometry::PositionAtX(p.x()));
  Q_EMIT mousePressed(event->button(), p.x(), p.y());
}

void StationImage::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = picturePoint(event);
  // Qt sends the second press as this event instead of a press event; the first press has already
  // moved the focus.
  Q_EMIT doubleClicked(event->button(), p.x(), p.y());
  Q_EMIT mousePressed(event->button(), p.x(), p.y());
}

void StationImage::keyPressEvent(QKeyEvent* event) {
  // Keypad Enter and keypad arrows carry this modifier and would otherwise be passed on as
  // modified keys.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool menuKey =
      event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && (mods & Qt::ShiftModifier));
  if (menuKey) {
    if (mods & Qt::ControlModifier)
      Q_EMIT itemMenuRequested(focused_);
    else
      Q_EMIT editMenuRequested(focused_);
    return;
  }
  if (mods != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      setFocusedPosition(focused_ - 1);
      break;
    case Qt::Key_Right:
      setFocusedPosition(focused_ + 1);
      break;
    case Qt::Key_Home:
      setFocusedPosition(0);
      break;
    case Qt::Key_End:
      // In an empty station this asks for -1, which is clamped to 0.
      setFocusedPosition(positionCount_ - 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Q_EMIT positionActivated(focused_);
      break;
    case Qt::Key_Delete:
      Q_EMIT removeRequested(focused_);
      break;
    case Qt::Key_Escape:
      Q_EMIT cancelRequested();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
}

void StationImage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  tellFocus();
}

void StationImage::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}
