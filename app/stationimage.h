#pragma once

#include <QWidget>

struct StationView;

// The picture control Image1: 6905 x 855 pixels whatever the picture's size, showing the
// station picture unscaled at its top-left corner (the rest shows the window colour). Mouse
// presses are reported at picture coordinates. It only shows: the station document draws the
// picture and signals when it changed.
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

 Q_SIGNALS:
  // Image1MouseDown: a button pressed at (x, y) of the picture at full size.
  void mousePressed(Qt::MouseButton button, int x, int y);
  // Image1DblClick. The second press of a double click is reported by mousePressed as well,
  // right after this signal.
  void doubleClicked(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void paintPositionNumbers(QPainter& painter, const QRect& area);

  const StationView* view_;
  bool numbersShown_ = false;
  int positionCount_ = 0;
  int zoomPercent_ = 100;
};
