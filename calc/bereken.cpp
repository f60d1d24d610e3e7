#include "calc/bereken.h"

#include <array>

#include "base/amount.h"
#include "base/numbertext.h"
#include "calc/infopanel.h"
#include "calc/levnr.h"
#include "calc/stationlength.h"
#include "calc/supplywalk.h"
#include "store/catalogue.h"
#include "store/sysinfo.h"

using schema::Field;

namespace {

// The largest sequence that the calculation walks: a bus node and 64 modules.
constexpr int kMaxWalked = 65;

QString zero() {
  return QStringLiteral("0");
}

// The value of a row that only the calculation writes: a whole number in plain decimal, or an
// amount with the locale's decimal separator. A text that is neither reads as 0.
qint64 wholeOf(const KeyValueList& list, QStringView key) {
  return numbertext::readWholeNumber(list.value(key)).value_or(0);
}

Amount amountOf(const KeyValueList& list, QStringView key) {
  QString text = list.value(key);
  text.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
  return Amount::parse(text).value_or(Amount());
}

KeyValueList& typeList(InfoPanel& panel, supplier::TypeList list) {
  switch (list) {
    case supplier::TypeList::DI:
      return panel.DIlist;
    case supplier::TypeList::DO:
      return panel.DOlist;
    case supplier::TypeList::AI:
      return panel.AIlist;
    case supplier::TypeList::AO:
      break;
  }
  return panel.AOlist;
}

// The panel's rows of what the walk gathered: written when the walk ends, also when an entry
// stops it, so that the panel then holds what was gathered up to that entry.
void writeInto(const SupplyPosition& at, Amount powerLoss, InfoPanel& panel,
               const QLocale& locale) {
  KeyValueList& inf = panel.INFlist;
  if (at.capacitySet) {
    inf.setValue(infokey::ImageInputsBits, QString::number(at.inputCapacity));
    inf.setValue(infokey::ImageOutputsBits, QString::number(at.outputCapacity));
    inf.setValue(infokey::SystemPowerAmps, at.systemSupply.toString(locale));
    inf.setValue(infokey::IoPowerAmps, at.ioSupply.toString(locale));
  }
  inf.setValue(infokey::PiiUsed, QString::number(at.inputsUsed));
  inf.setValue(infokey::PioUsed, QString::number(at.outputsUsed));
  inf.setValue(infokey::SpUsed, at.systemUsed.toString(locale));
  inf.setValue(infokey::IpUsed, at.ioUsed.toString(locale));
  inf.setValue(infokey::SystemPowerLoss, powerLoss.toString(locale));
  const auto rows = supplier::channelRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (at.channels[i] != 0)
      typeList(panel, rows[i].list).setValue(rows[i].row, QString::number(at.channels[i]));
}

// Walks the station: the supply walk, and the power loss of every slice module.
void walkStation(const SysInfo& sysInfo, SupplyWalk& walk, Amount& powerLoss) {
  for (const QString& entry : sysInfo.entries()) {
    walk.pass(entry);
    const SupplyPosition& at = walk.position();
    if (at.role != SupplyRole::None && at.role != SupplyRole::BusNode)
      powerLoss += at.row->amount(Field::PowerLoss);
  }
}

}  // namespace

int ProcessImageInputs(const Catalogue::Row& row) {
  qint64 digital = 0;
  for (Field f : {Field::DI, Field::DI_PARA, Field::DI_NPN, Field::DI_ETS, Field::DI_2O3})
    digital += row.integer(f);
  qint64 analogue = 0;
  for (Field f :
       {Field::AI_U, Field::AI_I, Field::AI_UPN, Field::AI_RTD, Field::AI_TC, Field::AI_TC7})
    analogue += row.integer(f);
  return static_cast<int>(digital + 16 * analogue);
}

int ProcessImageOutputs(const Catalogue::Row& row) {
  qint64 digital = 0;
  for (Field f :
       {Field::DO, Field::DO_NPN, Field::DO_ETS, Field::DO_2A, Field::DO_PWM, Field::DO_REL230})
    digital += row.integer(f);
  const qint64 analogue = row.integer(Field::AO_U) + row.integer(Field::AO_UPN);
  return static_cast<int>(digital + 16 * analogue);
}

void Bereken(const Catalogue& catalogue, const SysInfo& sysInfo, InfoPanel& panel) {
  const QLocale locale = QLocale::system();
  KeyValueList& inf = panel.INFlist;

  // Start the sums and the type lists from zero.
  for (QStringView key : {infokey::PiiUsed, infokey::PioUsed, infokey::SpUsed, infokey::IpUsed,
                          infokey::SystemPowerLoss})
    inf.setValue(key, zero());
  for (KeyValueList* list : {&panel.DIlist, &panel.DOlist, &panel.AIlist, &panel.AOlist})
    for (const KeyValueRow& row : list->rows()) list->setValue(row.key, zero());

  // The capacity as the panel holds it; a walked station sets it afresh.
  qint64 inputBits = wholeOf(inf, infokey::ImageInputsBits);
  qint64 outputBits = wholeOf(inf, infokey::ImageOutputsBits);
  Amount systemAmps = amountOf(inf, infokey::SystemPowerAmps);
  Amount ioAmps = amountOf(inf, infokey::IoPowerAmps);
  SupplyPosition at;

  const int n = sysInfo.count();
  if (n >= 1 && n <= kMaxWalked) {
    SupplyWalk walk(catalogue);
    Amount powerLoss;
    try {
      walkStation(sysInfo, walk, powerLoss);
    } catch (...) {
      writeInto(walk.position(), powerLoss, panel, locale);
      throw;
    }
    at = walk.position();
    writeInto(at, powerLoss, panel, locale);
    if (at.capacitySet) {
      inputBits = at.inputCapacity;
      outputBits = at.outputCapacity;
      systemAmps = at.systemSupply;
      ioAmps = at.ioSupply;
    }
  }

  inf.setValue(infokey::PiiResult, QString::number(inputBits - at.inputsUsed));
  inf.setValue(infokey::PioResult, QString::number(outputBits - at.outputsUsed));
  inf.setValue(infokey::SpResult, (systemAmps - at.systemUsed).toString(locale));
  inf.setValue(infokey::IpResult, (ioAmps - at.ioUsed).toString(locale));

  inf.setValue(infokey::NumberOffModules, QString::number(n));
  inf.setValue(infokey::SystemLength, stationlength::systemLength(n).toString(locale));
}
