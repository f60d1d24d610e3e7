#pragma once

#include <QDialog>
#include <array>

#include "bom/optionlists.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class UserInterface;
namespace bom {
struct Selection;
}

// The BOM options dialog: six check lists of accessory articles and the "Add Specials" page
// of ten free rows. It shows the selection it is given and writes back what the user changed,
// whichever button closes it; the page chosen last stays the page shown next time. Created
// once at start, it lives until exit.
class TBomOpt : public QDialog {
  Q_OBJECT

 public:
  explicit TBomOpt(UserInterface& ui, QWidget* parent = nullptr);

  // Shows the dialog modally over the selection; true for "OK", false for "Back".
  bool edit(bom::Selection& selection);

  // The controls shown now and what they hold, for the window's own use and for tests.
  void load(const bom::Selection& selection);
  void storeInto(bom::Selection& selection) const;

 public Q_SLOTS:
  void ResAllClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct SpecialControls {
    QCheckBox* selected = nullptr;
    QLineEdit* quantity = nullptr;
    QLineEdit* articleNumber = nullptr;
    QLineEdit* description = nullptr;
    QLineEdit* price = nullptr;
  };
  void buildSpecials(QWidget* page);

  UserInterface& ui_;
  QTabWidget* PageControl1 = nullptr;
  std::array<QListWidget*, bom::kOptionListCount> lists_{};
  std::array<SpecialControls, bom::kSpecialRowCount> specials_{};
  bom::Selection* editing_ = nullptr;
};
