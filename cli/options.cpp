/*
 * Turns the arguments of tavrix-cli into an Options value or a message saying what is wrong with
 * them. Tables drive it: kCommands maps words to commands, groupsOf gives a command its option
 * groups, and kOptionWords ties options to those groups. parse() finds the command, lets
 * QCommandLineParser read the words against that command's options alone, copies and checks the
 * values, and then settles which station source applies. Help is answered before the checks for
 * combinations and required outputs. The caller has to look at Parsed::error first, since the
 * options may be half filled when it is set.
 */
#include "cli/options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

#include "base/numbertext.h"
#include "bom/selection.h"

namespace cli {

namespace {

struct CommandWord {
  Command command;
  const char* word;
};
// The size is fixed at 13: an entry missing from the list would leave a null word at the end, and
// one too many does not compile. Both parse() and commandName() search this table.
constexpr std::array<CommandWord, 13> kCommands = {{
    {Command::Wizard, "wizard"},
    {Command::Bom, "bom"},
    {Command::Report, "report"},
    {Command::Order, "order"},
    {Command::Picture, "picture"},
    {Command::Price, "price"},
    {Command::Panel, "panel"},
    {Command::Slots, "slots"},
    {Command::Batch, "batch"},
    {Command::BatchRow, "batch-row"},
    {Command::Channels, "channels"},
    {Command::Drawing, "drawing"},
    {Command::Markers, "markers"},
}};

// Reads text as an integer and accepts it from low to high, both included: with 1 and 10, "10"
// gives 10 while "0" and "11" give nothing.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
  const auto n = numbertext::readInt(text);
  if (!n || *n < low || *n > high) return std::nullopt;
  return n;
}

// Letter case and spaces are dropped, so "Modbus TCP" and "modbustcp" compare equal.
QString normalised(const QString& name) {
  QString s = name.toLower();
  s.remove(QLatin1Char(' '));
  return s;
}

}  // namespace

// Derives the option from the field's name: DI_U becomes --di-u. Help and parser both use this, so
// they agree on the spelling.
QString countOption(const wizards::CountField& field) {
  return QStringLiteral("--") +
         QString::fromLatin1(field.name).toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Compares name with the network's list entry and with its bus node type, in enumerator order, and
// returns the first match. The enumerator doubles as the index into networkItems(), so the order
// of the two has to stay the same.
std::optional<wizards::Network> networkByName(const QString& name) {
  const QString wanted = normalised(name);
  for (int i = 0; i < wizards::kNetworkCount; ++i) {
    const auto network = static_cast<wizards::Network>(i);
    if (normalised(wizards::networkItems().at(i)) == wanted ||
        normalised(wizards::busNodeType(network)) == wanted)
      return network;
  }
  return std::nullopt;
}

QString commandName(Command command) {
  for (const CommandWord& c : kCommands)
    if (c.command == command) return QString::fromLatin1(c.word);
  return {};
}

namespace {

// Which options a command takes: the common ones, the station's, the BOM options', the project
// information's and the outputs'. Each option is said once here; QCommandLineParser reads them.
enum Group : unsigned {
  kStation = 1u << 0,
  kSelection = 1u << 1,
  kProject = 1u << 2,
  kOut = 1u << 3,
  kPdf = 1u << 4,
  kPng = 1u << 5,
  kRow = 1u << 6,
  kChannels = 1u << 7,
  kMarkers = 1u << 8,
};

// kOut, kPdf and kPng are never combined, which parse() relies on when it reads a single output
// path. A command with the value 0, such as slots, still takes the common options.
unsigned groupsOf(Command c) {
  switch (c) {
    case Command::Wizard:
    case Command::Price:
      return kStation;
    case Command::Bom:
      return kStation | kSelection | kOut;
    case Command::Report:
      return kStation | kSelection | kProject | kPdf;
    case Command::Order:
      return kStation | kSelection | kProject | kOut;
    case Command::Picture:
      return kStation | kPng;
    case Command::Panel:
      return kStation | kOut;
    case Command::Slots:
      return 0;
    case Command::Batch:
      return kSelection | kProject | kOut;
    case Command::BatchRow:
      return kStation | kSelection | kProject | kOut | kRow;
    case Command::Channels:
      return kStation | kOut | kChannels;
    case Command::Drawing:
      return kStation | kOut;
    case Command::Markers:
      return kStation | kOut | kMarkers;
  }
  return 0;
}

struct OptionWord {
  const char* name;
  const char* value;  // nullptr: a flag
  unsigned groups;    // 0: every command
};
// Every entry here has to be read by name in parse() too; an option only added to the table is
// accepted and then ignored.
constexpr OptionWord kOptionWords[] = {
    {"help", nullptr, 0},
    {"data", "FILE", 0},
    {"locale", "NAME", 0},
    {"slot", "K", kStation},
    {"station", "LIST", kStation},
    {"network", "NAME", kStation},
    {"bulk-add", nullptr, kStation},
    {"save-slot", "K", kStation},
    {"name", "TEXT", kStation},
    {"store", nullptr, kStation},
    {"option", "ID", kSelection},
    {"special", "ROW", kSelection},
    {"no-specials", nullptr, kSelection},
    {"project", "TEXT", kProject},
    {"customer", "TEXT", kProject},
    {"author", "TEXT", kProject},
    {"out", "PATH", kOut},
    {"pdf", "FILE", kPdf},
    {"png", "FILE", kPng},
    {"zoom", "P", kPng},
    {"line", "N", kRow},
    {"row-name", "TEXT", kRow},
    {"format", "FORMAT", kChannels},
    {"tags", "FILE", kChannels},
    {"input-base", "N", kChannels},
    {"output-base", "N", kChannels},
    {"separator", "SEP", kChannels},
    {"modules-only", nullptr, kMarkers},
};

// QCommandLineOption wants names without dashes, so the two in front are cut off: --di-u gives
// di-u.
QString countName(const wizards::CountField& field) {
  return countOption(field).mid(2);
}

void addOptions(QCommandLineParser& parser, Command command) {
  const unsigned groups = groupsOf(command);
  for (const OptionWord& w : kOptionWords) {
    // An option of a group the command lacks is not registered, so the parser itself reports it as
    // unknown: --png after bom is an error.
    if (w.groups != 0 && !(w.groups & groups)) continue;
    QCommandLineOption option(QString::fromLatin1(w.name));
    if (w.value) option.setValueName(QString::fromLatin1(w.value));
    parser.addOption(option);
  }
  if (groups & kStation)
    for (const wizards::CountField& f : wizards::countFields()) {
      QCommandLineOption option(countName(f));
      option.setValueName(QStringLiteral("N"));
      parser.addOption(option);
    }
}

// The parser's own errors in the words tavrix-cli has always used, naming the option as the
// user wrote it.
QString parserError(const QCommandLineParser& parser, const QStringList& words, Command command) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    // Unknown names come from the parser without their dashes, so the words are searched for the
    // one the user typed. --foo=3 is reported as --foo.
    for (const QString& word : words) {
      if (!word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) continue;
      const QString name =
          word.startsWith(QLatin1String("--")) ? word.section(QLatin1Char('='), 0, 0) : word;
      // A word with one dash is reported whole, since the parser splits -abc into the options a, b
      // and c. That holds for -h after a command as well, as only --help is registered.
      if (!word.startsWith(QLatin1String("--")) || unknown.contains(name.mid(2)))
        return QCoreApplication::translate("tavrix-cli", "%1 is not an option of %2")
            .arg(name, commandName(command));
    }
    return QCoreApplication::translate("tavrix-cli", "%1 is not an option of %2")
        .arg(QStringLiteral("--") + unknown.first(), commandName(command));
  }
  // QCommandLineParser says its errors in the language of Qt's translations; they are recognised
  // as it words them.
  const QString text = parser.errorText();
  static const char* const qtContext = "QCommandLineParser";
  for (const QString& word : words) {
    const QString name = word.section(QLatin1Char('='), 0, 0);
    // Qt quotes the part before the equals sign here, so name is compared: --store=yes gives
    // --store.
    if (text == QCoreApplication::translate(qtContext, "Unexpected value after '%1'.").arg(name))
      return QCoreApplication::translate("tavrix-cli", "%1 takes no value").arg(name);
    // A value can only be missing after a word without an equals sign, so the whole word is
    // compared.
    if (text == QCoreApplication::translate(qtContext, "Missing value after '%1'.").arg(word))
      return QCoreApplication::translate("tavrix-cli", "%1 needs a value").arg(name);
  }
  // When no wording matched, the option's name is cut out of the quotes in the parser's text.
  // Anything that does not begin with the English "Unexpected value" is then reported as a missing
  // value.
  static const QRegularExpression named(QStringLiteral("'([^']*)'"));
  const QString option = named.match(text).captured(1).section(QLatin1Char('='), 0, 0);
  if (text.startsWith(QLatin1String("Unexpected value")))
    return QCoreApplication::translate("tavrix-cli", "%1 takes no value").arg(option);
  return QCoreApplication::translate("tavrix-cli", "%1 needs a value").arg(option);
}

}  // namespace

Parsed parse(const QStringList& args) {
  Parsed result;
  Options& o = result.options;
  auto fail = [&result](const QString& text) {
    result.error = text;
    return result;
  };
  if (args.isEmpty()) return fail(QCoreApplication::translate("tavrix-cli", "no command given"));
  const QString first = args.first();
  if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
    o.help = true;
    o.command = Command::Batch;  // unused: the overall help
    return result;
  }
  bool known = false;
  for (const CommandWord& c : kCommands)
    if (first == QLatin1String(c.word)) {
      o.command = c.command;
      known = true;
    }
  if (!known)
    return fail(QCoreApplication::translate("tavrix-cli", "unknown command \"%1\"").arg(first));

  const QStringList words = args.mid(1);
  // "--" ends no options here: it is a word the command does not know.
  if (words.contains(QStringLiteral("--")))
    return fail(QCoreApplication::translate("tavrix-cli", "-- is not an option of %1")
                    .arg(commandName(o.command)));
  QCommandLineParser parser;
  addOptions(parser, o.command);
  // QCommandLineParser skips the first entry as the program's name, so one is put in front of the
  // words.
  if (!parser.parse(QStringList{QStringLiteral("tavrix-cli")} + words))
    return fail(parserError(parser, words, o.command));

  // values() lists every occurrence in order, value() gives the last one, or an empty string when
  // there is none. Qt warns about a name that was never registered, so options of a group are
  // asked for only after the test for that group.
  auto values = [&parser](const char* name) { return parser.values(QString::fromLatin1(name)); };
  auto given = [&parser](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
  auto last = [&parser](const char* name) { return parser.value(QString::fromLatin1(name)); };
  const unsigned groups = groupsOf(o.command);

  o.help = given("help");
  if (given("data")) o.dataFile = last("data");
  o.locale = last("locale");
  // Counts occurrences, not kinds: --slot 2 --slot 3 makes 2 and is refused further down, like
  // --slot with --station.
  int sourcesGiven = 0;
  bool countsGiven = false;
  bool networkGiven = false;
  if (groups & kStation) {
    for (const QString& v : values("slot")) {
      const std::optional<int> nr = wholeNumber(v, 1, 10);
      if (!nr)
        return fail(
            QCoreApplication::translate("tavrix-cli", "--slot takes a slot number from 1 to 10"));
      o.source.kind = StationSource::Kind::Slot;
      o.source.slot = *nr;
      ++sourcesGiven;
    }
    for (const QString& v : values("station")) {
      o.source.kind = StationSource::Kind::Types;
      o.source.types.clear();
      ++sourcesGiven;
      for (const QString& t : v.split(QLatin1Char(','))) o.source.types << t.trimmed();
      // A null QString equals an empty one, so this finds the gap in "BN-PN,,DI8" and also an
      // empty --station value.
      if (o.source.types.contains(QString()))
        return fail(QCoreApplication::translate(
            "tavrix-cli", "--station takes types separated by commas, none empty"));
    }
    for (const QString& v : values("network")) {
      const std::optional<wizards::Network> network = networkByName(v);
      if (!network)
        return fail(QCoreApplication::translate("tavrix-cli", "unknown network \"%1\"").arg(v));
      o.source.network = *network;
      networkGiven = true;
    }
    // Each repeat of a count is checked, and the last one stays. f.count is a pointer to a member,
    // so one loop fills all the counts.
    for (const wizards::CountField& f : wizards::countFields())
      for (const QString& v : parser.values(countName(f))) {
        const std::optional<int> n = wholeNumber(v, wizards::kMinCount, wizards::kMaxCount);
        if (!n)
          return fail(
              QCoreApplication::translate("tavrix-cli", "%1 takes a whole number from %2 to %3")
                  .arg(countOption(f))
                  .arg(wizards::kMinCount)
                  .arg(wizards::kMaxCount));
        o.source.counts.*f.count = *n;
        countsGiven = true;
      }
    o.source.bulkAdd = given("bulk-add");
    for (const QString& v : values("save-slot")) {
      o.saveSlot = wholeNumber(v, 1, 10);
      if (!o.saveSlot)
        return fail(QCoreApplication::translate("tavrix-cli",
                                                "--save-slot takes a slot number from 1 to 10"));
    }
    o.saveName = last("name");
    o.store = given("store");
  }
  if (groups & kSelection) {
    o.optionIds = values("option");
    for (const QString& v : values("special")) {
      // Exactly three separators make four fields; a field may be empty, but a semicolon inside
      // one is refused.
      if (v.count(QLatin1Char(';')) != 3)
        return fail(QCoreApplication::translate(
            "tavrix-cli",
            "--special takes four fields \"QTY;ARTICLE;DESCRIPTION;PRICE\" separated by \";\""));
      o.specials << v;
    }
    o.noSpecials = given("no-specials");
  }
  if (groups & kProject) {
    const std::pair<const char*, std::optional<QString>*> fields[] = {
        {"project", &o.project}, {"customer", &o.customer}, {"author", &o.author}};
    for (const auto& [name, into] : fields) {
      // An option not given leaves the optional as it was, which differs from --project= with an
      // empty text.
      if (!given(name)) continue;
      const QString v = last(name);
      if (v.size() > bom::ProjectInfo::kMaxLength)
        return fail(QCoreApplication::translate("tavrix-cli", "--%1 takes at most %2 characters")
                        .arg(QString::fromLatin1(name))
                        .arg(bom::ProjectInfo::kMaxLength));
      *into = v;
    }
  }
  if (groups & (kOut | kPdf | kPng))
    o.out = last(groups & kPdf ? "pdf" : groups & kPng ? "png" : "out");
  if (groups & kPng)
    for (const QString& v : values("zoom")) {
      o.zoom = wholeNumber(v, 10, 100);
      if (!o.zoom)
        return fail(
            QCoreApplication::translate("tavrix-cli", "--zoom takes a percentage from 10 to 100"));
    }
  if (groups & kRow) {
    // A number that cannot be used becomes 0 and not an error; the accepted range starts at 1, so
    // it cannot produce that value.
    if (given("line")) o.batchLine = wholeNumber(last("line"), 1, 1 << 30).value_or(0);
    o.batchName = last("row-name");
  }
  if (groups & kMarkers) o.modulesOnly = given("modules-only");
  // The parser has already fetched the value, so the callback handed to channelsOption just copies
  // it. channelsOption knows all five names, so Error is the one answer that needs handling.
  if (groups & kChannels)
    for (const char* name : {"format", "tags", "input-base", "output-base", "separator"}) {
      if (!given(name)) continue;
      const QString value = last(name);
      const auto take = [&value](QString& into) {
        into = value;
        return true;
      };
      QString error;
      if (channelsOption(QStringLiteral("--") + QString::fromLatin1(name), take, o.channels,
                         error) == ChannelsWord::Error)
        return fail(error);
    }
  QStringList positional = parser.positionalArguments();
  // Values are checked before this, so bom --slot 99 --help is an error, but the checks that
  // follow do not apply to help: report --help needs no --pdf.
  if (o.help) return result;
  if (sourcesGiven > 1)
    return fail(QCoreApplication::translate(
        "tavrix-cli", "give the station as --slot, --station or the counts, not two"));

  // batch leaves here because its stations come from the file; settling the station source below
  // does not concern it.
  if (o.command == Command::Batch) {
    if (positional.size() != 1)
      return fail(QCoreApplication::translate("tavrix-cli", "batch takes one file of stations"));
    o.batchFile = positional.first();
    if (o.out.isEmpty())
      return fail(QCoreApplication::translate("tavrix-cli", "batch needs --out DIR"));
    return result;
  }
  if (o.command == Command::Channels && positional.size() == 1) {
    // channels STATION: a slot number, or the types separated by commas.
    if (sourcesGiven > 0 || countsGiven || networkGiven)
      return fail(QCoreApplication::translate(
          "tavrix-cli", "give the station as --slot, --station or the counts, not two"));
    const QString s = positional.takeFirst();
    // A number from 1 to 10 is a slot; whatever else is given, 11 included, is read as a list of
    // types.
    if (const std::optional<int> nr = wholeNumber(s, 1, 10)) {
      o.source.kind = StationSource::Kind::Slot;
      o.source.slot = *nr;
    } else {
      o.source.kind = StationSource::Kind::Types;
      o.source.types.clear();
      for (const QString& t : s.split(QLatin1Char(','))) o.source.types << t.trimmed();
      if (o.source.types.contains(QString()))
        return fail(QCoreApplication::translate(
            "tavrix-cli", "the station takes types separated by commas, none empty"));
    }
  }
  if (!positional.isEmpty())
    return fail(QCoreApplication::translate("tavrix-cli", "unexpected argument \"%1\"")
                    .arg(positional.first()));

  if (o.command == Command::Wizard || o.command == Command::BatchRow) {
    // The wizard builds from the counts; with --bulk-add it adds them to the station named.
    if (!o.source.bulkAdd) {
      // A kind other than Working means that --slot or --station was given. With --bulk-add the
      // kind stays as set, so the counts are added to that slot, those types or the working
      // configuration.
      if (o.source.kind != StationSource::Kind::Working)
        return fail(QCoreApplication::translate("tavrix-cli",
                                                "--slot and --station go with --bulk-add only"));
      o.source.kind = StationSource::Kind::Wizard;
    }
  } else if (countsGiven || networkGiven) {
    if (o.source.kind != StationSource::Kind::Working)
      return fail(QCoreApplication::translate(
          "tavrix-cli", "give the station as --slot, --station or the counts, not two"));
    if (o.source.bulkAdd)
      return fail(
          QCoreApplication::translate("tavrix-cli", "--bulk-add goes with the wizard command"));
    // For the other commands a count or --network alone is enough to ask for a wizard station:
    // price --di-u 8 needs no more.
    o.source.kind = StationSource::Kind::Wizard;
  } else if (o.source.bulkAdd) {
    return fail(
        QCoreApplication::translate("tavrix-cli", "--bulk-add goes with the wizard command"));
  }
  if (!o.saveName.isEmpty() && !o.saveSlot)
    return fail(QCoreApplication::translate("tavrix-cli", "--name goes with --save-slot"));
  if (o.command == Command::Order && o.out.isEmpty())
    return fail(
        QCoreApplication::translate("tavrix-cli", "order needs --out FILE (.xlsx or .csv)"));
  if (o.command == Command::Report && o.out.isEmpty())
    return fail(QCoreApplication::translate("tavrix-cli", "report needs --pdf FILE"));
  if (o.command == Command::Picture && o.out.isEmpty())
    return fail(QCoreApplication::translate("tavrix-cli", "picture needs --png FILE"));
  if (o.command == Command::Channels && o.out.isEmpty())
    return fail(QCoreApplication::translate(
        "tavrix-cli", "channels needs --out FILE (.xlsx, .csv, .xml or .st)"));
  // An empty path fails this as well, so a missing --out needs no separate test; rail.DXF passes.
  if (o.command == Command::Drawing &&
      !(o.out.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive) ||
        o.out.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)))
    return fail(
        QCoreApplication::translate("cli", "drawing needs --out FILE.dxf or --out FILE.svg"));
  if (o.command == Command::Markers && o.out.isEmpty())
    return fail(QCoreApplication::translate("cli", "markers needs --out FILE.csv"));
  if (o.command == Command::BatchRow && o.out.isEmpty())
    return fail(QCoreApplication::translate("tavrix-cli", "batch-row needs --out DIR"));
  return result;
}

}  // namespace cli
