// The dialogs of the bill of material and the report, and the print dialog, as the window's
// own message boxes show them.
#include <QPrintDialog>
#include <QPrinter>

#include "app/bomopt.h"
#include "app/prjinfo.h"
#include "app/qtuserinterface.h"
#include "base/commanderror.h"
#include "bom/reportpainter.h"

void QtUserInterface::setReportWindows(TBomOpt* bomOpt, TPrjInfo* prjInfo, QImage firmLogo,
                                       QImage makerLogo) {
  bomOpt_ = bomOpt;
  prjInfo_ = prjInfo;
  firmLogo_ = std::move(firmLogo);
  makerLogo_ = std::move(makerLogo);
}

bool QtUserInterface::bomOptions(bom::Selection& selection) {
  return bomOpt_ && bomOpt_->edit(selection);
}

void QtUserInterface::projectInformation(bom::ProjectInfo& project) {
  if (prjInfo_) prjInfo_->edit(project);
}

bool QtUserInterface::printReport(const ReportJob& layout) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parentForBox());
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!bom::printReportOn(printer, layout, {firmLogo_, makerLogo_}))
    throw CommandError(QStringLiteral("The printer could not begin the report."));
  return true;
}
