/*
 * Gives the station picture an accessibility tree: a list for the widget and below it one item per
 * position, with no widget of its own behind an item. A factory registered with Qt creates the
 * list, which creates items on first request and caches their ids, so later requests get the same
 * object. Items hold just the image and an index and read name, place and state from the image
 * when asked. Lookups go through childCount(), which first drops cached items beyond the current
 * number of positions.
 */
#include "app/stationaccessible.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "app/stationimage.h"

namespace {

QAccessibleInterface* stationImageFactory(const QString& key, QObject* object) {
  // The cast relies on the key, the class name Qt passes in. Returning null leaves other objects
  // to other factories.
  if (key == QLatin1String("StationImage") && object && object->isWidgetType())
    return new StationImageAccessible(static_cast<StationImage*>(object));
  return nullptr;
}

}  // namespace

namespace stationaccessible {

void install() {
  // The static is initialised once, so further calls install nothing.
  static const bool installed = [] {
    QAccessible::installFactory(stationImageFactory);
    return true;
  }();
  (void)installed;
}

QString positionName(int position, const QString& type, const QString& description) {
  if (description.trimmed().isEmpty())
    return QCoreApplication::translate("StationImage", "Position %1: %2").arg(position).arg(type);
  // Type and description go into one arg() call, so a "%3" inside the type is not taken for a
  // placeholder.
  return QCoreApplication::translate("StationImage", "Position %1: %2, %3")
      .arg(position)
      .arg(type, description.trimmed());
}

}  // namespace stationaccessible

StationImageAccessible::StationImageAccessible(StationImage* image)
    : QAccessibleWidget(image, QAccessible::List) {}

StationImageAccessible::~StationImageAccessible() {
  // The items are registered with Qt and must be deleted through it.
  trim(0);
}

StationImage* StationImageAccessible::image() const {
  return static_cast<StationImage*>(widget());
}

// Removes from the end, so the remaining ids keep their index: going from 8 positions to 5 drops
// 7, 6 and 5. An id of 0 marks an item not yet created.
void StationImageAccessible::trim(int count) const {
  while (static_cast<int>(children_.size()) > count) {
    if (children_.back() != 0) QAccessible::deleteAccessibleInterface(children_.back());
    children_.pop_back();
  }
}

int StationImageAccessible::childCount() const {
  const int count = image() ? image()->positionCount() : 0;
  trim(count);
  return count;
}

QAccessibleInterface* StationImageAccessible::child(int index) const {
  const int count = childCount();
  if (index < 0 || index >= count) return nullptr;
  if (children_.size() < static_cast<std::size_t>(count)) children_.resize(count, 0);
  QAccessible::Id& id = children_[static_cast<std::size_t>(index)];
  if (id == 0) {
    id = QAccessible::registerAccessibleInterface(new StationPositionAccessible(image(), index));
  }
  return QAccessible::accessibleInterface(id);
}

int StationImageAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* item = dynamic_cast<const StationPositionAccessible*>(child);
  // A null or foreign child fails the cast and gives -1, as does an item whose position no longer
  // exists.
  if (!item || item->position() >= childCount()) return -1;
  return item->position();
}

// x and y are screen coordinates, as is each item's rect().
QAccessibleInterface* StationImageAccessible::childAt(int x, int y) const {
  const int count = childCount();
  for (int i = 0; i < count; ++i) {
    QAccessibleInterface* item = child(i);
    if (item && item->rect().contains(x, y)) return item;
  }
  return nullptr;
}

QAccessibleInterface* StationImageAccessible::focusChild() const {
  // Keyboard focus belongs to the picture; the item at its focused position stands for it.
  if (!image() || !image()->hasFocus() || childCount() == 0) return nullptr;
  return child(image()->focusedPosition());
}

StationPositionAccessible::StationPositionAccessible(StationImage* image, int position)
    : image_(image), position_(position) {}

bool StationPositionAccessible::isValid() const {
  // An item still held after the picture has lost positions reports itself invalid.
  return image_ && position_ < image_->positionCount();
}

QWindow* StationPositionAccessible::window() const {
  return image_ ? image_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* StationPositionAccessible::parent() const {
  return image_ ? QAccessible::queryAccessibleInterface(image_.data()) : nullptr;
}

QString StationPositionAccessible::text(QAccessible::Text t) const {
  if (!image_ || t != QAccessible::Name) return {};
  const QStringList& names = image_->positionNames();
  if (position_ < names.size()) return names.at(position_);
  // Used when the list of names is shorter than the positions.
  return QCoreApplication::translate("StationImage", "Position %1").arg(position_);
}

QRect StationPositionAccessible::rect() const {
  if (!image_) return {};
  const QRect column = image_->columnOf(position_);
  return QRect(image_->mapToGlobal(column.topLeft()), column.size());
}

QAccessible::State StationPositionAccessible::state() const {
  QAccessible::State s;
  if (!image_) {
    s.invalid = true;
    return s;
  }
  s.focusable = true;
  s.selectable = true;
  // The focused position stays selected when the picture loses keyboard focus; only the focused
  // flag goes.
  if (position_ == image_->focusedPosition()) {
    s.selected = true;
    s.focused = image_->hasFocus();
  }
  if (!image_->isVisible()) s.invisible = true;
  return s;
}
