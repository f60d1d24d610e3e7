/*
 * Paints a finished report layout page by page and drives the printer for it. printReportOn opens
 * the painter, asks the caller's layout function for the report in the printer's own pixels, then
 * calls paintReport once per page. Measuring and painting both take their font from reportFont, so
 * a change of face or hinting there reaches the layout and the print alike.
 */
#include "app/reportprinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "bom/reportlayout.h"

QFont reportFont(int pointSize) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(pointSize);
  // Printed widths as the face designs them, so that measuring and painting agree.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double reportTextWidth(const QString& text, int pointSize, const QPaintDevice& device) {
  // QFontMetricsF takes the device only for its resolution.
  return QFontMetricsF(reportFont(pointSize), const_cast<QPaintDevice*>(&device))
      .horizontalAdvance(text);
}

void paintReport(QPainter& painter, const bom::ReportLayout& layout, const ReportLogos& logos,
                 int page) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const bom::ReportImage& image : layout.images) {
    if (image.page != page) continue;
    const QImage* picture = &layout.stationPicture;
    if (image.picture == bom::ReportPicture::FirmLogo) picture = &logos.firm;
    if (image.picture == bom::ReportPicture::MakerLogo) picture = &logos.maker;
    if (!picture->isNull()) painter.drawImage(image.rect, *picture);
  }
  painter.setPen(QPen(Qt::black, 1));
  for (const bom::ReportLine& line : layout.lines)
    if (line.page == page) painter.drawLine(line.from, line.to);
  for (const bom::ReportText& text : layout.texts) {
    if (text.page != page) continue;
    painter.setFont(reportFont(text.pointSize));
    painter.setPen(text.colour);
    // The 1 by 1 rectangle only anchors the top-left corner; with TextDontClip the text runs on
    // past it.
    painter.drawText(QRect(text.at, QSize(1, 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text.text);
  }
}

bool printReportOn(QPrinter& printer,
                   const std::function<bom::ReportLayout(int, const bom::TextWidth&)>& layout,
                   const ReportLogos& logos) {
  // Set before the layout is asked for, since printer.width() depends on the orientation.
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const bom::ReportLayout report =
      layout(printer.width(), [&printer](const QString& text, int pointSize) {
        return reportTextWidth(text, pointSize, printer);
      });
  for (int page = 0; page < report.pageCount; ++page) {
    // begin has already opened the first page, so newPage is called only from the second on;
    // calling it for page 0 would put out a blank sheet.
    if (page > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    paintReport(painter, report, logos, page);
  }
  return painter.end();
}
