#include "app/reportprinter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "bom/reportlayout.h"

void paintReport(QPainter& painter, const bom::ReportLayout& page, const ReportLogos& logos) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const bom::ReportImage& image : page.images) {
    const QImage* picture = &page.stationPicture;
    if (image.picture == bom::ReportPicture::FirmLogo) picture = &logos.firm;
    if (image.picture == bom::ReportPicture::MakerLogo) picture = &logos.maker;
    if (!picture->isNull()) painter.drawImage(image.rect, *picture);
  }
  painter.setPen(QPen(Qt::black, 1));
  for (const bom::ReportLine& line : page.lines) painter.drawLine(line.from, line.to);
  QFont font = QGuiApplication::font();
  for (const bom::ReportText& text : page.texts) {
    font.setPointSize(text.pointSize);
    painter.setFont(font);
    painter.setPen(text.colour);
    painter.drawText(QRect(text.at, QSize(1, 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text.text);
  }
}

bool printReportOn(QPrinter& printer, const std::function<bom::ReportLayout(int)>& layout,
                   const ReportLogos& logos) {
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const bom::ReportLayout page = layout(printer.width());
  paintReport(painter, page, logos);
  return painter.end();
}
