#include "calc/bereken.h"

#include <array>

#include "base/amount.h"
#include "base/geometry.h"
#include "base/numbertext.h"
#include "calc/infopanel.h"
#include "calc/levnr.h"
#include "store/catalogue.h"
#include "store/sysinfo.h"
#include "store/values.h"

using schema::Field;

namespace {

// The largest sequence that the calculation walks: a bus node and 64 modules.
constexpr int kMaxWalked = 65;
using geometry::kBusNodeWidth;
using geometry::kModuleWidth;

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

// What one walk gathers. The walk keeps it and writes it into the panel when it ends, also when
// an entry stops it: the panel then holds what was gathered up to that entry.
struct Walk {
  bool capacitySet = false;
  qint64 inputBits = 0;
  qint64 outputBits = 0;
  Amount systemAmps;
  Amount ioAmps;

  qint64 inputsUsed = 0;
  qint64 outputsUsed = 0;
  Amount systemUsed;
  Amount ioUsed;
  Amount powerLoss;
  std::array<int, 36> channels{};  // by the index of supplier::channelRows()

  void setCapacity(qint64 in, qint64 out, Amount sys, Amount io) {
    capacitySet = true;
    inputBits = in;
    outputBits = out;
    systemAmps = sys;
    ioAmps = io;
  }

  void addChannels(int number) {
    if (const supplier::ChannelRow* row = supplier::channelRow(number))
      channels[static_cast<std::size_t>(row - supplier::channelRows().data())] += row->channels;
  }

  void writeInto(InfoPanel& panel, const QLocale& locale) const {
    KeyValueList& inf = panel.INFlist;
    if (capacitySet) {
      inf.setValue(infokey::ImageInputsBits, QString::number(inputBits));
      inf.setValue(infokey::ImageOutputsBits, QString::number(outputBits));
      inf.setValue(infokey::SystemPowerAmps, systemAmps.toString(locale));
      inf.setValue(infokey::IoPowerAmps, ioAmps.toString(locale));
    }
    inf.setValue(infokey::PiiUsed, QString::number(inputsUsed));
    inf.setValue(infokey::PioUsed, QString::number(outputsUsed));
    inf.setValue(infokey::SpUsed, systemUsed.toString(locale));
    inf.setValue(infokey::IpUsed, ioUsed.toString(locale));
    inf.setValue(infokey::SystemPowerLoss, powerLoss.toString(locale));
    const auto rows = supplier::channelRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (channels[i] != 0)
        typeList(panel, rows[i].list).setValue(rows[i].row, QString::number(channels[i]));
  }
};

// Adds one slice module, its catalogue row, to the walk.
void addSliceModule(const Catalogue::Row& row, Walk& walk) {
  const int number = supplier::toNumber(row.text(Field::Levnr));
  switch (supplier::classOf(number)) {
    case supplier::SliceClass::PowerModule:
      walk.ioAmps += supplier::kPmIoAmps;
      break;
    case supplier::SliceClass::PowerModule2:
      walk.systemAmps += supplier::kPm2SystemAmps;
      walk.ioAmps += supplier::kPm2IoAmps;
      break;
    case supplier::SliceClass::Input:
      walk.addChannels(number);
      walk.inputsUsed += ProcessImageInputs(row);
      break;
    case supplier::SliceClass::Output:
      walk.addChannels(number);
      walk.outputsUsed += ProcessImageOutputs(row);
      break;
    case supplier::SliceClass::Other:
      break;
  }
  walk.systemUsed += row.amount(Field::VerbSys);
  walk.ioUsed += row.amount(Field::VerbIO);
  walk.powerLoss += row.amount(Field::PowerLoss);
}

// A bus node's supply, whole amperes as the catalogue's integer reads them; one too large to
// count with ends the calculation with the decimal read's message instead of overflowing.
Amount supplyCurrent(const Catalogue::Row& row, Field f) {
  return values::toAmount(QVariant(row.integer(f)));
}

void walkStation(const Catalogue& catalogue, const SysInfo& sysInfo, Walk& walk) {
  const std::vector<QString>& entries = sysInfo.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Catalogue::Row* row = entries[i].isEmpty() ? nullptr : catalogue.LookupType(entries[i]);
    const qint64 width = row ? row->integer(Field::Mw) : 0;
    if (width == kBusNodeWidth) {
      walk.setCapacity(row->integer(Field::PII_Bits), row->integer(Field::PIO_Bits),
                       supplyCurrent(*row, Field::VoedSys), supplyCurrent(*row, Field::VoedIO));
    } else if (i == 0) {
      // No bus node at the head: the station has no capacity of its own beyond what its power
      // modules add, so the capacity rows start from 0 at every calculation instead of keeping
      // (and adding to) what the calculation before left there.
      walk.setCapacity(0, 0, Amount(), Amount());
    }
    if (width == kModuleWidth) addSliceModule(*row, walk);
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
  Walk walk;
  walk.inputBits = wholeOf(inf, infokey::ImageInputsBits);
  walk.outputBits = wholeOf(inf, infokey::ImageOutputsBits);
  walk.systemAmps = amountOf(inf, infokey::SystemPowerAmps);
  walk.ioAmps = amountOf(inf, infokey::IoPowerAmps);

  const int n = sysInfo.count();
  if (n >= 1 && n <= kMaxWalked) {
    try {
      walkStation(catalogue, sysInfo, walk);
    } catch (...) {
      walk.writeInto(panel, locale);
      throw;
    }
    walk.writeInto(panel, locale);
  }

  inf.setValue(infokey::PiiResult, QString::number(walk.inputBits - walk.inputsUsed));
  inf.setValue(infokey::PioResult, QString::number(walk.outputBits - walk.outputsUsed));
  inf.setValue(infokey::SpResult, (walk.systemAmps - walk.systemUsed).toString(locale));
  inf.setValue(infokey::IpResult, (walk.ioAmps - walk.ioUsed).toString(locale));

  inf.setValue(infokey::NumberOffModules, QString::number(n));
  // An empty station has no length.
  const Amount length = n == 0 ? Amount() : Amount::fromRaw(485000) + Amount::fromInt(13) * (n - 1);
  inf.setValue(infokey::SystemLength, length.toString(locale));
}
