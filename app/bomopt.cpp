/*
 * Builds a dialog at fixed pixel positions and copies a bom::Selection into its controls and back.
 * edit() drives it: load() fills the controls, exec() runs the dialog, and storeInto() reads the
 * controls out, so the caller's selection changes only after the dialog has closed. While it is
 * open, ResAllClick() sends a copy through the same load() and storeInto(). Controls and selection
 * are matched by list and row index alone, so both sides must keep the same order.
 */
#include "app/bomopt.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "app/screencentre.h"
#include "bom/selection.h"
#include "document/userinterface.h"

namespace {

constexpr int kClientWidth = 739;
constexpr int kClientHeight = 511;
constexpr int kRowHeight = 20;
constexpr int kEditHeight = 21;
// The tops of the special rows, 27 or 28 pixels apart, which leaves 6 or 7 pixels between edits of
// height 21. The array must grow with kSpecialRowCount: missing values would be zero and put their
// rows at the top of the page.
constexpr std::array<int, bom::kSpecialRowCount> kSpecialRowY = {48,  76,  104, 132, 159,
                                                                 186, 214, 242, 270, 297};

// An edit of a special row, read out by its column heading and its row's caption.
QLineEdit* specialEdit(QWidget* page, const QString& name, const QString& accessibleName, int x,
                       int y, int width) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(name);
  edit->setAccessibleName(accessibleName);
  edit->setGeometry(x, y, width, kEditHeight);
  return edit;
}

// The buttons share one line at y 468, under the pages, which end at 16 + 425 = 441.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int width) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAccessibleName(caption);
  b->setGeometry(x, 468, width, 25);
  // A push button in a dialog is auto-default unless told otherwise, and would then take the Enter
  // key while it has the focus.
  b->setAutoDefault(false);
  return b;
}

// The rows of a check list, all unticked.
void fillList(QListWidget* list, const QStringList& texts) {
  // Clearing deletes the old items; each new one is appended to the list and owned by it.
  list->clear();
  for (const QString& text : texts) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // An item shows a check box only once it has a check state, so it is set even for an unticked
    // row.
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, kRowHeight));
  }
}

// Whether the list shows exactly these rows.
bool showsRows(const QListWidget* list, const std::vector<bom::OptionRow>& rows) {
  // The equal length keeps the index below within rows. Ticks are not compared, only texts.
  if (static_cast<std::size_t>(list->count()) != rows.size()) return false;
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->text() != rows[static_cast<std::size_t>(row)].text) return false;
  return true;
}

}  // namespace

// The controls are children of the dialog or its pages and are deleted with them; lists_ and
// specials_ only point at them. The UserInterface is kept by reference and must outlive the
// dialog.
TBomOpt::TBomOpt(UserInterface& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui_(ui) {
  setObjectName(QStringLiteral("BomOpt"));
  setWindowTitle(tr("Select options for the B.O.M."));
  setAccessibleName(windowTitle());
  setFixedSize(kClientWidth, kClientHeight);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setAccessibleName(tr("Option pages"));
  PageControl1->setGeometry(16, 16, 705, 425);
  // All seven tabs on one row: the page control's text a little smaller than the dialog's.
  QFont pageFont = PageControl1->font();
  pageFont.setPixelSize(11);
  PageControl1->setFont(pageFont);
  PageControl1->tabBar()->setExpanding(false);

  QFont listFont(QStringLiteral("Arial"));
  listFont.setPixelSize(13);
  const auto& names = bom::optionListNames();
  const auto& texts = bom::optionRowTexts();
  // The index l ties together the caption, the default rows, the page and the entry of lists_.
  // Pages are named from 1, so l = 0 gives TabSheet1.
  for (int l = 0; l < bom::kOptionListCount; ++l) {
    const auto i = static_cast<std::size_t>(l);
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(l + 1));
    auto* list = new QListWidget(page);
    list->setObjectName(names[i].control);
    list->setAccessibleName(names[i].caption);
    list->setFrameShape(QFrame::NoFrame);
    list->setFont(listFont);
    // The list may measure one row for all, which holds because fillList() gives every item the
    // same height.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (l == 0)
      list->setGeometry(3, 32, 678, 329);
    else
      list->setGeometry(20, 32, 645, 329);
    fillList(list, texts[i]);
    lists_[i] = list;
    PageControl1->addTab(page, names[i].caption);
  }

  auto* specials = new QWidget(PageControl1);
  specials->setObjectName(QStringLiteral("TabSheet7"));
  buildSpecials(specials);
  PageControl1->addTab(specials, tr("Add Specials"));
  PageControl1->setCurrentIndex(0);

  QPushButton* back = button(this, "Back", tr("Back"), 16, 217);
  connect(back, &QPushButton::clicked, this, &QDialog::reject);
  QPushButton* resAll = button(this, "ResAll", tr("Reset All"), 264, 75);
  resAll->setToolTip(bom::kResetAllHint.toString());
  connect(resAll, &QPushButton::clicked, this, &TBomOpt::ResAllClick);
  QPushButton* ok = button(this, "OKBtn", tr("OK"), 368, 353);
  ok->setDefault(true);
  // button() switched this off. With OK the only default, Enter accepts the dialog even while Back
  // or Reset All has the focus.
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TBomOpt::buildSpecials(QWidget* page) {
  // The x values repeat those of the controls below, so a column moves only if both change. The
  // captions are just marked for translation here; tr() looks them up in the loop.
  const std::array<std::pair<const char*, int>, 5> headings = {{{QT_TR_NOOP("Select"), 20},
                                                                {QT_TR_NOOP("Number"), 75},
                                                                {QT_TR_NOOP("Article number"), 136},
                                                                {QT_TR_NOOP("description"), 286},
                                                                {QT_TR_NOOP("Price"), 552}}};
  int h = 1;
  for (const auto& [caption, x] : headings) {
    auto* label = new QLabel(tr(caption), page);
    label->setObjectName(QStringLiteral("Label%1").arg(h++));
    label->move(x, 29);
  }
  for (int r = 0; r < bom::kSpecialRowCount; ++r) {
    const int y = kSpecialRowY[static_cast<std::size_t>(r)];
    // Rows count from 0 in the arrays and from 1 in captions and object names: r = 9 becomes Nr10
    // at y 297.
    const QString n = QString::number(r + 1);
    SpecialControls& c = specials_[static_cast<std::size_t>(r)];
    c.selected = new QCheckBox(tr("Nr%1").arg(n), page);
    c.selected->setObjectName(QStringLiteral("SpNr") + n);
    c.selected->setAccessibleName(c.selected->text());
    c.selected->setGeometry(20, y, 49, kEditHeight);
    c.quantity = specialEdit(page, bom::specialcontrol::kQuantity.toString() + n,
                             tr("Number Nr%1").arg(n), 75, y, 46);
    c.articleNumber = specialEdit(page, bom::specialcontrol::kArticleNumber.toString() + n,
                                  tr("Article number Nr%1").arg(n), 136, y, 129);
    c.description = specialEdit(page, bom::specialcontrol::kDescription.toString() + n,
                                tr("description Nr%1").arg(n), 286, y, 251);
    c.price = specialEdit(page, bom::specialcontrol::kPrice.toString() + n, tr("Price Nr%1").arg(n),
                          552, y, 89);
  }
}

// Sets every row, ticked or not, since the dialog is reused and would otherwise keep ticks from
// its last showing. A list whose texts already match is not rebuilt and so keeps its current row
// and scroll position.
void TBomOpt::load(const bom::Selection& selection) {
  for (std::size_t l = 0; l < lists_.size(); ++l) {
    // The data file's own option lists replace the fixed rows the dialog was built with.
    if (!showsRows(lists_[l], selection.lists[l])) {
      QStringList texts;
      for (const bom::OptionRow& r : selection.lists[l]) texts << r.text;
      fillList(lists_[l], texts);
    }
    for (int row = 0; row < lists_[l]->count(); ++row) {
      const auto r = static_cast<std::size_t>(row);
      const bool ticked = r < selection.lists[l].size() && selection.lists[l][r].ticked;
      lists_[l]->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  for (std::size_t r = 0; r < specials_.size(); ++r) {
    const bom::SpecialRow& s = selection.specials[r];
    specials_[r].selected->setChecked(s.selected);
    specials_[r].quantity->setText(s.quantity);
    specials_[r].articleNumber->setText(s.articleNumber);
    specials_[r].description->setText(s.description);
    specials_[r].price->setText(s.price);
    for (QLineEdit* e : {specials_[r].quantity, specials_[r].articleNumber,
                         specials_[r].description, specials_[r].price})
      e->setCursorPosition(0);  // a long text shows its beginning
  }
}

// Writes only the ticks of the lists, leaving their texts alone, but replaces the special rows
// whole, with the text exactly as typed.
void TBomOpt::storeInto(bom::Selection& selection) const {
  for (std::size_t l = 0; l < lists_.size(); ++l)
    for (int row = 0; row < lists_[l]->count(); ++row) {
      const auto r = static_cast<std::size_t>(row);
      // The selection may hold fewer rows than the list shows: with 12 shown and 10 held, rows 10
      // and 11 are passed over.
      if (r < selection.lists[l].size())
        selection.lists[l][r].ticked = lists_[l]->item(row)->checkState() == Qt::Checked;
    }
  // The values are given by position and must follow the field order of the special row.
  for (std::size_t r = 0; r < specials_.size(); ++r)
    selection.specials[r] = {specials_[r].selected->isChecked(), specials_[r].quantity->text(),
                             specials_[r].articleNumber->text(), specials_[r].description->text(),
                             specials_[r].price->text()};
}

bool TBomOpt::edit(bom::Selection& selection) {
  load(selection);
  // Lets ResAllClick() reach the selection being edited; valid only while exec() runs, hence
  // cleared straight after.
  editing_ = &selection;
  const int result = exec();
  editing_ = nullptr;
  storeInto(selection);
  return result == QDialog::Accepted;
}

// Unticks every row of the six lists; the special rows stay as typed.
void TBomOpt::ResAllClick() {
  // Works on a copy, so the caller's selection stays untouched until the dialog closes. Outside
  // edit() there is none to copy and the defaults stand in.
  bom::Selection shown = editing_ ? *editing_ : bom::Selection::defaults();
  // Must come before the reset: without it, load() would put back the special rows as they were
  // when the dialog opened.
  storeInto(shown);
  shown.resetAll();
  load(shown);
  ui_.message(bom::kResetAllMessage.toString());
}

// Centres the dialog again at each show, since one object serves them all.
void TBomOpt::showEvent(QShowEvent* event) {
  screencentre::centre(this);
  QDialog::showEvent(event);
}
