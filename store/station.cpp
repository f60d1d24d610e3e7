/*
 * Copies modules, channel notes and base bytes between the station's sequence in memory and the
 * store's working configuration, with the position in the sequence as the index of both the field
 * name and the notes.
 */
#include "store/station.h"

#include <algorithm>

#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"

namespace station {

void load(Store& store, SysInfo& sysInfo) {
  if (!store.isOpen()) return;
  sysInfo.clear();
  const Store::ConfigNotes& notes = store.workingNotes();
  for (const QString& name : schema::configFieldNames()) {
    const QString value = store.workingField(name);
    if (value.isEmpty()) break;
    // The count before the append is the position this module will take: 0 for the first field,
    // then 1, which is how the notes are keyed.
    const auto it = notes.find(sysInfo.count());
    sysInfo.append(Module{value, it == notes.end() ? ChannelNotes() : it->second});
  }
  sysInfo.setBases(store.workingBases());
}

void storeFull(Store& store, const SysInfo& sysInfo) {
  if (!store.isOpen()) return;
  store.storeWorking(fieldsOf(sysInfo), notesOf(sysInfo), sysInfo.bases());
}

Store::ConfigNotes notesOf(const SysInfo& sysInfo) {
  const int n = std::min(sysInfo.count(), schema::kConfigFieldCount);
  Store::ConfigNotes notes;
  for (int i = 0; i < n; ++i)
    if (!sysInfo.notes(i).empty()) notes.emplace(i, sysInfo.notes(i));
  return notes;
}

Store::Pairs fieldsOf(const SysInfo& sysInfo) {
  const int n = std::min(sysInfo.count(), schema::kConfigFieldCount);
  Store::Pairs pairs;
  pairs.reserve(schema::kConfigFieldCount);
  for (int i = 0; i < schema::kConfigFieldCount; ++i) {
    // With three modules, positions 0 to 2 give their texts and 3 onwards the empty text, which
    // overwrites what a longer station left there.
    pairs.emplace_back(schema::configFieldName(i), i < n ? sysInfo.get(i) : QString());
  }
  return pairs;
}

}  // namespace station
