/*
 * Paints a finished layout with QPainter and takes a paged device through its pages. printReportOn
 * starts the painter, has the layout made for the device's width and then calls paintReport once
 * per page. Measuring and painting both take their font from reportFont, so a text cut to fit
 * while laying out also fits when drawn.
 */
#include "bom/reportpainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "picture/logos.h"

namespace bom {

ReportLogos programLogos() {
  return {logos::firmLogo(), logos::makerLogo()};
}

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

void paintReport(QPainter& painter, const ReportLayout& layout, const ReportLogos& logos,
                 int page) {
  // The pictures are scaled into their rectangles, so smoothing matters here.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const ReportImage& image : layout.images) {
    if (image.page != page) continue;
    // The station picture is the fallback for a kind that is neither logo; a null picture leaves
    // its rectangle empty.
    const QImage* picture = &layout.stationPicture;
    if (image.picture == ReportPicture::FirmLogo) picture = &logos.firm;
    if (image.picture == ReportPicture::MakerLogo) picture = &logos.maker;
    if (!picture->isNull()) painter.drawImage(image.rect, *picture);
  }
  painter.setPen(QPen(Qt::black, 1));
  for (const ReportLine& line : layout.lines)
    if (line.page == page) painter.drawLine(line.from, line.to);
  for (const ReportText& text : layout.texts) {
    if (text.page != page) continue;
    painter.setFont(reportFont(text.pointSize));
    painter.setPen(text.colour);
    // The one-pixel rectangle is only an anchor: TextDontClip lets the text run past it, and
    // AlignTop makes the point the top of the text, not its baseline.
    painter.drawText(QRect(text.at, QSize(1, 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text.text);
  }
}

bool printReportOn(QPagedPaintDevice& device,
                   const std::function<ReportLayout(int, const TextWidth&)>& layout,
                   const ReportLogos& logos) {
  device.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The measurer refers to the device, so the layout function must not keep it after this call.
  const ReportLayout report = layout(device.width(), [&device](const QString& text, int pointSize) {
    return reportTextWidth(text, pointSize, device);
  });
  // begin() has already opened the first page, so three pages need two newPage() calls.
  for (int page = 0; page < report.pageCount; ++page) {
    if (page > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    paintReport(painter, report, logos, page);
  }
  return painter.end();
}

}  // namespace bom
