#pragma once

#include <QImage>
#include <functional>

class QPainter;
class QPrinter;
namespace bom {
struct ReportLayout;
}

// Paints the report's layout: every picture stretched into its rectangle, every rule with the
// default pen and every text with its top-left corner at its point, in the application's
// default face at its point size and colour. Nothing else.
struct ReportLogos {
  QImage firm;   // ProgramIcon of the about box
  QImage maker;  // IconKest of the about box
};
void paintReport(QPainter& painter, const bom::ReportLayout& page, const ReportLogos& logos);

// One page on the printer, in portrait whatever was chosen before: the layout is asked for the
// printer's printable width in device pixels. False when the printer cannot begin.
bool printReportOn(QPrinter& printer, const std::function<bom::ReportLayout(int)>& layout,
                   const ReportLogos& logos);
