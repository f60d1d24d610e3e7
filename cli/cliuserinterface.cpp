#include "cli/cliuserinterface.h"

#include <QPdfWriter>

#include "bom/reportpainter.h"

bool CliUserInterface::printReport(const ReportJob& layout) {
  QPdfWriter writer(pdfPath_);
  // As the program's printer prints into a PDF file: A4 at 1200 dpi, its default margins.
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageOrientation(QPageLayout::Portrait);
  writer.setResolution(1200);
  writer.setCreator(QStringLiteral("tavrix-cli"));
  printed_ = bom::printReportOn(writer, layout);
  if (!printed_) errors_ << QStringLiteral("Cannot create file \"%1\".").arg(pdfPath_);
  return printed_;
}

QStringList CliUserInterface::takeTexts() {
  QStringList texts = errors_ + messages_;
  errors_.clear();
  messages_.clear();
  return texts;
}
