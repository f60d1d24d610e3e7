/*
 * Turns a catalogue row into the description from which its pictures are drawn. describe tests the
 * kinds in a fixed order, tile, bus node, power module, distributor, then channel module, and
 * returns at the first match. For a channel module the first filled channel column picks the
 * field, and the field's group picks the helper that sets the device and lays out the terminals.
 * The helpers read channels, so it must be set before they run, and append to terminals, whose
 * order is the numbering on the block.
 */
#include "data/pictures/moduleinfo.h"

#include "base/geometry.h"
#include "base/numbertext.h"
#include "store/schema.h"

namespace pictures {

namespace {

using schema::Field;

// The index of the first channel column with a positive count, or -1 when there is none. Later
// columns are ignored, so a row is drawn as one sort of module.
int channelIndex(const datafile::CatalogueRow& row) {
  for (std::size_t i = 0; i < row.channels.size(); ++i)
    if (row.channels[i] > 0) return static_cast<int>(i);
  return -1;
}

// Appends, so the order of the calls is the numbering: the first terminal added is number 1, the
// second is number 2 beside it. Channel 0 marks a terminal that belongs to no channel.
void add(ModuleInfo& m, const QString& label, Role role, int channel = 0) {
  m.terminals.push_back({label, role, channel});
}

// Puts the number between the two parts: n("DI", 3) is "DI3", n("R", 2, "+") is "R2+" and n("", 1,
// "4") is "14".
QString n(const char* prefix, int i, const char* suffix = "") {
  return QLatin1String(prefix) + QString::number(i) + QLatin1String(suffix);
}

// One terminal per channel, then the return and supply terminals.
void singleEnded(ModuleInfo& m, const char* prefix) {
  for (int i = 1; i <= m.channels; ++i) add(m, n(prefix, i), Role::Signal, i);
}

// Plus and minus of a channel are added back to back, so on an empty block they share a row:
// channel 2 gets terminals 3 and 4.
void pairs(ModuleInfo& m, const char* prefix) {
  for (int i = 1; i <= m.channels; ++i) {
    add(m, n(prefix, i, "+"), Role::PairPlus, i);
    add(m, n(prefix, i, "-"), Role::PairMinus, i);
  }
}

void repeat(ModuleInfo& m, int count, const QString& label, Role role) {
  for (int i = 0; i < count; ++i) add(m, label, role);
}

// The printed label and the electrical role are given separately: "AGND" goes with Role::Zero like
// "0V", and "SH" with Role::Earth like "PE".
const QString k24 = QStringLiteral("24V");
const QString k0 = QStringLiteral("0V");
const QString kPE = QStringLiteral("PE");
const QString kGnd = QStringLiteral("AGND");
const QString kShield = QStringLiteral("SH");

void digitalIn(ModuleInfo& m, Field f) {
  m.kind = Kind::DigitalIn;
  m.sinking = f == Field::DI_NPN;
  m.device = Device::Switch;
  if (f == Field::DI_2O3) {
    // Two channels per group of three rows: signal, sensor supply, 0 V.
    m.device = Device::ProximitySensor;
    m.deviceText = QStringLiteral("PNP");
    // Four channels make two groups, twelve terminals in six rows, with DI3 and DI4 in the fourth
    // row. The halving relies on an even channel count, as an odd last channel would get no
    // terminal.
    for (int group = 0; group < m.channels / 2; ++group) {
      add(m, n("DI", 2 * group + 1), Role::Signal, 2 * group + 1);
      add(m, n("DI", 2 * group + 2), Role::Signal, 2 * group + 2);
      repeat(m, 2, k24, Role::Plus24);
      repeat(m, 2, k0, Role::Zero);
    }
    return;
  }
  singleEnded(m, "DI");
  // The common terminals depend on the channel count: two channels give 2 + 6 = 8 terminals, four
  // give 4 + 4 = 8 and eight give 8 + 2 = 10.
  if (m.channels == 2) {
    repeat(m, 2, k24, Role::Plus24);
    repeat(m, 2, k0, Role::Zero);
    repeat(m, 2, kPE, Role::Earth);
  } else if (m.channels == 4) {
    repeat(m, 2, k24, Role::Plus24);
    repeat(m, 2, k0, Role::Zero);
  } else {
    add(m, k24, Role::Plus24);
    add(m, k0, Role::Zero);
  }
}

void digitalOut(ModuleInfo& m, Field f) {
  m.kind = Kind::DigitalOut;
  m.sinking = f == Field::DO_NPN;
  m.device = f == Field::DO_2A ? Device::Coil : f == Field::DO_PWM ? Device::Valve : Device::Lamp;
  if (f == Field::DO_2A) m.deviceText = QStringLiteral("K");
  if (f == Field::DO_PWM) m.deviceText = QStringLiteral("PWM");
  if (f == Field::DO_REL230) {
    m.mains = true;
    m.deviceText = QStringLiteral("230V");
    // One pass per contact, not per relay: with two channels the rows read 11 21, 12 22 and 14 24,
    // so each relay has a column to itself.
    for (int i = 1; i <= m.channels; ++i) add(m, n("", i, "1"), Role::RelayCommon, i);
    for (int i = 1; i <= m.channels; ++i) add(m, n("", i, "2"), Role::RelayNc, i);
    for (int i = 1; i <= m.channels; ++i) add(m, n("", i, "4"), Role::RelayNo, i);
    return;
  }
  singleEnded(m, "DO");
  // The far side of the load: an NPN output switches it to 0 V, so its return terminals carry +24
  // V.
  const QString ret = m.sinking ? k24 : k0;
  const Role retRole = m.sinking ? Role::Plus24 : Role::Zero;
  if (m.channels == 2) {
    repeat(m, 2, ret, retRole);
    repeat(m, 2, kPE, Role::Earth);
  } else if (m.channels == 4) {
    repeat(m, 4, ret, retRole);
  } else {
    repeat(m, 2, ret, retRole);
  }
}

void analogIn(ModuleInfo& m, Field f) {
  m.kind = Kind::AnalogIn;
  switch (f) {
    case Field::AI_U:
      m.device = Device::Transmitter;
      m.deviceText = QStringLiteral("0..10V");
      singleEnded(m, "AI");
      if (m.channels == 2) {
        repeat(m, 2, k24, Role::Plus24);
        repeat(m, 2, kGnd, Role::Zero);
        repeat(m, 2, kShield, Role::Earth);
      } else {
        repeat(m, 4, kGnd, Role::Zero);
      }
      break;
    case Field::AI_I:
      // Two-wire transmitters, powered through the loop from +24 V.
      m.device = Device::Transmitter;
      m.deviceText = QStringLiteral("4..20mA");
      // The transmitter sits between +24 V and the input, so the flag is set although this is no
      // NPN module.
      m.sinking = true;
      singleEnded(m, "AI");
      if (m.channels == 2) {
        repeat(m, 2, k24, Role::Plus24);
        repeat(m, 2, kGnd, Role::Zero);
        repeat(m, 2, kShield, Role::Earth);
      } else {
        repeat(m, 4, k24, Role::Plus24);
      }
      break;
    case Field::AI_UPN:
      m.device = Device::VoltageSource;
      m.deviceText = QStringLiteral("\u00b110V");
      pairs(m, "AI");
      if (m.channels == 2) repeat(m, 2, kShield, Role::Earth);
      break;
    case Field::AI_RTD:
      m.device = Device::Resistance;
      m.deviceText = QStringLiteral("Pt100");
      pairs(m, "R");
      if (m.channels == 2) repeat(m, 2, kShield, Role::Earth);
      break;
    // Takes every field not named above, so describe may pass only analogue inputs here. Both
    // thermocouple variants get the same device and text; only specText tells them apart.
    default:  // thermocouples
      m.device = Device::Thermocouple;
      m.deviceText = QStringLiteral("Type K");
      pairs(m, "TC");
      repeat(m, 2, kShield, Role::Earth);
      break;
  }
}

void analogOut(ModuleInfo& m, Field f) {
  m.kind = Kind::AnalogOut;
  m.device = Device::Actuator;
  m.deviceText = f == Field::AO_U ? QStringLiteral("0..10V") : QStringLiteral("\u00b110V");
  singleEnded(m, "AO");
  if (m.channels == 2) {
    repeat(m, 2, kGnd, Role::Zero);
    repeat(m, 2, kShield, Role::Earth);
  } else {
    repeat(m, 4, kGnd, Role::Zero);
  }
}

QString specText(Field f) {
  switch (f) {
    case Field::DI:
    case Field::DI_PARA:
      return QStringLiteral("24V DC");
    case Field::DI_NPN:
      return QStringLiteral("24V NPN");
    case Field::DI_ETS:
      return QStringLiteral("24V ETS");
    case Field::DI_2O3:
      return QStringLiteral("24V 3-W");
    case Field::AI_U:
      return QStringLiteral("0-10V");
    case Field::AI_I:
      return QStringLiteral("4-20mA");
    case Field::AI_UPN:
      return QStringLiteral("\u00b110V");
    case Field::AI_RTD:
      return QStringLiteral("RTD");
    case Field::AI_TC:
      return QStringLiteral("TC");
    case Field::AI_TC7:
      return QStringLiteral("TC 7B");
    case Field::DO:
      return QStringLiteral("24V 0.5A");
    case Field::DO_NPN:
      return QStringLiteral("24V NPN");
    case Field::DO_ETS:
      return QStringLiteral("24V ETS");
    case Field::DO_2A:
      return QStringLiteral("24V 2A");
    case Field::DO_PWM:
      return QStringLiteral("PWM 0.5A");
    case Field::DO_REL230:
      return QStringLiteral("230V AC");
    case Field::AO_U:
      return QStringLiteral("0-10V");
    case Field::AO_UPN:
      return QStringLiteral("\u00b110V");
    default:
      return {};
  }
}

// Goes by the ending of the type, in capitals: "BN-MB" gives "MODBUS TCP". An unknown ending falls
// back to "Ethernet".
QString networkOf(const QString& type) {
  if (type.endsWith(QLatin1String("-DP"))) return QStringLiteral("PROFIBUS DP");
  if (type.endsWith(QLatin1String("-PN"))) return QStringLiteral("PROFINET");
  if (type.endsWith(QLatin1String("-MB"))) return QStringLiteral("MODBUS TCP");
  if (type.endsWith(QLatin1String("-EC"))) return QStringLiteral("EtherCAT");
  if (type.endsWith(QLatin1String("-CN"))) return QStringLiteral("CANopen");
  if (type.endsWith(QLatin1String("-DN"))) return QStringLiteral("DeviceNet");
  return QStringLiteral("Ethernet");
}

}  // namespace

ModuleInfo describe(const datafile::CatalogueRow& row) {
  ModuleInfo m;
  m.type = row.type;
  // Tested before any width, so the tile's own Mw has no say.
  if (row.type == QLatin1String("WIS")) {
    m.kind = Kind::Tile;
    return m;
  }
  if (row.mw == geometry::kBusNodeWidth) {
    m.kind = Kind::BusNode;
    m.network = networkOf(row.type);
    m.specText = QStringLiteral("24V DC");
    m.feedsSupply = true;
    add(m, QStringLiteral("24V S"), Role::Plus24);
    add(m, QStringLiteral("24V P"), Role::Plus24);
    add(m, QStringLiteral("0V S"), Role::Zero);
    add(m, QStringLiteral("0V P"), Role::Zero);
    repeat(m, 2, kPE, Role::Earth);
    return m;
  }
  if (row.mw != geometry::kModuleWidth) return m;

  const int levnr = numbertext::readInt(row.levnr).value_or(0);
  if (levnr == 63757 || levnr == 63758) {
    m.kind = Kind::Power;
    m.feedsSupply = true;
    if (levnr == 63757) {
      m.specText = QStringLiteral("24V 10A");
      repeat(m, 2, k24, Role::Plus24);
      repeat(m, 2, k0, Role::Zero);
    } else {
      m.specText = QStringLiteral("5V / 24V");
      add(m, QStringLiteral("24V S"), Role::Plus24);
      add(m, QStringLiteral("24V P"), Role::Plus24);
      add(m, QStringLiteral("0V S"), Role::Zero);
      add(m, QStringLiteral("0V P"), Role::Zero);
    }
    repeat(m, 2, kPE, Role::Earth);
    return m;
  }
  if (row.type.startsWith(QLatin1String("CM_"))) {
    m.kind = Kind::Distributor;
    const bool plus = row.type.contains(u'P');
    const bool zero = row.type.contains(u'N');
    // Eight terminals either way: CM_PN splits them into four of 24V and four of 0V, while CM_P
    // and CM_N give all eight to one rail. The letters are sought in the whole type, which works
    // because the prefix CM_ holds neither.
    const int each = plus && zero ? 4 : 8;
    m.specText = plus && zero ? QStringLiteral("24V / 0V") : plus ? k24 : k0;
    if (plus) repeat(m, each, k24, Role::Plus24);
    if (zero) repeat(m, each, k0, Role::Zero);
    return m;
  }

  const int c = channelIndex(row);
  if (c < 0) return m;
  const Field f = schema::kChannelFields[static_cast<std::size_t>(c)];
  m.channels = row.channels[static_cast<std::size_t>(c)];
  m.specText = specText(f);
  // The bounds rest on the order of schema::kChannelFields: 0 to 4 digital inputs, 5 to 10
  // analogue inputs, 11 to 16 digital outputs, then analogue outputs. A column inserted or moved
  // there means changing them here.
  if (c <= 4)
    digitalIn(m, f);
  else if (c <= 10)
    analogIn(m, f);
  else if (c <= 16)
    digitalOut(m, f);
  else
    analogOut(m, f);
  return m;
}

QColor kindColour(Kind kind) {
  switch (kind) {
    case Kind::DigitalIn:
      return QColor(0x2f, 0x6d, 0xb5);
    case Kind::DigitalOut:
      return QColor(0xc4, 0x3b, 0x2e);
    case Kind::AnalogIn:
      return QColor(0x2d, 0x8f, 0x4e);
    case Kind::AnalogOut:
      return QColor(0xd9, 0x9a, 0x1a);
    case Kind::Power:
      return QColor(0x6a, 0x44, 0x9c);
    case Kind::Distributor:
      return QColor(0x1d, 0x82, 0x8c);
    case Kind::BusNode:
      return QColor(0x3a, 0x3f, 0x46);
    // The tile and rows without a module kind get a neutral grey.
    default:
      return QColor(0x80, 0x80, 0x80);
  }
}

}  // namespace pictures
