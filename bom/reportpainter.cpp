#include "bom/reportpainter.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include "bom/reportlayout.h"
#include "picture/logos.h"

namespace bom {

void paintReport(QPainter& painter, const ReportLayout& page, const ReportLogos& logos) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const ReportImage& image : page.images) {
    const QImage* picture = &page.stationPicture;
    if (image.picture == ReportPicture::FirmLogo) picture = &logos.firm;
    if (image.picture == ReportPicture::MakerLogo) picture = &logos.maker;
    if (!picture->isNull()) painter.drawImage(image.rect, *picture);
  }
  painter.setPen(QPen(Qt::black, 1));
  for (const ReportLine& line : page.lines) painter.drawLine(line.from, line.to);
  QFont font = QGuiApplication::font();
  for (const ReportText& text : page.texts) {
    font.setPointSize(text.pointSize);
    painter.setFont(font);
    painter.setPen(text.colour);
    painter.drawText(QRect(text.at, QSize(1, 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text.text);
  }
}

ReportLogos programLogos() {
  return {logos::firmLogo(), logos::makerLogo()};
}

bool printReportOn(QPagedPaintDevice& device, const std::function<ReportLayout(int)>& layout,
                   const ReportLogos& logos) {
  device.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const ReportLayout page = layout(device.width());
  paintReport(painter, page, logos);
  return painter.end();
}

}  // namespace bom
