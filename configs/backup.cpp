#include "configs/backup.h"

#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"

namespace configs {

SlotNames storedNames(Store& store) {
  store.reloadSlots();
  SlotNames names;
  for (const Store::SlotInfo& slot : store.listSlots())
    if (slot.id >= 1 && slot.id <= kSlotCount)
      names[static_cast<std::size_t>(slot.id - 1)] = slot.naam;
  return names;
}

QString defaultName(int nr) {
  return QStringLiteral("RIO system %1").arg(nr);
}

std::optional<int> lowestTicked(const SaveChoice& choice) {
  for (int i = 0; i < kSlotCount; ++i)
    if (choice.ticked[static_cast<std::size_t>(i)]) return i + 1;
  return std::nullopt;
}

OpenItems openItems(Store& store) {
  store.reloadSlots();
  OpenItems items;
  for (const Store::SlotInfo& slot : store.listSlots()) {
    items.names << slot.naam;
    items.ids.push_back(slot.id);
  }
  return items;
}

std::optional<qint64> slotOfItem(const OpenItems& items, int item) {
  if (item < 0 || item >= static_cast<int>(items.ids.size())) return std::nullopt;
  return items.ids[static_cast<std::size_t>(item)];
}

bool CopyToBackUp(Store& store, qint64 nr, const QString& name) {
  if (!store.findSlot(nr)) return false;
  Store::Pairs pairs;
  pairs.reserve(schema::kConfigFieldCount + 1);
  pairs.emplace_back(QStringLiteral("Naam"), name);
  for (const QString& field : schema::configFieldNames())
    pairs.emplace_back(field, store.workingField(field));
  store.storeSlot(pairs);
  return true;
}

QString missingSlotMessage(int nr) {
  return QStringLiteral(
             "The data file has no backup location ID%1.\nThe configuration has not been saved.")
      .arg(nr);
}

bool CopyFromBackUp(Store& store, SysInfo& sysInfo, qint64 nr) {
  if (!store.findSlot(nr)) return false;
  // Everything is read before anything changes, so a slot that cannot be read leaves the
  // station and the working configuration as they were.
  Store::Pairs pairs;
  pairs.reserve(schema::kConfigFieldCount);
  for (const QString& field : schema::configFieldNames())
    pairs.emplace_back(field, store.slotField(field));

  sysInfo.clear();
  sysInfo.append(pairs.front().second);  // the bus node's place, even when empty
  for (std::size_t i = 1; i < pairs.size(); ++i)
    if (!pairs[i].second.isEmpty()) sysInfo.append(pairs[i].second);
  store.storeWorking(pairs);
  return true;
}

}  // namespace configs
