/*
 * Builds a fixed-size dialog with controls placed by hand and runs it modally. Check boxes and
 * name boxes sit in two parallel arrays, where index i belongs to slot number i + 1. choose()
 * loads the stored names, runs the dialog and reads both arrays back. Nothing is cleared between
 * runs, so cancelled ticks and edits are still there next time unless a stored name replaces them.
 */
#include "app/savebckup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/dialogframe.h"
#include "app/screencentre.h"

namespace {

constexpr int kClientWidth = 562;
constexpr int kClientHeight = 439;
constexpr int kFirstRowY = 66;
constexpr int kRowPitch = 30;

}  // namespace

TSaveBckUp::TSaveBckUp(QWidget* parent) : QDialog(parent, dialogframe::kFixedDialog) {
  setObjectName(QStringLiteral("SaveBckUp"));
  setWindowTitle(tr("Save the active configuration to a backup location..."));
  setAccessibleName(windowTitle());
  setFixedSize(kClientWidth, kClientHeight);
  QFont tahoma = font();
  tahoma.setFamilies({QStringLiteral("Tahoma")});
  tahoma.setStyleHint(QFont::SansSerif);
  setFont(tahoma);

  dialogframe::label(this, "Label1",
                     tr("Select the ID in which you want to save and give it a name."),
                     QRect(24, 12, 514, 20));
  dialogframe::label(this, "Label2", tr("Number"), QRect(24, 40, 80, 18));
  dialogframe::label(this, "Label3", tr("Name"), QRect(112, 40, 80, 18));

  // With ten slots the last row starts at 66 + 9 * 30 = 336 and ends above the buttons at 384.
  for (int i = 0; i < configs::kSlotCount; ++i) {
    const int nr = i + 1;
    const int y = kFirstRowY + i * kRowPitch;
    auto* box = new QCheckBox(tr("ID%1").arg(nr), this);
    box->setObjectName(QStringLiteral("ID%1").arg(nr));
    box->setAccessibleName(box->text());
    box->setGeometry(24, y, 80, 22);
    auto* edit = new QLineEdit(configs::defaultName(nr), this);
    edit->setObjectName(QStringLiteral("Naam%1").arg(nr));
    edit->setAccessibleName(tr("Name ID%1").arg(nr));
    edit->setMaxLength(configs::kNameLength);
    // Once an edit has brought a long stored name within the limit, the limit holds again.
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
      // textEdited comes from the user's editing, not from setText(), so loading a long name
      // leaves its raised limit alone. The length is tested first because setMaxLength() cuts text
      // that is too long.
      if (text.size() <= configs::kNameLength) edit->setMaxLength(configs::kNameLength);
    });
    edit->setGeometry(112, y, 426, 22);
    ids_[static_cast<std::size_t>(i)] = box;
    names_[static_cast<std::size_t>(i)] = edit;
  }

  // Neither button is the default: Enter in a name box closes nothing.
  QPushButton* cancel =
      dialogframe::button(this, "CancelBtn", tr("Cancel"), QRect(24, 384, 160, 32));
  QPushButton* save =
      dialogframe::button(this, "OKBtn", tr("Save the configuration."), QRect(378, 384, 160, 32));
  cancel->setAutoDefault(false);
  save->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  dialogframe::enterPressesFocusedButton(this);
}

std::optional<configs::SaveChoice> TSaveBckUp::choose(const configs::SlotNames& storedNames) {
  // The limit is for typing: a longer stored name is shown whole and typing cannot lengthen it.
  for (std::size_t i = 0; i < storedNames.size(); ++i)
    if (storedNames[i]) {
      // The limit must be raised before setText(), which would cut the name. A name three
      // characters too long raises it by three; a short one restores the normal limit.
      names_[i]->setMaxLength(std::max<int>(configs::kNameLength, storedNames[i]->size()));
      names_[i]->setText(*storedNames[i]);
    }
  if (exec() != QDialog::Accepted) return std::nullopt;
  configs::SaveChoice choice;
  // Names are returned for unticked slots too.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    choice.ticked[i] = ids_[i]->isChecked();
    choice.names[i] = names_[i]->text();
  }
  return choice;
}

void TSaveBckUp::showEvent(QShowEvent* event) {
  // Runs at each showing, so a place the user dragged the dialog to is not kept.
  screencentre::centre(this);
  QDialog::showEvent(event);
}
