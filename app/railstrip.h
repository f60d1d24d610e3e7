#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QScrollArea;
class RailBand;

// The strip below the picture area that keeps the budget band in view however far the picture
// scrolls down: the band sits exactly below the picture area's viewport and follows the
// picture's horizontal scroll, a label for each of its rows stands left of it, and the legend
// of its colours right of it.
class RailStrip : public QWidget {
  Q_OBJECT

 public:
  // The strip below picture, whose horizontal scroll the band follows.
  RailStrip(QScrollArea* picture, QWidget* parent = nullptr);

  RailBand* band() const { return band_; }
  // Places the band below the picture's viewport, at the picture's horizontal scroll.
  void follow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QScrollArea* picture_;
  QWidget* viewport_ = nullptr;
  QWidget* view_;  // the band's window below the viewport
  RailBand* band_;
  std::array<QLabel*, 3> labels_{};
  QWidget* legend_;
};
