#include "calc/infopanel.h"

#include <array>
#include <utility>

namespace {

// A row of INFlist as the panel starts with it. Computed rows are the ones the calculation
// derives (and New empties back to "0"); separators and the height are not.
struct InfRowDef {
  // Views onto string literals, which last as long as the program, so the table can be constexpr;
  // infList() makes the owned copies.
  QStringView key;
  QStringView startValue;
  bool computed;
};

constexpr std::array<InfRowDef, 20> kInfRows = {{
    {infokey::ImageInputsBits, u"0", true},  {infokey::PiiUsed, u"0", true},
    {infokey::PiiResult, u"0", true},        {infokey::Separator, u"", false},
    {infokey::ImageOutputsBits, u"0", true}, {infokey::PioUsed, u"0", true},
    {infokey::PioResult, u"0", true},        {infokey::Separator, u"", false},
    {infokey::SystemPowerAmps, u"0", true},  {infokey::SpUsed, u"0", true},
    {infokey::SpResult, u"0", true},         {infokey::Separator, u"", false},
    {infokey::IoPowerAmps, u"0", true},      {infokey::IpUsed, u"0", true},
    {infokey::IpResult, u"0", true},         {infokey::Separator, u"", false},
    {infokey::SystemPowerLoss, u"0", true},  {infokey::NumberOffModules, u"0", true},
    {infokey::SystemLength, u"0", true},     {infokey::SystemHeight, u"110", false},
}};

// Keys in the four type tables must match the row names in supplier::channelRows(), letter case
// aside: Bereken writes channel counts by those names, and setValue drops an unknown name without
// an error.
constexpr std::array<QStringView, 11> kDiRows = {u"DI2",        u"DI2_para", u"DI2_NPN", u"DI2_ETS",
                                                 u"DI4",        u"DI4_para", u"DI4_NPN", u"DI4_ETS",
                                                 u"DI4_3_Wire", u"DI8",      u"DI8_NPN"};
constexpr std::array<QStringView, 12> kDoRows = {u"DO2",     u"DO2_NPN", u"DO2_ETS", u"DO2_2A",
                                                 u"DO2_PWM", u"DO2_Rel", u"DO4",     u"DO4_NPN",
                                                 u"DO4_ETS", u"DO4_2A",  u"DO8",     u"DO8_NPN"};
constexpr std::array<QStringView, 9> kAiRows = {
    u"AI2_16bit_TC",          u"AI2_16bit_0..10Vdc",    u"AI2_16bit_0(4)..20mA",
    u"AI2_16bit_-10..+10Vdc", u"AI2_16bit_TC_7byte",    u"AI4_16bit_0..10Vdc",
    u"AI4_16bit_0(4)..20mA",  u"AI4_16bit_-10..+10Vdc", u"AI4_16bit_RTD"};
constexpr std::array<QStringView, 4> kAoRows = {u"AO2_16bit_0..10Vdc", u"AO2_16bit_-10..+10Vdc",
                                                u"AO4_16bit_0..10Vdc", u"AO4_16bit_-10V..+10Vdc"};

KeyValueList infList() {
  std::vector<KeyValueRow> rows;
  rows.reserve(kInfRows.size());
  for (const InfRowDef& def : kInfRows)
    rows.push_back({def.key.toString(), def.startValue.toString()});
  return KeyValueList(QStringLiteral(QT_TRANSLATE_NOOP("InfoPanel", "Item")),
                      QStringLiteral(QT_TRANSLATE_NOOP("InfoPanel", "Value")), std::move(rows));
}

template <std::size_t N>
KeyValueList typeList(const std::array<QStringView, N>& keys) {
  std::vector<KeyValueRow> rows;
  rows.reserve(N);
  for (QStringView key : keys) rows.push_back({key.toString(), QStringLiteral("0")});
  return KeyValueList(QStringLiteral(QT_TRANSLATE_NOOP("InfoPanel", "Type")),
                      QStringLiteral(QT_TRANSLATE_NOOP("InfoPanel", "Nr of bits")),
                      std::move(rows));
}

void zeroAll(KeyValueList& list) {
  // setValue assigns inside an existing row and never resizes the vector, so the loop's iterators
  // stay valid while it writes.
  for (const KeyValueRow& row : list.rows()) list.setValue(row.key, QStringLiteral("0"));
}

}  // namespace

KeyValueList::KeyValueList(QString keyTitle, QString valueTitle, std::vector<KeyValueRow> rows)
    : keyTitle_(std::move(keyTitle)), valueTitle_(std::move(valueTitle)), rows_(std::move(rows)) {}

int KeyValueList::indexOf(QStringView key) const {
  // The first match wins. The four separators share one key, so looking it up gives index 3 and
  // never reaches those at 7, 11 and 15.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].key.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

int KeyValueList::indexOf(const QString& key) const {
  return indexOf(QStringView(key));
}

QString KeyValueList::value(QStringView key) const {
  const int i = indexOf(key);
  // A missing key and a row with an empty value read the same here; indexOf() tells them apart.
  return i < 0 ? QString() : rows_[static_cast<std::size_t>(i)].value;
}

QString KeyValueList::value(const QString& key) const {
  return value(QStringView(key));
}

void KeyValueList::setValue(QStringView key, const QString& value) {
  const int i = indexOf(key);
  if (i >= 0) rows_[static_cast<std::size_t>(i)].value = value;
}

void KeyValueList::setValue(const QString& key, const QString& value) {
  setValue(QStringView(key), value);
}

InfoPanel::InfoPanel()
    : INFlist(infList()),
      DIlist(typeList(kDiRows)),
      DOlist(typeList(kDoRows)),
      AIlist(typeList(kAiRows)),
      AOlist(typeList(kAoRows)) {}

void InfoPanel::resetComputed() {
  // Goes by the flag rather than startValue, so the height keeps whatever value it holds at that
  // moment.
  for (const InfRowDef& def : kInfRows)
    if (def.computed) INFlist.setValue(def.key, QStringLiteral("0"));
  for (KeyValueList* list : {&DIlist, &DOlist, &AIlist, &AOlist}) zeroAll(*list);
}
