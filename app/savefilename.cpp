/*
 * Wraps Qt's save dialog so that a cancel, which Qt reports as an empty string, becomes an empty
 * optional, and supplies the order list's file types.
 */
#include "app/savefilename.h"

#include <QCoreApplication>
#include <QFileDialog>

std::optional<QString> askSaveFileName(QWidget* over, const QString& caption,
                                       const QString& proposed, const QString& filter) {
  const QString chosen = QFileDialog::getSaveFileName(over, caption, proposed, filter);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

QString orderListFilter() {
  return QCoreApplication::translate("TTavrix",
                                     "Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv)");
}
