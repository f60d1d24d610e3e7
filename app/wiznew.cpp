/*
 * Builds the new-system wizard and turns its input into a Choice. Each network's radio button has
 * its index in networkItems() as its group id, and that id is cast to and from wizards::Network,
 * so the item order and the enum values must agree. Each show passes through FormActivate, which
 * resets the network but not the counts; done() has the counts interpreted before exec() returns
 * to choose().
 */
#include "app/wiznew.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/countedits.h"
#include "app/dialogframe.h"
#include "app/screencentre.h"
#include "wizards/network.h"

namespace {

constexpr int kClientWidth = 569;
constexpr int kClientHeight = 489;
constexpr int kNetworkColumns = 3;

}  // namespace

TWizNew::TWizNew(QWidget* parent) : QDialog(parent, dialogframe::kFixedDialog) {
  setObjectName(QStringLiteral("WizNew"));
  setWindowTitle(tr("Wizard new Remote I/O sytem"));
  setAccessibleName(windowTitle());
  setFixedSize(kClientWidth, kClientHeight);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Panel1"));
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Sunken);
  frame->setGeometry(8, 8, kClientWidth - 16, 420);

  QLabel* heading = dialogframe::label(
      frame, "Label1", tr("What do you need in your application ?"), QRect(16, 12, 520, 26));
  QFont headingFont = heading->font();
  headingFont.setPixelSize(16);
  headingFont.setBold(true);
  heading->setFont(headingFont);

  // The items fill the columns from the top, two to a column.
  networkBox_ = new QGroupBox(tr("Network"), frame);
  networkBox_->setObjectName(QStringLiteral("Network"));
  networkBox_->setAccessibleName(networkBox_->title());
  networkBox_->setGeometry(16, 48, 521, 86);
  network_ = new QButtonGroup(this);
  network_->setObjectName(QStringLiteral("NetworkButtons"));
  const QStringList items = wizards::networkItems();
  // Rounded up, so that no item falls outside the columns: six items give (6 + 2) / 3 = 2 to a
  // column, seven would give 3.
  const int perColumn = (static_cast<int>(items.size()) + kNetworkColumns - 1) / kNetworkColumns;
  const int columnWidth = (networkBox_->width() - 16) / kNetworkColumns;
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], networkBox_);
    radio->setObjectName(QStringLiteral("Network%1").arg(i));
    radio->setAccessibleName(items[i]);
    // Item 3, with two to a column and a column width of (521 - 16) / 3 = 168, lands in column 1,
    // row 1: x 176, y 50.
    radio->setGeometry(8 + (i / perColumn) * columnWidth, 24 + (i % perColumn) * 26,
                       columnWidth - 8, 22);
    network_->addButton(radio, i);
    // Takes the button out of the Tab order until it is checked.
    radio->setFocusPolicy(Qt::ClickFocus);
  }
  // The group is one stop of the keyboard order, at its chosen item; the arrow keys move the
  // choice within it.
  connect(network_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    network_->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  });

  counts_ = new ChannelCountEdits(frame);
  counts_->move(16, 156);

  // The keyboard order: the counts row by row, OK, Cancel, the network.
  QWidget* previous = addCountDialogButtons(this, counts_, tr("Create a new remote I/O system"));
  // All the buttons are chained, not just the checked one, so the group keeps its place in the
  // order whichever is chosen later.
  for (QAbstractButton* radio : network_->buttons()) {
    setTabOrder(previous, radio);
    previous = radio;
  }
}

void TWizNew::FormActivate() {
  network_->button(static_cast<int>(wizards::Network::Profinet))->setChecked(true);
  counts_->first()->setFocus();
  // With the old count selected, typing replaces it instead of adding digits to it.
  counts_->first()->selectAll();
}

std::optional<TWizNew::Choice> TWizNew::choose() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  Choice choice;
  // checkedId() is -1 when no button is checked; that becomes item 0 here.
  choice.network = static_cast<wizards::Network>(std::max(0, network_->checkedId()));
  choice.counts = counts_->counts();
  return choice;
}

void TWizNew::done(int result) {
  if (result == QDialog::Accepted) counts_->interpretTexts();
  QDialog::done(result);
}

void TWizNew::showEvent(QShowEvent* event) {
  screencentre::centre(this);
  QDialog::showEvent(event);
  FormActivate();
}
