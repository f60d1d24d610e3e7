#include "calc/berekenvoeding.h"

#include <utility>
#include <vector>

#include "calc/levnr.h"
#include "store/amount.h"
#include "store/store.h"
#include "store/sysinfo.h"

using schema::Field;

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
void place(Store& store, const std::vector<QString>& kept, std::vector<QString>& placed,
           std::size_t& next) {
  Amount systemBudget;
  Amount ioBudget;
  for (; next < kept.size(); ++next) {
    const QString& entry = kept[next];
    if (entry.isEmpty()) break;  // an empty entry ends the walk
    if (!store.LookupType(entry)) {
      placed.push_back(entry);
      continue;
    }
    const int number = supplier::toNumber(store.text(Field::Levnr));
    if (supplier::isBusNode(number)) {
      systemBudget = supplier::kBusNodeSystemAmps;
      ioBudget = supplier::kBusNodeIoAmps;
    } else if (number == supplier::kPm) {
      ioBudget += supplier::kPmIoAmps;
    } else if (number == supplier::kPm2) {
      systemBudget += supplier::kPm2SystemAmps;
      ioBudget += supplier::kPm2IoAmps;
    } else {
      systemBudget -= store.amount(Field::VerbSys);
      ioBudget -= store.amount(Field::VerbIO);
      // Not above 0 counts as used up.
      if (systemBudget <= Amount()) {
        placed.push_back(pm2Type());
        systemBudget += supplier::kPm2SystemAmps;
        ioBudget += supplier::kPm2IoAmps;
      }
      if (ioBudget <= Amount()) {
        placed.push_back(pmType());
        ioBudget += supplier::kPmIoAmps;
      }
    }
    placed.push_back(entry);
  }
}

}  // namespace

void BerekenVoeding(Store& store, SysInfo& sysInfo) {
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
    place(store, kept, placed, next);
  } catch (...) {
    // The removal pass stays done, and the placement up to the entry that stopped it.
    finish();
    throw;
  }
  finish();
}
