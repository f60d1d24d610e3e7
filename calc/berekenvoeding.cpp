#include "calc/berekenvoeding.h"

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

void assign(SysInfo& sysInfo, const std::vector<QString>& entries) {
  sysInfo.clear();
  for (const QString& e : entries) sysInfo.append(e);
}

// The placement pass over the station without power modules. It builds the new sequence in
// one pass, which gives the same result as inserting into the station entry by entry: each
// module is preceded by the power modules inserted in front of it, and the inserted ones are
// never visited. next counts the entries of kept that the pass has dealt with; those from next
// on (behind an empty entry, or from an entry that stopped the pass) stay as they were.
void place(const Catalogue& catalogue, const std::vector<QString>& kept,
           std::vector<QString>& placed, std::size_t& next, PlacementReport* report) {
  SupplyWalk walk(catalogue, SupplyRules::Placement);
  // The budgets as they stand behind the entry just placed, when a report is kept.
  auto noteBudgets = [&] {
    if (report) report->budgets.push_back({walk.position().systemLeft(), walk.position().ioLeft()});
  };
  for (; next < kept.size(); ++next) {
    const QString& entry = kept[next];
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
      placed.push_back(pm2Type());
      walk.insert(SupplyRole::PowerModule2);
      noteBudgets();
    }
    if (pm) {
      if (report)
        report->reasons.push_back({pmType(), static_cast<int>(placed.size()), entry, modulePosition,
                                   Supply::Io, pm2 ? ioBehind + supplier::kPm2IoAmps : ioBehind,
                                   std::nullopt});
      placed.push_back(pmType());
      walk.insert(SupplyRole::PowerModule);
      noteBudgets();
    }
    if (pm2 || pm)
      walk.pass(entry);
    else
      walk = std::move(behind);
    placed.push_back(entry);
    noteBudgets();
  }
}

void runPlacement(const Catalogue& catalogue, SysInfo& sysInfo, PlacementReport* report) {
  if (sysInfo.count() == 0) return;

  // Removal pass: every entry that is exactly "PM" or "PM2" goes.
  std::vector<QString> kept;
  kept.reserve(sysInfo.entries().size());
  for (const QString& e : sysInfo.entries())
    if (e != pmType() && e != pm2Type()) kept.push_back(e);

  std::vector<QString> placed;
  placed.reserve(kept.size() + kept.size() / 2 + 2);
  std::size_t next = 0;
  auto finish = [&] {
    placed.insert(placed.end(), kept.begin() + static_cast<std::ptrdiff_t>(next), kept.end());
    assign(sysInfo, placed);
  };
  try {
    place(catalogue, kept, placed, next, report);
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
  const QString supply =
      reason.supply == Supply::System ? QStringLiteral("system") : QStringLiteral("I/O");
  QString text = QStringLiteral("%1: the %2 supply would have fallen to %3")
                     .arg(reason.powerModule, supply, signedAmps(reason.fallenTo, locale));
  if (reason.ioFallenTo)
    text += QStringLiteral(" and the I/O supply to ") + signedAmps(*reason.ioFallenTo, locale);
  return text + QStringLiteral(" at %1, position %2").arg(reason.module).arg(reason.modulePosition);
}
