/*
 * Paints a strip of columns, one for each rail position, with bars for the supply left and lines
 * for the process image's use. A new budget comes in through showBudget, which stores it with the
 * zoom, sizes the widget, updates a child label for each position and asks for a repaint. Painting
 * and labels both take their places from columnOf, so tool tips and accessible texts stay over the
 * columns they describe. Whether the band is shown is kept in the settings file, apart from the
 * budget.
 */
#include "app/railband.h"

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSettings>
#include <algorithm>

#include "base/geometry.h"
#include "picture/zoom.h"
#include "store/settings.h"

namespace {

// Reading and writing share this key, so the two cannot drift apart.
const QString& settingKey() {
  static const QString key = QStringLiteral("BudgetAlongTheRail");
  return key;
}

// The rows of the band.
constexpr int kSystemTop = RailBand::kSystemTop;
constexpr int kIoTop = RailBand::kIoTop;
constexpr int kBarHeight = RailBand::kBarHeight;
constexpr int kLinesTop = RailBand::kLinesTop;
constexpr int kLinesHeight = 40;

// The colours of the band, which its legend shows as well.
const QColor kUsedUp(0xd0, 0x20, 0x20);
const QColor kFeedMark(0x10, 0x30, 0x80);
const QColor kInputLine(0x20, 0x60, 0xc0);
const QColor kOutputLine(0xa0, 0x30, 0xa0);

// Green when the supply is as full as at its feed, through amber to red when used up.
QColor shareColour(double share) {
  // A third of the colour circle is green, so the share maps straight to a hue: 1.0 gives 120
  // degrees (green), 0.5 gives 60 (yellow) and 0 gives red. The share is expected between 0 and 1.
  return QColor::fromHsvF(static_cast<float>(share) / 3.0F, 0.85F, 0.85F);
}

int scaled(int fullSize, int percent) {
  // The product is formed in 64 bits, so a long rail times the percentage cannot overflow an int.
  return static_cast<int>(zoom::roundHalfToEven(qint64{fullSize} * percent, 100));
}

}  // namespace

RailBand::RailBand(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RailBand"));
  setAccessibleName(tr("Budget along the rail"));
  // Without this the widget would not fill itself with the palette colour set below.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf0));
  setPalette(p);
  setFixedHeight(kHeight);
}

bool RailBand::shownSetting() {
  QSettings s(AppSettings::filePath(), QSettings::IniFormat);
  return s.value(settingKey(), false).toBool();
}

void RailBand::setShownSetting(bool shown) {
  QSettings s(AppSettings::filePath(), QSettings::IniFormat);
  s.setValue(settingKey(), shown);
}

std::vector<RailBand::LegendEntry> RailBand::legend() {
  return {
      {LegendEntry::Bar, shareColour(1.0), tr("supply as full as at its feed")},
      {LegendEntry::Bar, shareColour(0.5), tr("half of the supply left")},
      {LegendEntry::Bar, kUsedUp, tr("supply used up")},
      {LegendEntry::Wedge, kFeedMark, tr("supply fed afresh")},
      {LegendEntry::Frame, kFeedMark, tr("power module placed here")},
      {LegendEntry::Line, kInputLine, tr("input bits used")},
      {LegendEntry::Line, kOutputLine, tr("output bits used")},
  };
}

// Position 0 is the bus node with its own width; the modules follow at equal widths. Both edges
// are scaled from full-size coordinates and the width is their difference, so one column's right
// edge is the next one's left and rounding leaves no gaps. At least one pixel remains at tiny
// zooms.
QRect RailBand::columnOf(int position) const {
  const int left =
      position == 0 ? 0 : geometry::kBusNodeWidth + geometry::kModuleWidth * (position - 1);
  const int width = position == 0 ? geometry::kBusNodeWidth : geometry::kModuleWidth;
  const int x0 = scaled(left, zoomPercent_);
  const int x1 = scaled(left + width, zoomPercent_);
  return {x0, 0, std::max(1, x1 - x0), kHeight};
}

void RailBand::showBudget(RailBudget budget, int zoomPercent) {
  budget_ = std::move(budget);
  // The zoom must be set before any call of columnOf below; 0 becomes 1 and 250 becomes 100.
  zoomPercent_ = std::clamp(zoomPercent, 1, 100);
  const int n = static_cast<int>(budget_.positions.size());
  // QRect::right() is the last pixel inside the column, hence the + 1. An empty budget leaves a
  // band one pixel wide.
  setFixedWidth(n == 0 ? 1 : columnOf(n - 1).right() + 1);
  placePositions();
  update();
}

// Labels are reused between budgets: surplus ones are deleted from the end, lacking ones added, so
// that positions_[i] belongs to position i.
void RailBand::placePositions() {
  const std::size_t n = budget_.positions.size();
  while (positions_.size() > n) {
    delete positions_.back();
    positions_.pop_back();
  }
  while (positions_.size() < n) {
    // A label without text: a screen reader reads its figures as text.
    auto* w = new QLabel(this);
    w->setObjectName(QStringLiteral("RailPosition%1").arg(positions_.size()));
    // A child created after its parent is already visible stays hidden until shown.
    w->show();
    positions_.push_back(w);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const QString text = positionText(budget_, static_cast<int>(i));
    QWidget* w = positions_[i];
    // The place is set before the text is compared, since a zoom change moves the columns while
    // the figures stay the same.
    w->setGeometry(columnOf(static_cast<int>(i)));
    if (w->toolTip() == text) continue;  // the same figures as before
    w->setToolTip(text);
    w->setAccessibleName(text.section(u'\n', -1));
    w->setAccessibleDescription(budget_.positions[i].reason);
  }
}

void RailBand::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  const int n = static_cast<int>(budget_.positions.size());
  QFont small = font();
  small.setPixelSize(11);
  painter.setFont(small);
  // One column decides for the whole band whether figures fit: the first module, or the bus node
  // when it stands alone. With no positions the value has no effect.
  const bool wideEnough = columnOf(std::min(1, n - 1)).width() >= 60;

  for (int i = 0; i < n; ++i) {
    const QRect column = columnOf(i);
    if (column.left() > dirty.right() || column.right() < dirty.left()) continue;
    const RailPosition& p = budget_.positions[static_cast<std::size_t>(i)];
    const int inner = std::max(1, column.width() - 2);
    auto bar = [&](int top, double share, bool used, bool fed, Amount left) {
      const QRect well(column.left() + 1, top, inner, kBarHeight);
      painter.fillRect(well, QColor(0xdd, 0xdd, 0xd8));
      // A used-up supply fills the whole width in red. Otherwise the length follows the share:
      // with 40 pixels, 0.25 gives 10, and 0.01 rounds down to 0 but still shows 1.
      const int length = used ? inner : std::max(1, static_cast<int>(inner * share));
      painter.fillRect(QRect(well.left(), top, length, kBarHeight),
                       used ? kUsedUp : shareColour(share));
      if (fed) {
        // The feed mark: a dark wedge at the left edge of the column.
        QPolygonF wedge;
        wedge << QPointF(column.left(), top - 3) << QPointF(column.left() + 7, top - 3)
              << QPointF(column.left(), top + 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFeedMark);
        painter.drawPolygon(wedge);
      }
      if (wideEnough) {
        painter.setPen(Qt::black);
        QString t = left.toString();
        // The hyphen is replaced by the true minus sign for display.
        if (t.startsWith(u'-')) t.replace(0, 1, QChar(0x2212));
        painter.drawText(well.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         t + QStringLiteral(" A"));
      }
    };
    // A position whose figures are not known gets no bars and no frame, but the lines below still
    // run across it.
    if (!p.known) continue;
    // Exactly zero already counts as used up.
    bar(kSystemTop, p.systemShare(), p.system <= Amount(), p.feedsSystem, p.system);
    bar(kIoTop, p.ioShare(), p.io <= Amount(), p.feedsIo, p.io);
    if (!p.reason.isEmpty()) {
      painter.setPen(QPen(kFeedMark, 2));
      painter.setBrush(Qt::NoBrush);
      // The column is kHeight high, so this bottom offset ends the frame just above the row of the
      // lines.
      painter.drawRect(column.adjusted(1, 1, -2, -kHeight + kLinesTop - 2));
    }
  }
  if (wideEnough && n > 0) {
    painter.setPen(QColor(0x50, 0x50, 0x50));
    const QRect head = columnOf(0);
    painter.drawText(QRect(head.left() + 4, kLinesTop, head.width() - 8, 14), Qt::AlignLeft,
                     tr("system, I/O supply left; bits used"));
  }

  // The process image's use as two running lines over the lowest row, 0 at its foot and the
  // whole image at its head.
  auto line = [&](qint64 capacity, bool inputs, QColor colour) {
    QPolygonF points;
    for (int i = 0; i < n; ++i) {
      const RailPosition& p = budget_.positions[static_cast<std::size_t>(i)];
      const qint64 used = inputs ? p.inputBits : p.outputBits;
      // Use beyond the capacity is capped at the top. With no capacity there is nothing to divide
      // by: any use counts as full, none as empty.
      const double share =
          capacity > 0 ? std::min(1.0, static_cast<double>(used) / static_cast<double>(capacity))
                       : (used > 0 ? 1.0 : 0.0);
      const QRect c = columnOf(i);
      // The top 14 pixels stay free for the caption: share 0 lies 40 below kLinesTop, 0.5 lies 27
      // and 1.0 lies 14.
      const double y = kLinesTop + kLinesHeight - share * (kLinesHeight - 14);
      // Two points at the same height for each column make a staircase that steps at the column
      // edges.
      points << QPointF(c.left(), y) << QPointF(c.right() + 1, y);
    }
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
  };
  painter.setRenderHint(QPainter::Antialiasing, false);
  line(budget_.inputCapacity, true, kInputLine);
  // Drawn last, the output line covers the input line where they coincide.
  line(budget_.outputCapacity, false, kOutputLine);
}

// Presses on the band are its own: they never reach the picture below it.
void RailBand::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void RailBand::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}
