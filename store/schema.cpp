/*
 * Builds the list of configuration field names once, on first use, and answers lookups by index
 * and by name from it.
 */
#include "store/schema.h"

namespace schema {

const QStringList& configFieldNames() {
  static const QStringList names = [] {
    QStringList list{QStringLiteral("BN")};
    for (int i = 1; i < kConfigFieldCount; ++i) list << QStringLiteral("pos%1").arg(i);
    return list;
  }();
  return names;
}

const QString& configFieldName(int index) {
  return configFieldNames().at(index);
}

// "Naam" counts only for a slot; "POS64" passes for both, "pos65" for neither.
bool isWritableColumn(const QString& name, bool slot) {
  if (slot && name.compare(QLatin1String("Naam"), Qt::CaseInsensitive) == 0) return true;
  return configFieldNames().contains(name, Qt::CaseInsensitive);
}

}  // namespace schema
