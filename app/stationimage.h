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
  const StationView* view_;
};
