#include "cli/cliuserinterface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

#include "base/commanderror.h"
#include "bom/reportpainter.h"
#include "document/wholefile.h"

// The pages are painted into memory and the file written whole, so a full disk keeps an
// earlier PDF as it was instead of leaving a truncated one.
bool CliUserInterface::printReport(const ReportJob& layout) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // As the program's printer prints into a PDF file: A4 at 1200 dpi, its default margins.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("tavrix-cli"));
    printed_ = bom::printReportOn(writer, layout);
  }
  buffer.close();
  if (!printed_) {
    errors_
        << QCoreApplication::translate("tavrix-cli", "Cannot create file \"%1\".").arg(pdfPath_);
    return false;
  }
  try {
    writeWhole(pdfPath_, bytes);
  } catch (const CommandError& e) {
    printed_ = false;
    errors_ << e.text();
  }
  return printed_;
}

QStringList CliUserInterface::takeTexts() {
  QStringList texts = errors_ + messages_;
  errors_.clear();
  messages_.clear();
  return texts;
}
