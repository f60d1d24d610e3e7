#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "bom/ordercompare.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class StationDocument;

// The window of File > "Compare with a saved configuration...": a saved configuration against
// the current station or against another slot, listed per article with what the second adds
// and removes and the difference of the list price, and a button that exports the difference
// as an order list. It shows what the station document compares; it changes nothing.
class TCompare : public QDialog {
  Q_OBJECT

 public:
  explicit TCompare(StationDocument& doc, QWidget* parent = nullptr);

  // Fills the choices from the slots as they are now and shows the window modally.
  void showComparison();
  const bom::OrderComparison& comparison() const { return comparison_; }

 private:
  void fillChoices();
  void compareChosen();
  void exportDifference();

  StationDocument& doc_;
  std::vector<qint64> slotIds_;
  bom::OrderComparison comparison_;

  QComboBox* Before = nullptr;
  QComboBox* After = nullptr;
  QTreeWidget* Changes = nullptr;
  QLabel* Summary = nullptr;
  QPushButton* ExportDifference = nullptr;
  QPushButton* CloseButton = nullptr;
};
