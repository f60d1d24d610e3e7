#pragma once

#include <QImage>
#include <functional>

class QPagedPaintDevice;
class QPainter;
namespace bom {
struct ReportLayout;
}

namespace bom {

// Paints the report's layout: every picture stretched into its rectangle, every rule with the
// default pen and every text with its top-left corner at its point, in the application's
// default face at its point size and colour. Nothing else.
struct ReportLogos {
  QImage firm;   // ProgramIcon of the about box
  QImage maker;  // IconKest of the about box
};
void paintReport(QPainter& painter, const ReportLayout& page, const ReportLogos& logos);

// The program's two logos, as the report prints them.
ReportLogos programLogos();

// One page on a printer or a PDF file, in portrait whatever was chosen before: the layout is
// asked for the device's printable width in device pixels. False when the device cannot begin.
bool printReportOn(QPagedPaintDevice& device, const std::function<ReportLayout(int)>& layout,
                   const ReportLogos& logos = programLogos());

}  // namespace bom
