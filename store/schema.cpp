/*
 * Turns catalogue fields and configuration positions into column names held in static lists; the
 * test for writable columns searches the same configuration list.
 */
#include "store/schema.h"

namespace schema {

const char* fieldName(Field f) {
  // The order must follow Field, whose value is the index: DI is 15 and finds the sixteenth name.
  static constexpr std::array<const char*, kFieldCount> names = {
      "Type",      "Mw",       "Afb_0",    "Wire",      "Levnr",  "Velnr",   "Omsch",
      "Prijs",     "PII_Bits", "PIO_Bits", "VoedSys",   "VoedIO", "VerbSys", "VerbIO",
      "PowerLoss", "DI",       "DI_PARA",  "DI_NPN",    "DI_ETS", "DI_2O3",  "AI_U",
      "AI_I",      "AI_UPN",   "AI_RTD",   "AI_TC",     "AI_TC7", "DO",      "DO_NPN",
      "DO_ETS",    "DO_2A",    "DO_PWM",   "DO_REL230", "AO_U",   "AO_UPN"};
  return names[static_cast<std::size_t>(f)];
}

const QStringList& configFieldNames() {
  static const QStringList names = [] {
    QStringList list{QStringLiteral("BN")};
    // BN takes index 0, so each pos name lands at the index equal to its number.
    for (int i = 1; i < kConfigFieldCount; ++i) list << QStringLiteral("pos%1").arg(i);
    return list;
  }();
  return names;
}

const QString& configFieldName(int index) {
  return configFieldNames().at(index);
}

// Letter case is ignored: POS12 passes and pos65 does not, while Naam passes only when slot is
// true.
bool isWritableColumn(const QString& name, bool slot) {
  if (slot && name.compare(QLatin1String("Naam"), Qt::CaseInsensitive) == 0) return true;
  return configFieldNames().contains(name, Qt::CaseInsensitive);
}

}  // namespace schema
