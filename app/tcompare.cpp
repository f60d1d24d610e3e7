/*
 * Compares the articles of a saved configuration with those of the current station or of another
 * slot and lists the differences. fillChoices() loads the slot names into the two boxes and their
 * ids into slotIds_. compareChosen() turns the chosen positions into ids, keeps the result in
 * comparison_ and rebuilds the list, the summary and the state of the export button from it.
 * exportDifference() uses that stored result, so the choices must be filled first and compared
 * next.
 */
#include "app/tcompare.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/savefilename.h"
#include "app/screencentre.h"
#include "configs/backup.h"
#include "document/stationdocument.h"

namespace {

// The columns of the list.
enum Column { Article, Description, BeforeCount, AfterCount, Added, Removed, PriceChange };

// A price with at least two decimals and every one it has (up to four), in the locale's
// decimal separator: "€ 10.00", "€ −0.0125".
QString euro(Amount a) {
  const QLocale locale = QLocale::system();
  QString text = a.toString(locale);
  const qsizetype point = text.indexOf(locale.decimalPoint());
  // "12.5" has its point at 2, so 4 - 2 - 1 = 1 decimal and one zero is added: "12.50". "10" has
  // no point, gets one below and then two zeros: "10.00".
  const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
  if (point < 0) text += locale.decimalPoint();
  for (qsizetype d = decimals; d < 2; ++d) text += u'0';
  // Done before the euro sign is put in front, while a minus is still the first character.
  if (text.startsWith(u'-')) text.replace(0, 1, QChar(0x2212));
  return QStringLiteral("\u20AC ") + text;
}

// Zero gives an empty cell, so that the articles really added or removed stand out.
QString countText(qint64 n) {
  return n == 0 ? QString() : QString::number(n);
}

}  // namespace

// The boxes stay empty here; showComparison() fills them each time the window is shown.
TCompare::TCompare(StationDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("Compare"));
  setWindowTitle(tr("Compare configurations"));
  resize(860, 480);
  screencentre::centreWhenShown(this);

  auto* layout = new QVBoxLayout(this);
  auto* choices = new QGridLayout;
  auto* beforeLabel = new QLabel(tr("Saved configuration:"), this);
  Before = new QComboBox(this);
  Before->setObjectName(QStringLiteral("Before"));
  Before->setAccessibleName(tr("Saved configuration"));
  beforeLabel->setBuddy(Before);
  auto* afterLabel = new QLabel(tr("compared with:"), this);
  After = new QComboBox(this);
  After->setObjectName(QStringLiteral("After"));
  After->setAccessibleName(tr("Compared with"));
  afterLabel->setBuddy(After);
  choices->addWidget(beforeLabel, 0, 0);
  choices->addWidget(Before, 0, 1);
  choices->addWidget(afterLabel, 1, 0);
  choices->addWidget(After, 1, 1);
  choices->setColumnStretch(1, 1);
  layout->addLayout(choices);

  Changes = new QTreeWidget(this);
  Changes->setObjectName(QStringLiteral("Changes"));
  Changes->setAccessibleName(tr("Articles compared"));
  Changes->setRootIsDecorated(false);
  Changes->setUniformRowHeights(true);
  Changes->setHeaderLabels({tr("Article"), tr("Description"), tr("Before"), tr("After"),
                            tr("Added"), tr("Removed"), tr("Price difference")});
  Changes->header()->setStretchLastSection(false);
  Changes->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Must follow the call for all sections, which would otherwise set this column back to its
  // contents' width. Description takes the spare width in place of the last column.
  Changes->header()->setSectionResizeMode(Description, QHeaderView::Stretch);
  layout->addWidget(Changes, 1);

  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("Summary"));
  QFont bold = Summary->font();
  bold.setBold(true);
  Summary->setFont(bold);
  layout->addWidget(Summary);

  auto* buttons = new QDialogButtonBox(this);
  // The action role neither accepts nor rejects the dialog, so the window stays open after an
  // export.
  ExportDifference =
      buttons->addButton(tr("Export the difference..."), QDialogButtonBox::ActionRole);
  ExportDifference->setObjectName(QStringLiteral("ExportDifference"));
  CloseButton = buttons->addButton(QDialogButtonBox::Close);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  layout->addWidget(buttons);

  connect(Before, &QComboBox::currentIndexChanged, this, &TCompare::compareChosen);
  connect(After, &QComboBox::currentIndexChanged, this, &TCompare::compareChosen);
  connect(ExportDifference, &QPushButton::clicked, this, &TCompare::exportDifference);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TCompare::showComparison() {
  fillChoices();
  // Called directly, because fillChoices() blocks the signals that would start a comparison.
  compareChosen();
  exec();
}

// The slots by their names, in table order; the second choice also offers the current station,
// first. What was chosen before stays chosen where it still exists.
void TCompare::fillChoices() {
  // Read before clear(), which sets the index to -1. Positions are remembered, not slot ids.
  const int before = Before->currentIndex();
  const int after = After->currentIndex();
  // Clearing and filling change the current index; unblocked, that would run comparisons while the
  // boxes and slotIds_ do not yet match.
  const QSignalBlocker quietBefore(Before);
  const QSignalBlocker quietAfter(After);
  Before->clear();
  After->clear();
  const configs::OpenItems items = doc_.openItems();
  slotIds_ = items.ids;
  // This extra entry shifts the second box by one: its position 2 is slotIds_[1], while position 1
  // of the first box is that same slot.
  After->addItem(tr("Current station"));
  for (qsizetype i = 0; i < items.names.size(); ++i) {
    const QString text =
        tr("%1 (slot %2)").arg(items.names[i]).arg(items.ids[static_cast<std::size_t>(i)]);
    Before->addItem(text);
    After->addItem(text);
  }
  // With position 3 remembered and two slots left, the first is chosen. Without slots the box is
  // empty and its index stays -1, which compareChosen() takes as nothing to compare.
  Before->setCurrentIndex(before >= 0 && before < Before->count() ? before : 0);
  After->setCurrentIndex(after >= 0 && after < After->count() ? after : 0);
}

void TCompare::compareChosen() {
  // Emptied first, so that a comparison that does not come about leaves no old result to show or
  // export.
  comparison_ = bom::OrderComparison();
  Changes->clear();
  const int before = Before->currentIndex();
  const int after = After->currentIndex();
  bool compared = false;
  if (before >= 0 && after >= 0) {
    const std::optional<qint64> afterSlot =
        after == 0 ? std::nullopt
                   : std::optional<qint64>(slotIds_[static_cast<std::size_t>(after - 1)]);
    doc_.runCommand([&] {
      comparison_ =
          doc_.compareConfigurations(slotIds_[static_cast<std::size_t>(before)], afterSlot);
      // Reached only when the comparison returned; if it throws, the flag stays false.
      compared = true;
    });
  }
  for (const bom::OrderChange& c : comparison_.articles) {
    // The tree given as parent appends the item and owns it; clear() above deletes the items of
    // the last run.
    auto* item = new QTreeWidgetItem(Changes);
    item->setText(Article, c.article.type.isEmpty() ? c.article.articleNumber : c.article.type);
    item->setText(Description, c.article.description);
    item->setText(BeforeCount, QString::number(c.before));
    item->setText(AfterCount, QString::number(c.after));
    item->setText(Added, countText(c.added()));
    item->setText(Removed, countText(c.removed()));
    item->setText(PriceChange, c.change() == 0 ? QString() : euro(c.priceChange()));
    for (int col : {BeforeCount, AfterCount, Added, Removed, PriceChange})
      item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    if (c.added() > 0) item->setForeground(Added, QColor(0x10, 0x70, 0x20));
    if (c.removed() > 0) item->setForeground(Removed, QColor(0xb0, 0x20, 0x20));
    // Unchanged articles stay in the list but are greyed over the whole row, in the palette's own
    // colour for disabled text.
    if (c.change() == 0)
      for (int col = Article; col <= PriceChange; ++col)
        item->setForeground(col, palette().color(QPalette::Disabled, QPalette::Text));
  }
  // Tested before identical(), so that an empty result is not reported as two equal
  // configurations.
  if (!compared)
    Summary->setText(tr("No comparison."));
  else if (comparison_.identical())
    Summary->setText(tr("The two configurations hold the same articles."));
  else
    Summary->setText(tr("Price difference: %1").arg(euro(comparison_.priceChange())));
  ExportDifference->setEnabled(compared && !comparison_.identical());
}

// Over this window; the same configurations are said before the file dialog opens.
void TCompare::exportDifference() {
  if (!doc_.differencePossible(comparison_)) return;
  // A cancelled dialog gives no path, and nothing is exported.
  if (const auto path = askSaveFileName(this, tr("Export the difference as an order list"),
                                        doc_.proposedOrderFile(), orderListFilter()))
    doc_.exportOrderDifference(comparison_, *path);
}
