/*
 * Holds the built-in catalogue tree and turns a chosen node text into a change of the station. The
 * text is cut down to its type by FilterType, the type is looked up in the catalogue, and the
 * record's module width alone decides whether it is a bus node, a module or neither. addNode
 * changes the station and returns a result, which message turns into the text for the user.
 * hasBusNode applies the same width test to entry 0 without changing anything.
 */
#include "editing/catalogus.h"

#include <QCoreApplication>

#include "base/geometry.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"

using namespace Qt::StringLiterals;

namespace catalogus {

namespace {

constexpr int kBusNodeMw = geometry::kBusNodeWidth;
constexpr int kModuleMw = geometry::kModuleWidth;

// In each node text the first word is the key that addNode looks up, so it must match a catalogue
// type and be followed by a blank. The rest of the text is for display only, and the order here is
// the order shown.
std::vector<Group> makeGroups() {
  // The analogue texts hold U+00D7 (multiplication sign) and U+2026 (ellipsis) as single
  // characters; mixed with a plain "X" in some texts, as the catalogue spells them.
  return {
      {u"Bus Nodes"_s,
       {u"BN-DP Tavrix Profibus-Slave"_s, u"BN-PN Tavrix PROFINET Device"_s,
        u"BN-MB Tavrix Modbus TCP-Slave"_s, u"BN-EC Tavrix EtherCAT-Slave"_s,
        u"BN-CN Tavrix CANopen-Slave"_s, u"BN-DN Tavrix DeviceNet-Slave"_s}},
      {u"Digital Inputs"_s,
       {u"DI2 Tavrix DI2"_s, u"DI2_PARA Tavrix DI2 parameterizable"_s, u"DI2_NPN Tavrix DI2 NPN"_s,
        u"DI2_ETS Tavrix DI2 Edge Time Stamp"_s, u"DI4 Tavrix DI4"_s,
        u"DI4_PARA Tavrix DI4 parameterizable"_s, u"DI4_NPN Tavrix DI4 NPN"_s,
        u"DI4_ETS Tavrix DI4 Edge Time Stamp"_s, u"DI4_2O3 Tavrix DI4 connect 2/3 Wire"_s,
        u"DI8 Tavrix DI8"_s, u"DI8_NPN Tavrix DI8 NPN"_s}},
      {u"Digital Outputs"_s,
       {u"DO2 Tavrix DO2"_s, u"DO2_NPN Tavrix DO2 NPN"_s, u"DO2_ETS Tavrix DO2 Edge Time Stamp"_s,
        u"DO2_2A Tavrix DO2 2A"_s, u"DO2_PWM Tavrix DO2 PWM 0,5A"_s,
        u"DO2_REL230 Tavrix DO2 230VAC Relais"_s, u"DO4 Tavrix DO4"_s, u"DO4_NPN Tavrix DO4 NPN"_s,
        u"DO4_ETS Tavrix DO4 Edge Time Stamp"_s, u"DO4_2A Tavrix DO4 2A"_s, u"DO8 Tavrix DO8"_s,
        u"DO8_NPN Tavrix DO8 NPN"_s}},
      {u"Analog Inputs"_s,
       {u"AI2_TC Tavrix AI2\u00D716 Bit TC"_s, u"AI2_U Tavrix AI2X16 Bit U=0\u2026.10Vdc"_s,
        u"AI2_I Tavrix AI2\u00D716 Bit I=0(4)\u202620mA"_s,
        u"AI2_UPN Tavrix AI2X16 Bit U= -10\u2026+10Vdc"_s,
        u"AI2_TC7 Tavrix AI2\u00D716 Bit TC 7 Byte"_s,
        u"AI4_U Tavrix AI4X16 BIT U=0\u2026.10 Vdc"_s,
        u"AI4_I Tavrix AI4X16 BIT I=0(4)\u202620mA"_s,
        u"AI4_UPN Tavrix AI4X16 Bit U= -10\u2026+10Vdc"_s, u"AI4_RTD Tavrix AI4X 16 BIT RTD"_s}},
      {u"Analog Output"_s,
       {u"AO2_U Tavrix AO2X16 Bit U= 0\u202610 Vdc"_s,
        u"AO2_UPN Tavrix AO2X16 Bit U= -10\u2026+10 Vdc"_s, u"AO4_U Tavrix AO4X16Bit U=0.10Vdc"_s,
        u"AO4_UPN Tavrix AO4X16Bit U= -10V\u2026+10Vdc"_s}},
      {u"Power Modules"_s,
       {u"PM Power Module I/O 24Vdc/10A"_s, u"PM2 Power Module 5Vdc/2A + 24Vdc/4A"_s,
        u"CM_PN Potential distributor module 4xDC 24V, 4xDC 0V clamps"_s,
        u"CM_N Potential distributor module 8xDC 0V clamps"_s,
        u"CM_P Potential distributor module 8xDC 24V clamps"_s}},
  };
}

}  // namespace

const std::vector<Group>& groups() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid for callers.
  static const std::vector<Group> kGroups = makeGroups();
  return kGroups;
}

bool hasBusNode(const Catalogue& catalogue, const SysInfo& sysInfo) {
  // The count is tested first, so entry 0 is read only when there is one.
  if (sysInfo.count() == 0 || sysInfo.get(0).isEmpty()) return false;
  const Catalogue::Row* row = catalogue.LookupType(sysInfo.get(0));
  return row && row->integer(schema::Field::Mw) == kBusNodeMw;
}

AddResult addNode(const Catalogue& catalogue, SysInfo& sysInfo, const QString& nodeText) {
  // A group text ends here too: "Digital Inputs" is cut to "Digital", which finds no record.
  const Catalogue::Row* row = catalogue.LookupType(FilterType(nodeText));
  if (!row) return AddResult::NotFound;
  // The type as the catalogue spells it is what goes into the station.
  const QString type = row->text(schema::Field::Type);
  const qint64 width = row->integer(schema::Field::Mw);
  // Zero has its own result because it points to a faulty record, whereas another unexpected width
  // is passed over silently as OtherWidth.
  if (width == 0) return AddResult::BrokenWidth;
  if (width == kModuleMw) {
    const int n = sysInfo.count();
    // Entry 0 belongs to the bus node, so a module appended to an empty station would land in its
    // place.
    if (n == 0) return AddResult::NoBusNode;
    // The limit counts the bus node as well: with 64 entries one more module fits as the 65th, and
    // with 65 it is refused.
    if (n >= geometry::kMaxEntries) return AddResult::StationFull;
    sysInfo.append(type);
    return AddResult::Appended;
  }
  if (width == kBusNodeMw) {
    // No check for a full station is needed, since a bus node replaces entry 0 or becomes the
    // first entry.
    sysInfo.setBusNode(type);
    return AddResult::BusNodeSet;
  }
  return AddResult::OtherWidth;
}

QString message(AddResult result) {
  switch (result) {
    case AddResult::BrokenWidth:
      return QCoreApplication::translate("editing", "Database error on field Module Width !");
    case AddResult::NoBusNode:
      return QCoreApplication::translate("editing", "Please add a bus node first !");
    case AddResult::StationFull:
      return QCoreApplication::translate("editing", "You can not add modules any more...");
    // These results are listed rather than left to a default, so a compiler can warn when a new
    // result is not handled.
    case AddResult::NotFound:
    case AddResult::Appended:
    case AddResult::BusNodeSet:
    case AddResult::OtherWidth:
      break;
  }
  return {};
}

}  // namespace catalogus

QString FilterType(const QString& exType) {
  const qsizetype blank = exType.indexOf(QLatin1Char(' '));
  // Covers both no blank (-1) and a leading blank (0), where cutting would give an empty type.
  // "DI8 Tavrix DI8" has its blank at 3 and gives "DI8".
  if (blank <= 0) return exType;
  return exType.left(blank);
}

QString filterSpaties(const QString& fs) {
  // Works on a copy because remove changes the string in place.
  QString out = fs;
  out.remove(QLatin1Char(' '));
  return out;
}
