/*
 * Builds the supply figures of a station position by position and puts one position into words.
 * railBudget runs two passes in a fixed order: walk makes one RailPosition per entry, then
 * addReasons writes into those by index. The station itself is not changed, as the placement runs
 * on a copy. positionText works from the finished budget alone and needs no catalogue.
 */
#include "calc/railbudget.h"

#include <QCoreApplication>
#include <algorithm>

#include "base/commanderror.h"
#include "calc/berekenvoeding.h"
#include "calc/supplywalk.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"

using schema::Field;

namespace {

// The largest sequence that the calculation walks.
constexpr int kMaxWalked = 65;

double shareOf(Amount left, Amount fed) {
  // An overdrawn supply counts as 0 rather than as a negative share, and a supply never fed would
  // otherwise divide by zero.
  if (left <= Amount() || fed <= Amount()) return 0;
  // With 1.5 A left of 3 A fed the share is 0.5; the cap holds it to 1 should more be left than
  // was fed.
  return std::min(1.0, static_cast<double>(left.raw()) / static_cast<double>(fed.raw()));
}

// Unknown and empty entries get a position too, so an index into positions is also an index into
// the station, which addReasons relies on.
void walk(const Catalogue& catalogue, const SysInfo& sysInfo, RailBudget& out) {
  SupplyWalk supply(catalogue);
  Amount systemFed;
  Amount ioFed;
  for (const QString& entry : sysInfo.entries()) {
    supply.pass(entry);
    const SupplyPosition& at = supply.position();
    RailPosition p;
    p.type = entry;
    p.known = at.row != nullptr;
    p.system = at.systemLeft();
    p.io = at.ioLeft();
    p.feedsSystem = at.feedsSystem;
    p.feedsIo = at.feedsIo;
    // Taken behind the entry's own draw: a PM2 drawing 0.05 A after an untouched 3 A makes 3 + 2 -
    // 0.05 = 4.95 A the new measure, not 5.
    if (p.feedsSystem) systemFed = p.system;
    if (p.feedsIo) ioFed = p.io;
    p.systemFed = systemFed;
    p.ioFed = ioFed;
    p.inputBits = at.inputsUsed;
    p.outputBits = at.outputsUsed;
    out.positions.push_back(p);
  }
  // Read after the whole walk, so with several bus nodes the last one's process image stands for
  // every position.
  out.inputCapacity = supply.position().inputCapacity;
  out.outputCapacity = supply.position().outputCapacity;
}

// The reasons of the power modules that stand where the placement puts them.
void addReasons(const Catalogue& catalogue, const SysInfo& sysInfo, RailBudget& out) {
  SysInfo placed = sysInfo;
  PlacementReport report;
  // A slice module with an unreadable Levnr has already thrown in walk and does not get here. The
  // figures in out stay as they are when this fails.
  try {
    BerekenVoeding(catalogue, placed, report);
  } catch (const CommandError&) {
    return;  // a row the placement cannot read (a bus node without a supplier number): no reasons
  }
  const std::vector<QString>& now = sysInfo.entries();
  const std::vector<QString>& then = placed.entries();
  // How far the station and the placed one agree.
  std::size_t same = 0;
  while (same < now.size() && same < then.size() && now[same] == then[same]) ++same;
  for (const PlacementReason& r : report.reasons) {
    // Within the part that agrees, both stations number their entries alike. For BN-PN, IO10 the
    // placement makes BN-PN, PM, IO10: only one entry agrees, so the PM's reason is dropped. If
    // the station already holds that PM, all three agree and position 1 gets it.
    if (static_cast<std::size_t>(r.modulePosition) >= same) continue;
    out.positions[static_cast<std::size_t>(r.position)].reason = reasonText(r);
  }
}

}  // namespace

double RailPosition::systemShare() const {
  return shareOf(system, systemFed);
}

double RailPosition::ioShare() const {
  return shareOf(io, ioFed);
}

RailBudget railBudget(const Catalogue& catalogue, const SysInfo& sysInfo) {
  RailBudget out;
  // Such a station returns with no positions and zero capacities, so a caller must check before
  // asking for a position's text.
  if (sysInfo.count() < 1 || sysInfo.count() > kMaxWalked) return out;
  walk(catalogue, sysInfo, out);
  addReasons(catalogue, sysInfo, out);
  return out;
}

QString positionText(const RailBudget& budget, int position, const QLocale& locale) {
  // at() throws std::out_of_range for a position outside the budget; a negative one becomes a huge
  // index and throws as well.
  const RailPosition& p = budget.positions.at(static_cast<std::size_t>(position));
  QString text;
  if (!p.reason.isEmpty()) text = p.reason + u'\n';
  const QString what =
      p.type.isEmpty() ? QCoreApplication::translate("RailBudget", "empty") : p.type;
  // The type goes in last, so a "%1" inside its text is not taken for a place marker.
  text += QCoreApplication::translate("RailBudget", "Position %1, %2: ").arg(position).arg(what);
  auto amps = [&](Amount a) {
    QString t = a.toString(locale);
    if (t.startsWith(u'-')) t.replace(0, 1, QChar(0x2212));
    return t + QStringLiteral(" A");
  };
  // Each further arg() fills the lowest marker still open, so the order of this chain must follow
  // the numbers %3 to %6.
  text += QCoreApplication::translate("RailBudget",
                                      "system supply %1 left, I/O supply %2 left; %3 of %4 input "
                                      "bits and %5 of %6 output bits used")
              .arg(amps(p.system), amps(p.io))
              .arg(p.inputBits)
              .arg(budget.inputCapacity)
              .arg(p.outputBits)
              .arg(budget.outputCapacity);
  // Both must be tested first, or a bus node or a PM2 would be reported as feeding the system
  // supply only.
  if (p.feedsSystem && p.feedsIo)
    text += QCoreApplication::translate("RailBudget", "; feeds the system and the I/O supply");
  else if (p.feedsSystem)
    text += QCoreApplication::translate("RailBudget", "; feeds the system supply");
  else if (p.feedsIo)
    text += QCoreApplication::translate("RailBudget", "; feeds the I/O supply");
  return text;
}
