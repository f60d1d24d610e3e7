/*
 * Builds a fixed-size modal dialog once and reuses it for every question about which slot to load.
 * Each call of choose refills the list, runs the dialog and turns its result into a position, so
 * nothing chosen earlier carries over.
 */
#include "app/openbckup.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/dialogframe.h"
#include "app/screencentre.h"

namespace {

constexpr int kClientWidth = 539;
constexpr int kClientHeight = 231;

}  // namespace

TOpenBckUp::TOpenBckUp(QWidget* parent) : QDialog(parent, dialogframe::kFixedDialog) {
  setObjectName(QStringLiteral("OpenBckUp"));
  setWindowTitle(tr("Open a backup configuration...."));
  setAccessibleName(windowTitle());
  setFixedSize(kClientWidth, kClientHeight);

  QLabel* line =
      dialogframe::label(this, "Label1", tr("Select the configuration that you want to load."),
                         QRect(25, 24, 489, 20));
  openBackUp_ = new QComboBox(this);
  openBackUp_->setObjectName(QStringLiteral("OpenBackUp"));
  openBackUp_->setAccessibleName(line->text());
  openBackUp_->setGeometry(25, 56, 489, 26);
  openBackUp_->setMaxVisibleItems(10);
  line->setBuddy(openBackUp_);

  QPushButton* cancel =
      dialogframe::button(this, "CancelBtn", tr("Cancel"), QRect(25, 170, 160, 32));
  QPushButton* load =
      dialogframe::button(this, "OKBtn", tr("Load configuration"), QRect(354, 170, 160, 32));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
  // one that does not have the focus.
  cancel->setAutoDefault(false);
  load->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(load, &QPushButton::clicked, this, &QDialog::accept);
  dialogframe::enterPressesFocusedButton(this);
}

std::optional<int> TOpenBckUp::choose(const QStringList& slotNames) {
  openBackUp_->clear();
  openBackUp_->addItems(slotNames);
  // Filling an empty combo box selects its first item; resetting to -1 makes the user pick a slot.
  openBackUp_->setCurrentIndex(-1);
  openBackUp_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  // This is -1 when the dialog was accepted without a choice, so callers must check the value as
  // well as the optional.
  return openBackUp_->currentIndex();
}

void TOpenBckUp::showEvent(QShowEvent* event) {
  screencentre::centre(this);
  QDialog::showEvent(event);
}
