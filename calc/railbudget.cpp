#include "calc/railbudget.h"

#include <algorithm>

#include "base/commanderror.h"
#include "base/geometry.h"
#include "calc/bereken.h"
#include "calc/berekenvoeding.h"
#include "calc/levnr.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"
#include "store/values.h"

using schema::Field;

namespace {

// The largest sequence that the calculation walks, and the widths it tells apart.
constexpr int kMaxWalked = 65;
using geometry::kBusNodeWidth;
using geometry::kModuleWidth;

double shareOf(Amount left, Amount fed) {
  if (left <= Amount() || fed <= Amount()) return 0;
  return std::min(1.0, static_cast<double>(left.raw()) / static_cast<double>(fed.raw()));
}

// The panel's capacity and sums, kept along the walk.
struct Sums {
  Amount systemAmps;
  Amount ioAmps;
  Amount systemUsed;
  Amount ioUsed;
  Amount systemFed;
  Amount ioFed;
  qint64 inputBits = 0;
  qint64 outputBits = 0;
};

void walk(const Catalogue& catalogue, const SysInfo& sysInfo, RailBudget& out) {
  Sums s;
  const std::vector<QString>& entries = sysInfo.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    RailPosition p;
    p.type = entries[i];
    const Catalogue::Row* row = p.type.isEmpty() ? nullptr : catalogue.LookupType(p.type);
    p.known = row != nullptr;
    const qint64 width = row ? row->integer(Field::Mw) : 0;
    if (width == kBusNodeWidth) {
      out.inputCapacity = row->integer(Field::PII_Bits);
      out.outputCapacity = row->integer(Field::PIO_Bits);
      s.systemAmps = values::toAmount(QVariant(row->integer(Field::VoedSys)));
      s.ioAmps = values::toAmount(QVariant(row->integer(Field::VoedIO)));
      p.feedsSystem = p.feedsIo = true;
    } else if (width == kModuleWidth) {
      const int number = supplier::toNumber(row->text(Field::Levnr));
      switch (supplier::classOf(number)) {
        case supplier::SliceClass::PowerModule:
          s.ioAmps += supplier::kPmIoAmps;
          p.feedsIo = true;
          break;
        case supplier::SliceClass::PowerModule2:
          s.systemAmps += supplier::kPm2SystemAmps;
          s.ioAmps += supplier::kPm2IoAmps;
          p.feedsSystem = p.feedsIo = true;
          break;
        case supplier::SliceClass::Input:
          s.inputBits += ProcessImageInputs(*row);
          break;
        case supplier::SliceClass::Output:
          s.outputBits += ProcessImageOutputs(*row);
          break;
        case supplier::SliceClass::Other:
          break;
      }
      s.systemUsed += row->amount(Field::VerbSys);
      s.ioUsed += row->amount(Field::VerbIO);
    }
    p.system = s.systemAmps - s.systemUsed;
    p.io = s.ioAmps - s.ioUsed;
    if (p.feedsSystem) s.systemFed = p.system;
    if (p.feedsIo) s.ioFed = p.io;
    p.systemFed = s.systemFed;
    p.ioFed = s.ioFed;
    p.inputBits = s.inputBits;
    p.outputBits = s.outputBits;
    out.positions.push_back(p);
  }
}

// The reasons of the power modules that stand where the placement puts them.
void addReasons(const Catalogue& catalogue, const SysInfo& sysInfo, RailBudget& out) {
  SysInfo placed = sysInfo;
  PlacementReport report;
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
  if (sysInfo.count() < 1 || sysInfo.count() > kMaxWalked) return out;
  walk(catalogue, sysInfo, out);
  addReasons(catalogue, sysInfo, out);
  return out;
}

QString positionText(const RailBudget& budget, int position, const QLocale& locale) {
  const RailPosition& p = budget.positions.at(static_cast<std::size_t>(position));
  QString text;
  if (!p.reason.isEmpty()) text = p.reason + u'\n';
  const QString what = p.type.isEmpty() ? QStringLiteral("empty") : p.type;
  text += QStringLiteral("Position %1, %2: ").arg(position).arg(what);
  auto amps = [&](Amount a) {
    QString t = a.toString(locale);
    if (t.startsWith(u'-')) t.replace(0, 1, QChar(0x2212));
    return t + QStringLiteral(" A");
  };
  text +=
      QStringLiteral("system supply %1 left, I/O supply %2 left; ").arg(amps(p.system), amps(p.io));
  text += QStringLiteral("%1 of %2 input bits and %3 of %4 output bits used")
              .arg(p.inputBits)
              .arg(budget.inputCapacity)
              .arg(p.outputBits)
              .arg(budget.outputCapacity);
  if (p.feedsSystem || p.feedsIo) {
    QStringList fed;
    if (p.feedsSystem) fed << QStringLiteral("system");
    if (p.feedsIo) fed << QStringLiteral("I/O");
    text += QStringLiteral("; feeds the %1 supply").arg(fed.join(QStringLiteral(" and the ")));
  }
  return text;
}
