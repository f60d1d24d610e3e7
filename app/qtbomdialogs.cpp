// The print dialog of the report, over the window as the message boxes are.
#include <QPrintDialog>
#include <QPrinter>

#include "app/qtuserinterface.h"
#include "base/commanderror.h"
#include "bom/reportpainter.h"
#include "picture/logos.h"

bool QtUserInterface::printReport(const ReportJob& layout) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parentForBox());
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!bom::printReportOn(printer, layout, {logos::firmLogo(), logos::makerLogo()}))
    throw CommandError(QStringLiteral("The printer could not begin the report."));
  return true;
}
