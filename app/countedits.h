#pragma once

#include <QSpinBox>
#include <QWidget>
#include <array>

#include "wizards/channelcounts.h"

class QDialog;
class QLabel;
class QPushButton;

// A spin edit for a channel count, 0 to 350. Any whole number may be typed; when the text is
// taken (Enter, leaving the field, the dialog's OK) a number outside the range is brought into
// it, and a text that is no number, the empty one included, counts as 0.
class CountSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit CountSpinEdit(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  int valueFromText(const QString& text) const override;
};

// The nine labelled spin edits of the wizard and of the bulk add dialog, DI_U to AO_UPN, each
// with its label above it, in a grid of three rows of up to four. Their values stay as the user
// left them for as long as the dialog lives.
class ChannelCountEdits : public QWidget {
  Q_OBJECT

 public:
  explicit ChannelCountEdits(QWidget* parent = nullptr);

  wizards::ChannelCounts counts() const;
  // In the keyboard order: row 1, row 2, row 3, each from the left.
  const std::array<CountSpinEdit*, 9>& edits() const { return edits_; }
  CountSpinEdit* first() const { return edits_.front(); }
  // Takes a text still being typed into the focused spin edit.
  void interpretTexts();

 private:
  std::array<CountSpinEdit*, 9> edits_{};
};

// The buttons of the wizard and of the bulk add dialog at their places: OKBtn with the given
// caption, the default, accepting; CancelBtn rejecting. The keyboard order runs from the counts
// through OK to Cancel. Answers the Cancel button, after which the wizard puts its network.
QPushButton* addCountDialogButtons(QDialog* dialog, const ChannelCountEdits* counts,
                                   const QString& okCaption);
