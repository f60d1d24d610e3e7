#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "store/datafile.h"

// What the pictures of a catalogue row show: the kind of module, its channels, the texts of its
// label strip and the assignment of its terminals, numbered row by row (1 and 2 in the first row
// of the terminal block, 3 and 4 in the second, ...).
namespace pictures {

enum class Kind {
  None,
  Tile,
  BusNode,
  DigitalIn,
  DigitalOut,
  AnalogIn,
  AnalogOut,
  Power,
  Distributor
};

// What a terminal is wired to in the field.
enum class Role {
  Signal,    // a channel: field device between the terminal and its return rail
  PairPlus,  // first terminal of a two-wire device (the second follows as PairMinus)
  PairMinus,
  Plus24,       // +24 V DC
  Zero,         // 0 V
  Earth,        // PE / shield
  RelayCommon,  // relay contact: root
  RelayNo,      // normally open
  RelayNc,      // normally closed
};

// The field device drawn at a signal terminal of the wiring diagram.
enum class Device {
  None,
  Switch,
  ProximitySensor,
  Lamp,
  Coil,
  Valve,
  VoltageSource,
  Transmitter,
  Thermocouple,
  Resistance,
  Actuator
};

struct Terminal {
  QString label;  // as printed on the module's side, "DI3", "24V", "AI2+"
  Role role = Role::Signal;
  int channel = 0;  // 1-based for channel terminals
};

struct ModuleInfo {
  Kind kind = Kind::None;
  QString type;
  QString network;   // bus nodes: "PROFINET", "Profibus DP" ...
  QString specText;  // second line of the label strip: "24 V DC", "0..10 V" ...
  int channels = 0;
  bool sinking = false;      // NPN: inputs switch to 0 V, outputs drive loads from +24 V
  bool mains = false;        // relay outputs switching 230 V AC
  bool feedsSupply = false;  // bus nodes and power modules take the 24 V DC feed
  Device device = Device::None;
  QString deviceText;  // "PNP", "Pt100", "0..10V" ... written beside the device symbol
  std::vector<Terminal> terminals;
};

ModuleInfo describe(const datafile::CatalogueRow& row);

// The colour of the label strip by kind: digital in blue, digital out red, analogue in green,
// analogue out amber, power violet, distributor teal, bus node anthracite.
QColor kindColour(Kind kind);

}  // namespace pictures
