/*
 * Lines three parts up with the picture area: row labels on the left, the band in the middle, the
 * legend on the right. The band is a child of a view as wide as the picture's viewport, so
 * shifting the band inside that view scrolls it while the view clips the rest. follow() does the
 * horizontal placing, always from current geometry, and may therefore run at any time and
 * repeatedly. Scroll bar signals, the viewport's moves and resizes, and the strip's own resize and
 * show events lead to it.
 */
#include "app/railstrip.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "app/railband.h"

namespace {

constexpr int kLegendRow = 16;
constexpr int kLegendMark = 14;

// The legend: one row per colour or mark of the band, its mark drawn as the band draws it.
class Legend : public QWidget {
 public:
  explicit Legend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RailBandLegend"));
    setAccessibleName(tr("Legend of the budget band"));
    QStringList texts;
    for (const RailBand::LegendEntry& e : RailBand::legend()) texts << e.text;
    // The rows are painted, not widgets, so their texts reach assistive technology only through
    // this description.
    setAccessibleDescription(texts.join(u'\n'));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    int y = 2;
    for (const RailBand::LegendEntry& e : RailBand::legend()) {
      // The first row has y = 2: its mark covers x 6 to 19 and y 3 to 14, its text starts at x 25,
      // and the next row begins at y 18.
      const QRect mark(6, y + 1, kLegendMark, kLegendRow - 4);
      // A Frame or Line row leaves a two-pixel pen behind, which would otherwise outline a Wedge.
      painter.setPen(Qt::NoPen);
      switch (e.kind) {
        case RailBand::LegendEntry::Bar:
          painter.fillRect(mark, e.colour);
          break;
        case RailBand::LegendEntry::Wedge:
          painter.setBrush(e.colour);
          painter.drawPolygon(QPolygon({mark.topLeft(), QPoint(mark.left() + 7, mark.top()),
                                        QPoint(mark.left(), mark.top() + 8)}));
          break;
        case RailBand::LegendEntry::Frame:
          painter.setPen(QPen(e.colour, 2));
          painter.setBrush(Qt::NoBrush);
          // The pen straddles the rectangle's edge; the inset of one keeps the stroke inside the
          // mark.
          painter.drawRect(mark.adjusted(1, 1, -1, -1));
          break;
        case RailBand::LegendEntry::Line:
          painter.setPen(QPen(e.colour, 2));
          painter.drawLine(mark.left(), mark.center().y(), mark.right(), mark.center().y());
          break;
      }
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(QRect(mark.right() + 6, y, width() - mark.right() - 8, kLegendRow),
                       Qt::AlignLeft | Qt::AlignVCenter, e.text);
      y += kLegendRow;
    }
  }
};

}  // namespace

RailStrip::RailStrip(QScrollArea* picture, QWidget* parent)
    : QWidget(parent), picture_(picture), view_(new QWidget(this)), band_(new RailBand(view_)) {
  setObjectName(QStringLiteral("RailBandStrip"));
  setFixedHeight(RailBand::kHeight);
  view_->setObjectName(QStringLiteral("RailBandView"));
  const QString texts[] = {tr("System supply left"), tr("I/O supply left"),
                           tr("Process image bits")};
  const int tops[] = {RailBand::kSystemTop, RailBand::kIoTop, RailBand::kLinesTop};
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    auto* label = new QLabel(texts[i], this);
    label->setObjectName(QStringLiteral("RailBandRowLabel%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the y set here lasts: follow() reads it back and sets the rest.
    label->move(0, tops[i]);
    labels_[i] = label;
  }
  legend_ = new Legend(this);
  viewport_ = picture_->viewport();
  viewport_->installEventFilter(this);
  // The picture area goes first when the window is taken down: nothing is followed after.
  connect(picture_, &QObject::destroyed, this, [this] {
    picture_ = nullptr;
    viewport_ = nullptr;
  });
  QScrollBar* bar = picture_->horizontalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, &RailStrip::follow);
  connect(bar, &QScrollBar::rangeChanged, this, &RailStrip::follow);
}

void RailStrip::follow() {
  if (!picture_ || !viewport_) return;
  const QWidget* viewport = viewport_;
  // Neither widget contains the other, so both origins are mapped to the window they must share;
  // the difference is the viewport's origin in strip coordinates.
  const QPoint at = viewport->mapTo(window(), QPoint()) - mapTo(window(), QPoint());
  view_->setGeometry(at.x(), 0, viewport->width(), RailBand::kHeight);
  // A scroll value of 120 puts the band at x -120.
  band_->move(-picture_->horizontalScrollBar()->value(), 0);
  const int labelsWidth = std::max(0, at.x() - 6);
  for (QLabel* label : labels_)
    label->setGeometry(0, label->y(), labelsWidth, RailBand::kBarHeight);
  const int legendLeft = at.x() + viewport->width() + 2;
  legend_->setGeometry(legendLeft, 0, std::max(0, width() - legendLeft), RailBand::kHeight);
}

bool RailStrip::eventFilter(QObject* watched, QEvent* event) {
  // Only the pointer is compared: the picture area may be on its way out.
  if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched == viewport_)
    follow();
  // The event is only observed, and the viewport still handles it.
  return QWidget::eventFilter(watched, event);
}

void RailStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  follow();
}

void RailStrip::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  follow();
}
