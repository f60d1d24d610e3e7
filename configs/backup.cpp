/*
 * Moves stations between the slot rows of the data file and memory, and prepares the names and
 * choices for saving and opening. For a save, the stored names become a choice, its lowest tick
 * gives the slot number, and the station is written to that row. For opening, a list position is
 * turned into a row's Id, and the station is read from that row. The store keeps the row found by
 * findSlot as the current one, so that call must succeed before any slot field, note or base is
 * read or written.
 */
#include "configs/backup.h"

#include <QCoreApplication>

#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"

namespace configs {

SlotNames storedNames(Store& store) {
  store.reloadSlots();
  SlotNames names;
  // Should two rows share an Id, the later one's name stays.
  for (const Store::SlotInfo& slot : store.listSlots())
    if (slot.id >= 1 && slot.id <= kSlotCount)
      names[static_cast<std::size_t>(slot.id - 1)] = slot.naam;
  return names;
}

QString defaultName(int nr) {
  return QStringLiteral("RIO system %1").arg(nr);
}

std::optional<int> lowestTicked(const SaveChoice& choice) {
  // Turns the index back into a slot number: with ticked[2] and ticked[6] set, the answer is 3.
  for (int i = 0; i < kSlotCount; ++i)
    if (choice.ticked[static_cast<std::size_t>(i)]) return i + 1;
  return std::nullopt;
}

SaveChoice saveInto(const SlotNames& storedNames, int nr, const QString& name) {
  SaveChoice choice;
  // Only a slot without a row gets the default name. A row whose name is empty keeps its empty
  // name.
  for (int i = 0; i < kSlotCount; ++i)
    choice.names[static_cast<std::size_t>(i)] =
        storedNames[static_cast<std::size_t>(i)].value_or(defaultName(i + 1));
  // The range is tested before the index is formed, since nr 0 would give -1, which becomes a huge
  // number when cast.
  if (nr >= 1 && nr <= kSlotCount) {
    choice.ticked[static_cast<std::size_t>(nr - 1)] = true;
    if (!name.isEmpty()) choice.names[static_cast<std::size_t>(nr - 1)] = name;
  }
  return choice;
}

OpenItems openItems(Store& store) {
  store.reloadSlots();
  OpenItems items;
  // Names and Ids are added in the same pass, so both lists have the same length and a position in
  // one fits the other.
  for (const Store::SlotInfo& slot : store.listSlots()) {
    items.names << slot.naam;
    items.ids.push_back(slot.id);
  }
  return items;
}

std::optional<qint64> slotOfItem(const OpenItems& items, int item) {
  if (item < 0 || item >= static_cast<int>(items.ids.size())) return std::nullopt;
  // With rows of Id 1, 2 and 4, item 2 gives 4, so the Id must come from this list and not from
  // item + 1.
  return items.ids[static_cast<std::size_t>(item)];
}

bool CopyToBackUp(Store& store, qint64 nr, const QString& name, const SysInfo& station) {
  if (!store.findSlot(nr)) return false;
  Store::Pairs pairs = station::fieldsOf(station);
  // The name joins the station's fields so that a single storeSlot call writes them together.
  pairs.insert(pairs.begin(), {QStringLiteral("Naam"), name});
  store.storeSlot(pairs, station::notesOf(station), station.bases());
  return true;
}

// The number is put in after the translation, because the text is looked up with its %1 still in
// place.
QString missingSlotMessage(int nr) {
  return QCoreApplication::translate(
             "configs",
             "The data file has no backup location ID%1.\nThe configuration has not been saved.")
      .arg(nr);
}

std::optional<SysInfo> CopyFromBackUp(Store& store, qint64 nr) {
  if (!store.findSlot(nr)) return std::nullopt;
  const Store::ConfigNotes& notes = store.slotNotes();
  SysInfo station;
  const QStringList& fields = schema::configFieldNames();
  for (int f = 0; f < fields.size(); ++f) {
    QString value = store.slotField(fields[f]);
    // The bus node's place stays even when empty; an empty position is passed over, and the
    // modules behind it keep the notes of their own fields.
    if (station.count() == 0 || !value.isEmpty()) {
      // Notes are looked up by field index, not by place in the station. With BN-PN, an empty pos1
      // and DI8 in pos2, DI8 becomes the second entry but takes the notes of field 2.
      const auto it = notes.find(f);
      station.append(Module{std::move(value), it == notes.end() ? ChannelNotes() : it->second});
    }
  }
  station.setBases(store.slotBases());
  return station;
}

std::optional<SysInfo> slotStation(Store& store, qint64 nr) {
  if (!store.findSlot(nr)) return std::nullopt;
  const QStringList fields = schema::configFieldNames();
  SysInfo station;
  // The first field is added outside the loop, without the test for empty, so the bus node keeps
  // the first place and modules never move into it.
  station.append(store.slotField(fields.front()));
  for (qsizetype i = 1; i < fields.size(); ++i) {
    const QString type = store.slotField(fields[i]);
    if (!type.isEmpty()) station.append(type);
  }
  return station;
}

}  // namespace configs
