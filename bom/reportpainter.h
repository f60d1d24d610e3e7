#pragma once

#include <QFont>
#include <QImage>
#include <functional>

#include "bom/reportlayout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The report painted: on the printer of the print dialog, or into a PDF file.
namespace bom {

// Paints the report's layout: every picture stretched into its rectangle, every rule with the
// default pen and every text with its top-left corner at its point, in the report's face at its
// point size and colour. Nothing else.
struct ReportLogos {
  QImage firm;   // ProgramIcon of the about box
  QImage maker;  // IconKest of the about box
};

// The program's two logos, as the report prints them.
ReportLogos programLogos();

// The report's face: Liberation Sans, whose widths are those of the face the layout was made
// for, at a point size.
QFont reportFont(int pointSize);
// The width of a text in the report's face on that device, in its pixels.
double reportTextWidth(const QString& text, int pointSize, const QPaintDevice& device);

// The items of one page of the layout, the first page 0.
void paintReport(QPainter& painter, const ReportLayout& layout, const ReportLogos& logos,
                 int page = 0);

// The report on a printer or a PDF file, page after page, in portrait whatever was chosen
// before: the layout is asked for the device's printable width in device pixels and given the
// width of a text in the report's face there. False when the device cannot begin or a page
// cannot follow.
bool printReportOn(QPagedPaintDevice& device,
                   const std::function<ReportLayout(int, const TextWidth&)>& layout,
                   const ReportLogos& logos = programLogos());

}  // namespace bom
