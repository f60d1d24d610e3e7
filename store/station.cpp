#include "store/station.h"

#include <algorithm>

#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"

namespace station {

void load(Store& store, SysInfo& sysInfo) {
  if (!store.isOpen()) return;
  sysInfo.clear();
  for (const QString& name : schema::configFieldNames()) {
    const QString value = store.workingField(name);
    if (value.isEmpty()) break;
    sysInfo.append(value);
  }
}

namespace {
void store(Store& store, const SysInfo& sysInfo, bool emptyTheRest) {
  if (!store.isOpen()) return;
  const int n = std::min(sysInfo.count(), schema::kConfigFieldCount);
  Store::Pairs pairs;
  pairs.reserve(schema::kConfigFieldCount);
  for (int i = 0; i < schema::kConfigFieldCount; ++i) {
    if (i < n)
      pairs.emplace_back(schema::configFieldName(i), sysInfo.get(i));
    else if (emptyTheRest)
      pairs.emplace_back(schema::configFieldName(i), QString());
  }
  store.storeWorking(pairs);
}
}  // namespace

void storeFull(Store& s, const SysInfo& sysInfo) {
  store(s, sysInfo, true);
}
void storeAtExit(Store& s, const SysInfo& sysInfo) {
  store(s, sysInfo, false);
}

}  // namespace station
