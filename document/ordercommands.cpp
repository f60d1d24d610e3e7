// The order list of the station and the comparison of two configurations. Neither changes the
// station.
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "base/commanderror.h"

#include <QCoreApplication>
#include "bom/csvexport.h"
#include "bom/orderlist.h"
#include "configs/backup.h"
#include "document/stationdocument.h"
#include "document/userinterface.h"
#include "document/wholefile.h"

void StationDocument::writeOrderList(const bom::OrderList& list, QString path) {
  // The ending is added first because the same path then shapes the bytes, names the file and is
  // opened. A name like "order" becomes "order.xlsx"; "order.v2" has a suffix already and stays.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");
  writeWhole(path, bom::orderFileBytes(list, path, {projectInfo_, QDate::currentDate()}));
  Q_EMIT statusTextChanged(tr("Order list written to %1").arg(QDir::toNativeSeparators(path)));
  ui_.openWithShell(path);
}

QString StationDocument::proposedOrderFile() const {
  return QDir(project_.workDir()).filePath(bom::kOrderFileName.toString());
}

// The list built here serves only the check and its message, then is dropped.
bool StationDocument::orderListPossible() {
  bool possible = false;
  runCommand([this, &possible] {
    const bom::OrderList list = bom::orderList(store_.catalogue(), sysInfo_, bomSelection_);
    possible = list.complete();
    if (!possible) ui_.message(list.refusal);
  });
  return possible;
}

void StationDocument::exportOrderList(const QString& path) {
  runCommand([this, &path] {
    // Built again from the present station and selection, and checked again, so the export does
    // not depend on orderListPossible having been called.
    const bom::OrderList list = bom::orderList(store_.catalogue(), sysInfo_, bomSelection_);
    if (!list.complete()) {
      ui_.message(list.refusal);
      return;
    }
    writeOrderList(list, path);
  });
}

// Runs outside runCommand, so a CommandError thrown here reaches the caller.
bom::OrderComparison StationDocument::compareConfigurations(CompareSide before, CompareSide after) {
  // Nothing ticked and no special row: the stations' own articles.
  bom::Selection none = bom::Selection::defaults();
  // The user's bomSelection_ is left out on both sides, so a difference can come only from the
  // stations.
  none.resetAll();
  for (bom::SpecialRow& s : none.specials) s.selected = false;

  auto articles = [&](CompareSide side) {
    // A side without a slot id means the document's current station; with an id, the saved one
    // replaces this copy.
    SysInfo station = sysInfo_;
    if (side) {
      std::optional<SysInfo> saved = configs::slotStation(store_, *side);
      if (!saved)
        throw CommandError(QCoreApplication::translate("StationDocument",
                                                       "The data file has no backup location ID%1.")
                               .arg(*side));
      station = std::move(*saved);
    }
    bom::OrderList list = bom::orderList(store_.catalogue(), station, none);
    if (list.complete()) return list;
    // An empty station counts as a list without articles, so it can be compared with a filled one.
    // Any other refusal stops the comparison, as an incomplete list would give false differences.
    if (list.refusal == bom::kNoDataMessage) return bom::OrderList();  // an empty station
    throw CommandError(list.refusal);
  };
  // C++ does not fix which argument is evaluated first, so if both sides fail, either error may be
  // the one reported.
  return bom::compareOrders(articles(before), articles(after));
}

bool StationDocument::differencePossible(const bom::OrderComparison& comparison) {
  if (!comparison.identical()) return true;
  ui_.message(QCoreApplication::translate("StationDocument",
                                          "The two configurations hold the same articles."));
  return false;
}

void StationDocument::exportOrderDifference(const bom::OrderComparison& comparison,
                                            const QString& path) {
  // Identical configurations end here with the message, before any file is written.
  if (!differencePossible(comparison)) return;
  runCommand([&] { writeOrderList(comparison.difference(), path); });
}
