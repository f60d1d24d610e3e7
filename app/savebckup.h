#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "configs/backup.h"

class QCheckBox;
class QLineEdit;

// The save dialog SaveBckUp: ten rows of a check box "ID1" to "ID10" and a name box Naam1 to
// Naam10, holding "RIO system 1" to "RIO system 10" at start. Created once at start; the ticks
// and the names stay as the user left them, except the names that Save puts in from the table.
class TSaveBckUp : public QDialog {
  Q_OBJECT

 public:
  explicit TSaveBckUp(QWidget* parent = nullptr);

  // Save's opening: each name box whose slot has a stored name shows it, then the dialog is
  // shown modally. Answers the ticks and the names on "Save the configuration.", nothing on
  // "Cancel", Escape or the close button.
  std::optional<configs::SaveChoice> choose(const configs::SlotNames& storedNames);

  QCheckBox* id(int nr) const { return ids_.at(static_cast<std::size_t>(nr - 1)); }
  QLineEdit* naam(int nr) const { return names_.at(static_cast<std::size_t>(nr - 1)); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QCheckBox*, configs::kSlotCount> ids_{};
  std::array<QLineEdit*, configs::kSlotCount> names_{};
};
