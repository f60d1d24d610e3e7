#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "cli/channelsoptions.h"
#include "wizards/channelcounts.h"
#include "wizards/network.h"

// The command line of tavrix-cli as data: which command, on which data file, for which
// station, with what output. Parsing checks the words only; what they name (the file, the
// slot's row, the types) is checked when the command runs.
namespace cli {

enum class Command {
  Wizard,
  Bom,
  Report,
  Order,
  Picture,
  Price,
  Panel,
  Slots,
  Batch,
  BatchRow,
  Channels,
  // The panel builder's files: the rail drawing (DXF or SVG) and the markers CSV.
  Drawing,
  Markers
};

// Where the station of a command comes from.
struct StationSource {
  enum class Kind { Working, Slot, Types, Wizard };
  Kind kind = Kind::Working;
  int slot = 0;       // Kind::Slot: the slot number 1 to 10
  QStringList types;  // Kind::Types: the bus node first, then the modules
  wizards::Network network = wizards::Network::Profinet;
  wizards::ChannelCounts counts;  // Kind::Wizard, and the counts of a bulk add
  bool bulkAdd = false;           // the counts are added to the station instead of a new one
};

struct Options {
  Command command = Command::Wizard;
  bool help = false;  // --help: the command's help, nothing else
  QString dataFile;   // --data; empty: found as the program finds it (cli/datafilepath.h)
  QString locale;     // empty: the user's locale
  StationSource source;
  // What may change the data file.
  std::optional<int> saveSlot;
  QString saveName;
  bool store = false;
  // Outputs: bom, order, drawing and markers --out, report --pdf, picture --png, batch --out (a
  // folder).
  QString out;
  bool modulesOnly = false;  // markers --modules-only: no channel rows
  std::optional<int> zoom;
  QStringList optionIds;  // --option, in the order given
  QStringList specials;   // --special "QTY;ARTICLE;DESCRIPTION;PRICE", in the order given
  bool noSpecials = false;
  // --project, --customer, --author: the project information of the report and order list;
  // none given: the program's own.
  std::optional<QString> project;
  std::optional<QString> customer;
  std::optional<QString> author;
  QString batchFile;
  // batch-row: the line of the batch file and the station's name.
  int batchLine = 0;
  QString batchName;
  // channels: the format, the tags file and the base bytes.
  ChannelsOptions channels;

  bool changesDataFile() const { return saveSlot.has_value() || store; }
};

struct Parsed {
  Options options;
  QString error;  // not empty: a usage error, said on stderr with exit code 2
};

// args without the program name.
Parsed parse(const QStringList& args);

// The command's name on the command line, and the help texts.
QString commandName(Command command);
QString overallHelp();
QString commandHelp(Command command);
QString usageLine();

// The nine count options, in the wizard's order: --di-u ... --ao-upn.
QString countOption(const wizards::CountField& field);

// A network by its name in the wizard ("Profinet", "Modbus TCP") or its bus node's type
// ("BN-PN"), letter case and blanks not counting.
std::optional<wizards::Network> networkByName(const QString& name);

}  // namespace cli
