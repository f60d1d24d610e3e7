#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <vector>

class StationImage;

// The station picture as a screen reader sees it: a list with one item per position, named as
// the picture's positionNames say, its state focused (while the picture has the focus) and
// selected at the focused position. The items are made when a reader first asks for them and
// go when the station gets shorter or the picture goes.
namespace stationaccessible {

// The factory that gives StationImage its interface; installing it twice does nothing.
void install();

// "Position 3: DI8, 8 digital inputs, 24 V DC": a position's number, its type and the
// catalogue's description of the type (left out when empty).
QString positionName(int position, const QString& type, const QString& description);

}  // namespace stationaccessible

class StationImageAccessible : public QAccessibleWidget {
 public:
  explicit StationImageAccessible(StationImage* image);
  ~StationImageAccessible() override;
  StationImageAccessible(const StationImageAccessible&) = delete;
  StationImageAccessible& operator=(const StationImageAccessible&) = delete;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  StationImage* image() const;
  // Drops the items of positions the station no longer has.
  void trim(int count) const;

  mutable std::vector<QAccessible::Id> children_;
};

// One position of the picture.
class StationPositionAccessible : public QAccessibleInterface {
 public:
  StationPositionAccessible(StationImage* image, int position);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

  int position() const { return position_; }

 private:
  QPointer<StationImage> image_;
  int position_;
};
