#pragma once

#include <QString>
#include <vector>

#include "channels/layout.h"
#include "channels/station.h"
#include "store/schema.h"

class Catalogue;

// The station's channels: every channel of its input and output modules, with its place in the
// process image, its IEC 61131-3 address, its Modbus register on a Modbus TCP bus node, and its
// tag and comment.
//
// A module's channels come from the channel columns of its catalogue row (DI ... AO_UPN) in
// column order, numbered from 1 within the module. As the info panel counts them, an input
// module (by its supplier number) brings its input columns and an output module its output
// columns; a digital channel takes 1 bit and an analogue one 16, so the list's used bits equal
// the panel's "PII_Used" and "PIO_Used". Entries that the catalogue does not hold, and every
// other module, bring no channel.
namespace channels {

enum class Direction { Input, Output };

enum class ModbusTable { None, DiscreteInput, Coil, InputRegister, HoldingRegister };

// The settings of a station's addresses and default tags.
struct AddressSettings {
  // The first byte of the input and of the output image, 0 to kMaxBaseByte.
  int inputBase = 0;
  int outputBase = 0;
  // Whether %IW/%QW count words (byte / 2) instead of bytes; the bases must then be even.
  bool wordsCountWords = false;
  // The pattern of the default tags (tags.h); empty for the default pattern.
  QString tagPattern;
  bool operator==(const AddressSettings&) const = default;
};
inline constexpr int kMaxBaseByte = 65534;

struct Channel {
  int position = 0;  // 1 to 64, the module's place on the rail
  QString moduleType;
  QString articleNumber;  // the catalogue's Velnr
  int channel = 0;        // from 1 within the module
  schema::Field kind = schema::Field::DI;
  Direction direction = Direction::Input;
  bool analogue = false;
  int bitOffset = 0;  // from the start of the direction's image, the base not counted
  int bits = 1;       // 1 or 16
  QString address;    // %IX3.4, %IW12, %QX0.0, %QW2
  ModbusTable modbusTable = ModbusTable::None;
  int modbusRegister = -1;  // 0-based within its table; -1 on other bus nodes
  QString tag;              // the typed tag, else the default
  bool tagTyped = false;
  QString comment;

  QString kindName() const { return QString::fromLatin1(schema::fieldName(kind)); }
  QString dataType() const;  // BOOL or INT
  QString directionName() const;
};

// Bits skipped in the per-module layout before a module's first channel or before an analogue
// channel, shown as such.
struct Padding {
  Direction direction = Direction::Input;
  int position = 0;  // the module that starts after the gap
  int bitOffset = 0;
  int bits = 0;
};

struct ChannelList {
  QString busNode;  // the bus node's type, empty without one
  BusNodeImage image;
  AddressSettings settings;
  std::vector<Channel> channels;  // in rail order, each module's in column order
  std::vector<Padding> padding;
  int usedInputBits = 0;  // the channels' bits, padding not counted
  int usedOutputBits = 0;
  int paddingInputBits = 0;
  int paddingOutputBits = 0;

  // The image's extent in bytes per direction: from byte 0 (the base not counted) to the end
  // of its last channel, padding included.
  int inputBytes() const;
  int outputBytes() const;
  // The channel at a position and channel number, or null.
  const Channel* find(int position, int channel) const;
};

// Builds the list of a station. The settings are checked first (a base outside 0 to
// kMaxBaseByte, an odd base where words count words, a default tag pattern that makes no tag)
// and a fault throws a CommandError saying so; a typed tag that is no valid identifier or taken
// twice is shown as typed (validation refuses it before it is stored, tags.h). A Levnr that is no
// whole number throws the calculation's CommandError. A station of more than 65 entries has no
// channels, as the panel walks none.
ChannelList channelList(const Catalogue& catalogue, const StationEntries& station,
                        const BusNodeImage& image, const AddressSettings& settings);

// Why the typed tag is refused for the channel at that position and number, as a sentence for
// the user (no valid tag, tags.h, or the typed tag of another channel); a null string when it
// may be stored. An empty tag (back to the default) is always allowed.
QString tagRefusal(const ChannelList& list, int position, int channel, const QString& tag);

// A channel as messages name it: "position 3, channel 2".
QString channelName(int position, int channel);

// "Discrete input", "Coil", "Input register", "Holding register", empty for none.
QString modbusTableName(ModbusTable table);
// The familiar 1-based five-digit form: 10001 + n, 00001 + n, 30001 + n, 40001 + n; empty where
// there is no register or it does not fit five digits.
QString modbusFiveDigit(ModbusTable table, int zeroBased);

}  // namespace channels
