#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

#include "calc/railbudget.h"

// The supply budget along the rail, drawn below the station picture at the picture's zoom: per
// position what is left of the system and of the I/O supply (bars from green through amber to
// red, measured from the supply's latest feed), a mark where a bus node or power module feeds a
// supply afresh, and the process image's use as running lines. Every position has a child of its
// own that carries its figures as tool tip and accessible name. It only shows what it is given.
class RailBand : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 120;
  // The tops of the band's rows: the system supply's bars, the I/O supply's bars, and the
  // process image's running lines.
  static constexpr int kSystemTop = 6;
  static constexpr int kIoTop = 40;
  static constexpr int kLinesTop = 74;
  static constexpr int kBarHeight = 26;

  explicit RailBand(QWidget* parent = nullptr);

  // The figures and the zoom in percent; the band is as wide as the positions at that zoom.
  void showBudget(RailBudget budget, int zoomPercent);
  const RailBudget& budget() const { return budget_; }
  int zoomPercent() const { return zoomPercent_; }
  // The left edge and width of a position at the current zoom.
  QRect columnOf(int position) const;

  // What the band's colours and marks mean, in the order its legend shows them.
  struct LegendEntry {
    enum Kind { Bar, Wedge, Frame, Line };
    Kind kind;
    QColor colour;
    QString text;
  };
  static std::vector<LegendEntry> legend();

  // The setting that shows the band, remembered between runs; off until it is first turned on.
  static bool shownSetting();
  static void setShownSetting(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void placePositions();

  RailBudget budget_;
  int zoomPercent_ = 100;
  std::vector<QWidget*> positions_;
};
