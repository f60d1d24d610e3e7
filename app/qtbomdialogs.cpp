// The print dialog of the report, over the window as the message boxes are.
#include <QCoreApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include "app/qtuserinterface.h"
#include "base/commanderror.h"
#include "bom/reportpainter.h"
#include "picture/logos.h"

bool QtUserInterface::printReport(const ReportJob& layout) {
  // The printer is declared before the dialog because the dialog keeps a pointer to it and writes
  // the user's settings into it.
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parentForBox());
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!bom::printReportOn(printer, layout, {logos::firmLogo(), logos::makerLogo()}))
    throw CommandError(
        QCoreApplication::translate("QtUserInterface", "The printer could not begin the report."));
  // An output file name is set when printing goes to a file, so the status line names that file
  // instead of a printer.
  if (!printer.outputFileName().isEmpty())
    showStatus(QCoreApplication::translate("QtUserInterface", "Report written to %1")
                   .arg(QDir::toNativeSeparators(printer.outputFileName())));
  else
    showStatus(QCoreApplication::translate("QtUserInterface", "Report sent to the printer %1")
                   .arg(printer.printerName()));
  return true;
}
