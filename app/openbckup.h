#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;

// The open dialog OpenBckUp: the drop-down list OpenBackUp of the slot names. Created once at
// start; Open fills the list anew at every opening.
class TOpenBckUp : public QDialog {
  Q_OBJECT

 public:
  explicit TOpenBckUp(QWidget* parent = nullptr);

  // Open's opening: the list emptied and filled with the names, none chosen, then shown
  // modally. Answers the position of the chosen item (-1 for none) on "Load configuration",
  // nothing on "Cancel", Escape or the close button.
  std::optional<int> choose(const QStringList& slotNames);

  QComboBox* openBackUp() const { return openBackUp_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* openBackUp_ = nullptr;
};
