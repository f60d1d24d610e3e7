// The order list of the station and the comparison of two configurations. Neither changes the
// station.
#include <QDir>
#include <QFileInfo>

#include "base/commanderror.h"
#include "bom/csvexport.h"
#include "bom/orderlist.h"
#include "configs/backup.h"
#include "document/stationdocument.h"
#include "document/userinterface.h"
#include "document/wholefile.h"

namespace {

QString orderFilter() {
  return QStringLiteral("Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv)");
}

}  // namespace

void StationDocument::writeOrderList(const bom::OrderList& list, const QString& caption) {
  const QString proposed = QDir(workDir_).filePath(bom::kOrderFileName.toString());
  const std::optional<QString> chosen = ui_.saveFileName(caption, proposed, orderFilter());
  if (!chosen) return;
  QString path = *chosen;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");
  writeWhole(path, bom::orderFileBytes(list, path));
  ui_.openWithShell(path);
}

// The options first, as for the CSV file and the report; a list that cannot be made is said
// before the file dialog opens.
void StationDocument::ExportOrderList1Click() {
  runCommand([this] {
    if (!ui_.bomOptions(bomSelection_)) return;
    const bom::OrderList list = bom::orderList(store_.catalogue(), sysInfo_, bomSelection_);
    if (!list.complete()) {
      ui_.message(list.refusal);
      return;
    }
    writeOrderList(list, QStringLiteral("Export order list"));
  });
}

bom::OrderComparison StationDocument::compareConfigurations(CompareSide before, CompareSide after) {
  // Nothing ticked and no special row: the stations' own articles.
  bom::Selection none = bom::Selection::defaults();
  none.resetAll();
  for (bom::SpecialRow& s : none.specials) s.selected = false;

  auto articles = [&](CompareSide side) {
    SysInfo station = sysInfo_;
    if (side) {
      std::optional<SysInfo> saved = configs::slotStation(store_, *side);
      if (!saved)
        throw CommandError(QStringLiteral("The data file has no backup location ID%1.").arg(*side));
      station = std::move(*saved);
    }
    bom::OrderList list = bom::orderList(store_.catalogue(), station, none);
    if (list.complete()) return list;
    if (list.refusal == bom::kNoDataMessage) return bom::OrderList();  // an empty station
    throw CommandError(list.refusal);
  };
  return bom::compareOrders(articles(before), articles(after));
}

void StationDocument::exportOrderDifference(const bom::OrderComparison& comparison) {
  runCommand([&] {
    if (comparison.identical()) {
      ui_.message(QStringLiteral("The two configurations hold the same articles."));
      return;
    }
    writeOrderList(comparison.difference(),
                   QStringLiteral("Export the difference as an order list"));
  });
}
