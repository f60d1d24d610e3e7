// The bill of material, the printed report and the list price: the commands of the Report menu
// and of the tool buttons 4, 6 and 11. None of them changes the station.
#include <QDateTime>
#include <QDir>

#include "base/commanderror.h"
#include "bom/csvexport.h"
#include "bom/listprice.h"
#include "bom/reportlayout.h"
#include "document/stationdocument.h"
#include "document/userinterface.h"
#include "document/wholefile.h"
#include "picture/clipboard.h"

// The lines first, each missing article stopping the export before anything is written; then
// the file.
bool StationDocument::exportCsv(const QString& path) {
  bool written = false;
  runCommand([this, &path, &written] {
    const bom::CsvLines csv = bom::csvLines(store_.catalogue(), sysInfo_, bomSelection_);
    if (!csv.complete()) {
      ui_.message(csv.refusal);
      return;
    }
    writeWhole(path, bom::csvBytes(csv.lines));
    written = true;
    Q_EMIT statusTextChanged(
        tr("Bill of material written to %1").arg(QDir::toNativeSeparators(path)));
  });
  return written;
}

void StationDocument::exportCsvAndShow() {
  if (!exportCsv(QDir(project_.workDir()).filePath(bom::kCsvFileName.toString()))) return;
  runCommand([this] {
    drawOwed();
    copyPictureToClipboard(view_);
    ui_.openWithShell(bom::kCsvFileName.toString());
  });
}

bom::ReportInput StationDocument::reportInput() {
  drawOwed();
  bom::ReportInput input;
  input.rows = bom::reportRows(store_.catalogue(), sysInfo_, bomSelection_);
  input.project = projectInfo_;
  input.addresses = {settings_.salesMailAddress, settings_.salesWebAddress,
                     settings_.techMailAddress, settings_.techWebAddress};
  input.stationPicture = view_.picture.size();
  return input;
}

namespace {

bom::ReportLayout layOut(bom::ReportInput& input, const QImage& picture, int printableWidth,
                         const bom::TextWidth& textWidth) {
  const QDateTime now = QDateTime::currentDateTime();
  input.date = bom::reportDate(now.date());
  input.time = bom::reportTime(now.time());
  bom::ReportLayout page = bom::reportLayout(input, printableWidth, textWidth);
  page.stationPicture = picture;
  return page;
}

}  // namespace

bom::ReportLayout StationDocument::reportPage(int printableWidth, const bom::TextWidth& textWidth) {
  bom::ReportInput input = reportInput();
  return layOut(input, view_.picture, printableWidth, textWidth);
}

// A station without a bus node is refused as the CSV export refuses it, before the print
// dialog. The rows are read now; the date and time when the page is laid out.
void StationDocument::PrintRep() {
  runCommand([this] {
    if (sysInfo_.count() == 0) {
      ui_.message(bom::kNoDataMessage.toString());
      return;
    }
    bom::ReportInput input = reportInput();
    const QImage picture = view_.picture;
    ui_.printReport([&input, &picture](int printableWidth, const bom::TextWidth& textWidth) {
      return layOut(input, picture, printableWidth, textWidth);
    });
  });
}

void StationDocument::showListPrice() {
  runCommand(
      [this] { ui_.message(bom::listPriceMessage(bom::listPrice(store_.catalogue(), sysInfo_))); });
}
