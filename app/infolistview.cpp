#include "app/infolistview.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "calc/infopanel.h"

namespace {

// A tab bar whose tabs are all one width.
class FixedWidthTabBar : public QTabBar {
 public:
  FixedWidthTabBar(int width, QWidget* parent) : QTabBar(parent), width_(width) {}

 protected:
  QSize tabSizeHint(int index) const override {
    return QSize(width_, QTabBar::tabSizeHint(index).height());
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  // The style's tab shape, with the caption centred over the whole tab: a narrow tab leaves
  // too little room inside the style's own padding for a caption such as "Info". The current
  // tab is painted last, over its neighbours.
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    auto paintTab = [&](int i) {
      QStyleOptionTab option;
      initStyleOption(&option, i);
      const QString caption = option.text;
      option.text.clear();
      painter.drawControl(QStyle::CE_TabBarTab, option);
      painter.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                     QPalette::WindowText));
      painter.drawText(option.rect.adjusted(1, 0, -1, 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                       caption);
    };
    for (int i = 0; i < count(); ++i)
      if (i != currentIndex()) paintTab(i);
    if (currentIndex() >= 0) paintTab(currentIndex());
  }

 private:
  int width_;
};

}  // namespace

InfoPageControl::InfoPageControl(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new FixedWidthTabBar(kTabWidth, this);
  bar->setExpanding(false);
  bar->setElideMode(Qt::ElideNone);
  setTabBar(bar);
}

InfoListView::InfoListView(const QString& objectName, const QString& accessibleName,
                           QWidget* parent)
    : QTableWidget(0, 2, parent) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::TabFocus);
  // Tab and Shift+Tab move on to the window's next control instead of through the cells.
  setTabKeyNavigation(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);  // the separator rows are cut, not ended with dots
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  setColumnWidth(0, kKeyColumnWidth);
  setColumnWidth(1, kValueColumnWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Read only, and it looks it: the cells sit on the window's grey instead of the edit white.
  QPalette p = palette();
  p.setColor(QPalette::Base, p.color(QPalette::Window));
  p.setColor(QPalette::AlternateBase, p.color(QPalette::Window).darker(104));
  setPalette(p);
  setAlternatingRowColors(true);
}

// Ctrl+Tab and Ctrl+Shift+Tab, which a table would take to walk its cells, move on to the
// next or the previous control as Tab does.
void InfoListView::keyPressEvent(QKeyEvent* event) {
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && (event->modifiers() & Qt::ControlModifier)) {
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    focusNextPrevChild(!back);
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void InfoListView::showList(const KeyValueList& list) {
  // The titles are the program's words, translated where they are shown.
  setHorizontalHeaderLabels({QCoreApplication::translate("InfoPanel", list.keyTitle().toUtf8()),
                             QCoreApplication::translate("InfoPanel", list.valueTitle().toUtf8())});
  const auto& rows = list.rows();
  setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rowCount(); ++r) {
    const KeyValueRow& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < 2; ++c) {
      const QString& text = c == 0 ? row.key : row.value;
      QTableWidgetItem* cell = item(r, c);
      if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        setItem(r, c, cell);
      }
      if (cell->text() != text) cell->setText(text);
      if (c == 1) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
}
