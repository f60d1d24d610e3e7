#pragma once

#include <QDialog>

class QLineEdit;
namespace bom {
struct ProjectInfo;
}

// The project information dialog: project name, customer and author of the printed report,
// at most 50 characters each. "OK" and "Cancel" both just close it; the texts keep what was
// typed. Created once at start, it lives until exit.
class TPrjInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TPrjInfo(QWidget* parent = nullptr);

  // Shows the dialog modally over the texts and writes back what they hold when it closes.
  void edit(bom::ProjectInfo& project);
  void load(const bom::ProjectInfo& project);
  void storeInto(bom::ProjectInfo& project) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* PrjNaam = nullptr;
  QLineEdit* PrjKlant = nullptr;
  QLineEdit* PrjAuteur = nullptr;
};
