#pragma once

#include <QStringList>
#include <QWidget>

struct StationView;

// The picture control Image1: 6905 x 855 pixels whatever the picture's size, showing the
// station picture unscaled at its top-left corner (the rest shows the window colour). Mouse
// presses are reported at picture coordinates. It only shows: the station document draws the
// picture and signals when it changed.
//
// From the keyboard it holds a focused position, framed while the picture has the focus:
// Left/Right and Home/End move it, and Enter or Space, the context menu key (or Shift+F10),
// Ctrl with it for the item menu, Delete and Escape are reported with that position. A screen
// reader sees one list item per position (app/stationaccessible.h), named as positionNames
// says.
class StationImage : public QWidget {
  Q_OBJECT

 public:
  explicit StationImage(const StationView* view = nullptr, QWidget* parent = nullptr);

  const StationView* view() const { return view_; }

  // Each position's number (0 the bus node) drawn over the picture on screen, for that many
  // positions at that zoom in percent; the picture itself is left as it is. Off at first.
  void showPositionNumbers(bool shown);
  bool positionNumbersShown() const { return numbersShown_; }
  void setPositions(int count, int zoomPercent);
  int positionCount() const { return positionCount_; }
  int zoomPercent() const { return zoomPercent_; }

  // The focused position, within the station's positions (0 the bus node).
  int focusedPosition() const { return focused_; }
  void setFocusedPosition(int position);
  // The column of a position on the picture at the current zoom.
  QRect columnOf(int position) const;
  // What a screen reader reads for each position, such as "Position 3: DI8, 8 digital
  // inputs, 24 V DC".
  void setPositionNames(const QStringList& names);
  const QStringList& positionNames() const { return names_; }

 Q_SIGNALS:
  // Image1MouseDown: a button pressed at (x, y) of the picture at full size.
  void mousePressed(Qt::MouseButton button, int x, int y);
  // Image1DblClick. The second press of a double click is reported by mousePressed as well,
  // right after this signal.
  void doubleClicked(Qt::MouseButton button, int x, int y);
  // The keys at the focused position: Enter or Space, the context menu key or Shift+F10 (the
  // editing menu), Ctrl+Shift+F10 or Ctrl with the menu key (the item menu), Delete, Escape.
  void positionActivated(int position);
  void editMenuRequested(int position);
  void itemMenuRequested(int position);
  void removeRequested(int position);
  void cancelRequested();
  // The focused position moved; the window keeps it in view.
  void focusedPositionChanged(int position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void paintPositionNumbers(QPainter& painter, const QRect& area);
  void paintFocusedPosition(QPainter& painter);
  // The focused child told to a screen reader.
  void tellFocus();

  const StationView* view_;
  bool numbersShown_ = false;
  int positionCount_ = 0;
  int zoomPercent_ = 100;
  int focused_ = 0;
  QStringList names_;
};
