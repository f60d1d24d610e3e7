/*
 * Builds the grid of channel count fields and the buttons of the dialogs that use it. The fields
 * are made from wizards::countFields(), and the same order serves edits_, counts() and the
 * keyboard order. CountSpinEdit lets the user type numbers outside the range and corrects them
 * only when the text is turned into a value.
 */
#include "app/countedits.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/dialogframe.h"
#include "base/numbertext.h"

namespace {

constexpr int kColumnWidth = 130;
constexpr int kRowHeight = 84;
constexpr int kEditWidth = 110;
constexpr int kEditHeight = 24;
constexpr int kLabelHeight = 18;

bool noNumber(const QString& text) {
  const QString t = text.trimmed();
  return t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+");
}

}  // namespace

CountSpinEdit::CountSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(wizards::kMinCount, wizards::kMaxCount);
  setValue(0);
  setAccelerated(true);
}

// Invalid would make the spin box refuse the keystroke, so an emptied field or a lone sign must
// pass, and so must a number above the maximum.
QValidator::State CountSpinEdit::validate(QString& input, int&) const {
  if (noNumber(input)) return QValidator::Acceptable;
  return numbertext::readWholeNumber(input) ? QValidator::Acceptable : QValidator::Invalid;
}

int CountSpinEdit::valueFromText(const QString& text) const {
  if (noNumber(text)) return 0;
  const auto v = numbertext::readWholeNumber(text);
  if (!v) return 0;
  // Clamps in 64 bits before narrowing, so a huge number becomes the maximum instead of wrapping;
  // 999 becomes 350.
  return static_cast<int>(std::clamp<qint64>(*v, minimum(), maximum()));
}

ChannelCountEdits::ChannelCountEdits(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ChannelCounts"));
  std::size_t i = 0;
  for (const wizards::CountField& f : wizards::countFields()) {
    // Columns and rows count from 1: column 3, row 2 lies at x = 260, y = 84.
    const int x = (f.column - 1) * kColumnWidth;
    const int y = (f.row - 1) * kRowHeight;
    const QString label = QCoreApplication::translate("wizards", f.label);
    auto* caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("Label_") + QLatin1String(f.name));
    caption->setAccessibleName(label);
    caption->setGeometry(x, y, kColumnWidth - 8, kLabelHeight);
    auto* edit = new CountSpinEdit(this);
    edit->setObjectName(QLatin1String(f.name));
    edit->setAccessibleName(label);
    edit->setGeometry(x, y + kLabelHeight + 2, kEditWidth, kEditHeight);
    caption->setBuddy(edit);
    edits_[i++] = edit;
  }
  // The height ends at the lower edge of the third row's edits: 2 * 84 + 18 + 2 + 24 = 212.
  setFixedSize(4 * kColumnWidth, 2 * kRowHeight + kLabelHeight + 2 + kEditHeight);
}

// Pairs the fields with edits_ by index, so it must walk countFields() in the same order as the
// constructor.
wizards::ChannelCounts ChannelCountEdits::counts() const {
  wizards::ChannelCounts counts;
  std::size_t i = 0;
  for (const wizards::CountField& f : wizards::countFields())
    counts.*f.count = edits_[i++]->value();
  return counts;
}

void ChannelCountEdits::interpretTexts() {
  for (CountSpinEdit* edit : edits_) edit->interpretText();
}

QPushButton* addCountDialogButtons(QDialog* dialog, const ChannelCountEdits* counts,
                                   const QString& okCaption) {
  QPushButton* ok = dialogframe::button(dialog, "OKBtn", okCaption, QRect(241, 442, 220, 32));
  QPushButton* cancel =
      dialogframe::button(dialog, "CancelBtn", QCoreApplication::translate("CountDialog", "Cancel"),
                          QRect(469, 442, 92, 32));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

  QWidget* previous = nullptr;
  // Each setTabOrder call puts its second widget right after its first, so the chain is linked
  // from front to back.
  for (QWidget* w : counts->edits()) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  QWidget::setTabOrder(previous, ok);
  QWidget::setTabOrder(ok, cancel);
  return cancel;
}
