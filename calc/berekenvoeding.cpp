#include "calc/berekenvoeding.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

#include "base/amount.h"
#include "calc/levnr.h"
#include "calc/supplywalk.h"
#include "store/catalogue.h"
#include "store/sysinfo.h"

namespace {

const QString& pmType() {
  static const QString t = QStringLiteral("PM");
  return t;
}
const QString& pm2Type() {
  static const QString t = QStringLiteral("PM2");
  return t;
}

// The placed sequence, entry by entry: a kept entry of the station by its position, or an
// inserted power module.
constexpr int kInsertedPm = -1;
constexpr int kInsertedPm2 = -2;

// The placement pass over the station without power modules. It builds the new sequence in
// one pass, which gives the same result as inserting into the station entry by entry: each
// module is preceded by the power modules inserted in front of it, and the inserted ones are
// never visited. kept holds the positions of the station's entries that are no power module;
// next counts those the pass has dealt with; those from next on (behind an empty entry, or from
// an entry that stopped the pass) stay as they were.
void place(const Catalogue& catalogue, const std::vector<QString>& entries,
           const std::vector<int>& kept, std::vector<int>& placed, std::size_t& next,
           PlacementReport* report) {
  SupplyWalk walk(catalogue, SupplyRules::Placement);
  // The budgets as they stand behind the entry just placed, when a report is kept.
  auto noteBudgets = [&] {
    if (report) report->budgets.push_back({walk.position().systemLeft(), walk.position().ioLeft()});
  };
  for (; next < kept.size(); ++next) {
    const int at = kept[next];
    const QString& entry = entries[static_cast<std::size_t>(at)];
    if (entry.isEmpty()) break;  // an empty entry ends the walk
    // Where the budgets would fall behind the module without a power module in front of it.
    SupplyWalk behind = walk;
    behind.pass(entry);
    const SupplyRole role = behind.position().role;
    const bool draws =
        role == SupplyRole::Input || role == SupplyRole::Output || role == SupplyRole::Module;
    const Amount systemBehind = behind.position().systemLeft();
    const Amount ioBehind = behind.position().ioLeft();
    // Not above 0 counts as used up: a "PM2" for the system supply, then a "PM" for the I/O
    // supply if it is still used up behind the PM2.
    const bool pm2 = draws && systemBehind <= Amount();
    const bool pm = draws && (pm2 ? ioBehind + supplier::kPm2IoAmps : ioBehind) <= Amount();
    const int modulePosition = static_cast<int>(placed.size()) + int{pm2} + int{pm};
    if (pm2) {
      if (report) {
        PlacementReason r{pm2Type(),      static_cast<int>(placed.size()),
                          entry,          modulePosition,
                          Supply::System, systemBehind,
                          std::nullopt};
        if (ioBehind <= Amount()) r.ioFallenTo = ioBehind;
        report->reasons.push_back(r);
      }
      placed.push_back(kInsertedPm2);
      walk.insert(SupplyRole::PowerModule2);
      noteBudgets();
    }
    if (pm) {
      if (report)
        report->reasons.push_back({pmType(), static_cast<int>(placed.size()), entry, modulePosition,
                                   Supply::Io, pm2 ? ioBehind + supplier::kPm2IoAmps : ioBehind,
                                   std::nullopt});
      placed.push_back(kInsertedPm);
      walk.insert(SupplyRole::PowerModule);
      noteBudgets();
    }
    if (pm2 || pm)
      walk.pass(entry);
    else
      walk = std::move(behind);
    placed.push_back(at);
    noteBudgets();
  }
}

void runPlacement(const Catalogue& catalogue, SysInfo& sysInfo, PlacementReport* report) {
  if (sysInfo.count() == 0) return;
  const std::vector<QString>& entries = sysInfo.entries();

  // Removal pass: every entry that is exactly "PM" or "PM2" goes.
  std::vector<int> kept;
  kept.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] != pmType() && entries[i] != pm2Type()) kept.push_back(static_cast<int>(i));

  std::vector<int> placed;
  placed.reserve(kept.size() + kept.size() / 2 + 2);
  std::size_t next = 0;
  // The kept modules move with their channels' notes; an inserted power module has none. The
  // station keeps its base bytes.
  auto finish = [&] {
    placed.insert(placed.end(), kept.begin() + static_cast<std::ptrdiff_t>(next), kept.end());
    SysInfo result;
    result.setBases(sysInfo.bases());
    for (const int at : placed) {
      if (at == kInsertedPm)
        result.append(pmType());
      else if (at == kInsertedPm2)
        result.append(pm2Type());
      else
        result.append(Module{entries[static_cast<std::size_t>(at)], sysInfo.notes(at)});
    }
    sysInfo = std::move(result);
  };
  try {
    place(catalogue, entries, kept, placed, next, report);
  } catch (...) {
    // The removal pass stays done, and the placement up to the entry that stopped it.
    finish();
    throw;
  }
  finish();
}

// The amount with a minus sign rather than a hyphen.
QString signedAmps(Amount a, const QLocale& locale) {
  QString text = a.toString(locale);
  if (text.startsWith(u'-')) text.replace(0, 1, QChar(0x2212));
  return text + QStringLiteral(" A");
}

}  // namespace

void BerekenVoeding(const Catalogue& catalogue, SysInfo& sysInfo) {
  runPlacement(catalogue, sysInfo, nullptr);
}

void BerekenVoeding(const Catalogue& catalogue, SysInfo& sysInfo, PlacementReport& report) {
  report = PlacementReport();
  runPlacement(catalogue, sysInfo, &report);
}

QString reasonText(const PlacementReason& reason, const QLocale& locale) {
  const bool system = reason.supply == Supply::System;
  const QString fallen = signedAmps(reason.fallenTo, locale);
  const QString position = QString::number(reason.modulePosition);
  if (reason.ioFallenTo) {
    const QString io = signedAmps(*reason.ioFallenTo, locale);
    return (system ? QCoreApplication::translate("BerekenVoeding",
                                                 "%1: the system supply would have fallen to %2 "
                                                 "and the I/O supply to %3 at %4, position %5")
                   : QCoreApplication::translate("BerekenVoeding",
                                                 "%1: the I/O supply would have fallen to %2 and "
                                                 "the I/O supply to %3 at %4, position %5"))
        .arg(reason.powerModule, fallen, io, reason.module, position);
  }
  return (system ? QCoreApplication::translate(
                       "BerekenVoeding",
                       "%1: the system supply would have fallen to %2 at %3, position %4")
                 : QCoreApplication::translate(
                       "BerekenVoeding",
                       "%1: the I/O supply would have fallen to %2 at %3, position %4"))
      .arg(reason.powerModule, fallen, reason.module, position);
}
