// The help texts of tavrix-cli.
#include <QCoreApplication>
#include <QStringList>

#include "cli/options.h"

namespace cli {

namespace {

// Gives one line per count option, taken from wizards::countFields() so the help follows the
// fields the parser accepts. The lines are joined without a newline at the end; callers add it.
QString countLines() {
  QStringList lines;
  // The option and its N are padded on the right to 16 characters after two spaces, so the
  // descriptions start in the same column as in the texts below: --di-u N is 8 characters and gets
  // 8 spaces. The range is part of the translated text, so a change of wizards::kMinCount or
  // kMaxCount needs a change here too.
  for (const wizards::CountField& f : wizards::countFields())
    lines << QStringLiteral("  %1").arg(countOption(f) + QStringLiteral(" N"), -16) +
                 QCoreApplication::translate("tavrix-cli", "channels of %1 (0 to 350)")
                     .arg(QCoreApplication::translate("wizards", f.label));
  return lines.join(QLatin1Char('\n'));
}

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the English in the
// constant. commandHelp translates it when called, once a language is installed; the context
// "tavrix-cli" and the text itself are the key, so a changed character loses the translation until
// the catalogue follows.
const char* const kCommon = QT_TRANSLATE_NOOP(
    "tavrix-cli",
    "  --data FILE     the data file (default: Tavrix.dat in the current folder, else the one\n"
    "                  in the user's data folder ~/.local/share/Velta/Tavrix, as the program\n"
    "                  finds it), opened with the password of the program's settings\n"
    "                  (DatabasePassword)\n"
    "  --locale NAME   the locale of prices and decimals, such as de_DE or en_US (default: the\n"
    "                  user's locale)\n"
    "  --lang CODE     the language of the messages and the help: en, de, fr or nl (default:\n"
    "                  the environment's, LANGUAGE or LC_MESSAGES)\n"
    "  --help          this text\n");

// The last line says that the counts are below, so countLines() has to follow this text directly,
// as it does where commandHelp builds the station section.
const char* const kStation = QT_TRANSLATE_NOOP(
    "tavrix-cli",
    "The station (one of these; the default is the working configuration):\n"
    "  --slot K        the saved configuration in slot K (1 to 10)\n"
    "  --station LIST  bus node and modules by type, separated by commas (BN-PN,DI8,DO8);\n"
    "                  each is added as a double click in the catalogue tree adds it, power\n"
    "                  modules placed\n"
    "  --network NAME and the counts below: the new-system wizard's station\n");

// These options belong to the station group of the parser, so this section goes with the commands
// that take a station; slots and batch leave it out.
const char* const kChanges = QT_TRANSLATE_NOOP(
    "tavrix-cli",
    "Changing the data file (only when asked):\n"
    "  --store         the station becomes the working configuration of the data file\n"
    "  --save-slot K   the station is saved into slot K, as Save does in the program (the\n"
    "                  station then is the working configuration too)\n"
    "  --name TEXT     the slot's name with --save-slot (default: the name the slot has)\n"
    "                  Both change a data file named Tavrix.dat only, the name the program\n"
    "                  opens and locks; the command fails while a program holds it.\n");

// Shown for bom, report, order and batch, the commands whose options include the parser's
// selection group. parse() insists on the three separators of --special, so a blank field still
// needs its semicolon.
const char* const kSelection = QT_TRANSLATE_NOOP(
    "tavrix-cli",
    "The BOM options:\n"
    "  --option ID     tick the option row with this article id (repeatable)\n"
    "  --special \"QTY;ARTICLE;DESCRIPTION;PRICE\"\n"
    "                  a special row of the report (repeatable; the first replaces the\n"
    "                  default row 1, the mounting rail); --no-specials: none\n");

// The 50 characters are written by hand while the parser checks bom::ProjectInfo::kMaxLength, so
// the two have to be kept in step.
const char* const kProject =
    QT_TRANSLATE_NOOP("tavrix-cli",
                      "The project information of the report and the order list:\n"
                      "  --project TEXT  the project's name (default: Kest Tavrix)\n"
                      "  --customer TEXT the customer (default: Velta bv)\n"
                      "  --author TEXT   the author (default: Technical Product Support)\n"
                      "                  each at most 50 characters, as in the program's dialog\n");

// Each part ends in its own newline, and the one put between two parts makes the blank line that
// separates the sections. No newline is added after the last part.
QString join(std::initializer_list<QString> parts) {
  QStringList list(parts);
  return list.join(QLatin1Char('\n'));
}

}  // namespace

// main() prints this line to stderr below the message of a usage error, before it exits with code
// 2.
QString usageLine() {
  return QCoreApplication::translate(
      "tavrix-cli", "usage: tavrix-cli COMMAND [OPTIONS]  (tavrix-cli --help for the commands)");
}

// The list of commands is written by hand and does not come from the parser's table, so a new
// command has to be added to both. batch-row is left out, since it is there for batch itself.
QString overallHelp() {
  return QCoreApplication::translate(
      "tavrix-cli",
      "tavrix-cli: the Tavrix configurator without a window. Builds stations and writes\n"
      "their bill of material, report and picture with the program's own code.\n"
      "\n"
      "usage: tavrix-cli COMMAND [OPTIONS]\n"
      "\n"
      "Commands:\n"
      "  wizard    build a station from channel counts (or add them with --bulk-add) and\n"
      "            print its module types\n"
      "  bom       the bill of material, byte for byte as the program writes Tavrix.csv\n"
      "  report    the printed report as a PDF file\n"
      "  order     the order list: each article with its quantity and prices, and the total\n"
      "  picture   the station picture as a PNG file\n"
      "  price     the station's list price\n"
      "  panel     the info panel's five lists as tab-separated text\n"
      "  slots     the ten saved configurations\n"
      "  batch     one station per row of a file: a CSV, a PDF and a PNG each, and a summary\n"
      "  channels  the channel list: addresses, tags and comments as xlsx, CSV, PLCopen XML\n"
      "            or Structured Text\n"
      "  drawing   the station on its mounting rail to scale, as a DXF or an SVG file\n"
      "  markers   the markers of the modules and their channels for the label printer (CSV)\n"
      "\n"
      "tavrix-cli COMMAND --help tells a command's options. Messages go to stderr; the exit\n"
      "code is 0 on success, 1 when the command fails, 2 for a usage error.\n");
}

// Puts a command's usage text in front of the shared sections that match the option groups
// groupsOf() gives the command. An option moved to another group there needs its section moved
// here. The texts come out in the language installed at the time of the call, so main() installs
// it first.
QString commandHelp(Command command) {
  const QString common = QCoreApplication::translate("tavrix-cli", kCommon);
  // countLines() ends without a newline, so one is added to make this section end like the others.
  const QString station =
      QCoreApplication::translate("tavrix-cli", kStation) + countLines() + QLatin1Char('\n');
  const QString changes = QCoreApplication::translate("tavrix-cli", kChanges);
  const QString selection = QCoreApplication::translate("tavrix-cli", kSelection);
  const QString project = QCoreApplication::translate("tavrix-cli", kProject);
  switch (command) {
    // The counts stand alone in place of the station section, because --slot and --station are
    // refused for this command unless --bulk-add is given, and the usage text names them there.
    case Command::Wizard:
      return join({QCoreApplication::translate(
                       "tavrix-cli",
                       "usage: tavrix-cli wizard [--network NAME] [COUNTS] [--bulk-add [STATION]]\n"
                       "                         [--save-slot K [--name TEXT]] [--store]\n"
                       "\n"
                       "Builds the new-system wizard's station for the network (Modbus TCP,\n"
                       "Profinet, Profibus, CANopen, DeviceNet, EtherCAT, or the bus node's type;\n"
                       "default: Profinet)\n"
                       "and the channel counts, power modules placed, and prints its types one\n"
                       "a line, the bus node first. A station past 64 modules is refused with\n"
                       "the program's message. With --bulk-add the counts are added behind the\n"
                       "last module of the station given by --slot or --station (default: the\n"
                       "working configuration).\n"),
                   QCoreApplication::translate("tavrix-cli", "Counts:\n") + countLines() +
                       QLatin1Char('\n'),
                   changes, QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // The parser does not insist on --out for this command, which is why the usage line shows it
    // in brackets.
    case Command::Bom:
      return join({QCoreApplication::translate(
                       "tavrix-cli",
                       "usage: tavrix-cli bom [STATION] [--out FILE] [--option ID]...\n"
                       "\n"
                       "Writes the bill of material, the bytes the program writes "
                       "into Tavrix.csv,\n"
                       "to FILE (default: standard output).\n"),
                   station, selection, changes,
                   QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // The option is --pdf, not --out, and parse() refuses the command without it; the path lands
    // in the same Options field as --out.
    case Command::Report:
      return join({QCoreApplication::translate(
                       "tavrix-cli",
                       "usage: tavrix-cli report [STATION] --pdf FILE [--option ID]...\n"
                       "\n"
                       "Writes the printed report's pages into a PDF file, laid out as "
                       "the program\n"
                       "prints them.\n"),
                   station, selection, project, changes,
                   QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    case Command::Order:
      return join({QCoreApplication::translate(
                       "tavrix-cli",
                       "usage: tavrix-cli order [STATION] --out FILE [--option ID]...\n"
                       "\n"
                       "Writes the order list as the program's Report menu does: an "
                       "Excel workbook,\n"
                       "or CSV for spreadsheets when FILE ends in .csv.\n"),
                   station, selection, project, changes,
                   QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // The bounds 10 and 100 repeat those parse() checks for --zoom. Neither the BOM options nor
    // the project information is shown, since the picture command takes neither.
    case Command::Picture:
      return join({QCoreApplication::translate(
                       "tavrix-cli",
                       "usage: tavrix-cli picture [STATION] --png FILE [--zoom P]\n"
                       "\n"
                       "Writes the station picture as the program holds it into a PNG "
                       "file; --zoom\n"
                       "10 to 100 as the zoom slider sets it.\n"),
                   station, changes,
                   QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // No output option is listed, because groupsOf() gives price the station group only.
    case Command::Price:
      return join(
          {QCoreApplication::translate("tavrix-cli",
                                       "usage: tavrix-cli price [STATION]\n"
                                       "\n"
                                       "Prints the station's list price as the program says it.\n"),
           station, changes, QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    case Command::Panel:
      return join(
          {QCoreApplication::translate("tavrix-cli",
                                       "usage: tavrix-cli panel [STATION] [--out FILE]\n"
                                       "\n"
                                       "Prints the info panel's five lists as tab-separated lines: "
                                       "list, key, value.\n"),
           station, changes, QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // This command takes no station, so only the common options follow.
    case Command::Slots:
      return join({QCoreApplication::translate(
                       "tavrix-cli",
                       "usage: tavrix-cli slots\n"
                       "\n"
                       "Prints the ten saved configurations, one a line: number, name,"
                       " bus node and\n"
                       "module count, tab-separated.\n"),
                   QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // No station or change section is given: the station of each line comes from the file, and the
    // parser refuses those options for batch. The order of the nine counts is written out here and
    // not taken from wizards::countFields(), so a new field needs this text changed as well.
    case Command::Batch:
      return join(
          {QCoreApplication::translate(
               "tavrix-cli",
               "usage: tavrix-cli batch STATIONS.tsv --out DIR [--project TEXT] [--option ID]...\n"
               "\n"
               "Reads one station a line, tab-separated: a name, the network, then the nine\n"
               "counts in this order: DI_U DO_U DO_2A DO_REL AI_U AI_I AI_UPN AO_U AO_UPN.\n"
               "Empty lines and lines beginning with # are passed over, as is a first line\n"
               "beginning with \"name\". For each station it writes LINE-NAME.csv, .pdf,\n"
               ".png and .dxf, its channel list LINE-NAME-channels.csv and its markers\n"
               "LINE-NAME-markers.csv into DIR, and summary.tsv for all of them. A line that\n"
               "fails is said with its line number and the others are still made (exit code\n"
               "1). Stations are made in parallel on the machine's cores.\n"
               "\n"
               "The first line, beginning with \"name\", may name optional columns after the\n"
               "counts, in any order: project, customer, author (the project information),\n"
               "options (article ids separated by commas) and specials (special rows\n"
               "\"QTY;ARTICLE;DESCRIPTION;PRICE\" separated by \"|\"). A row's cell replaces the\n"
               "option given on the command line; an empty cell leaves it. Each file of a row\n"
               "is written whole, and a row that fails leaves none: summary.tsv lists the\n"
               "stations made, their total, then each line that failed and why.\n"),
           selection, project, QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // The usage text is looked up in the context "cli" and the Common heading in "tavrix-cli"; a
    // wrong context finds no translation and leaves the text in English.
    case Command::Drawing:
      return join(
          {QCoreApplication::translate(
               "cli",
               "usage: tavrix-cli drawing [STATION] --out FILE.dxf|FILE.svg\n"
               "\n"
               "Writes the station on its mounting rail, in millimetres at 1:1, as the\n"
               "Report menu's \"Export rail drawing...\" does: a DXF file (release 12) or,\n"
               "for a name ending in .svg, an SVG file.\n"),
           station, changes, QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    case Command::Markers:
      return join(
          {QCoreApplication::translate(
               "cli",
               "usage: tavrix-cli markers [STATION] --out FILE.csv [--modules-only]\n"
               "\n"
               "Writes the markers file as the Report menu's \"Export markers...\" does: one\n"
               "row per module and, unless --modules-only, one per channel.\n"),
           station, changes, QCoreApplication::translate("tavrix-cli", "Common:\n") + common});
    // parse() accepts this word like the others, so its help has to answer something, but one line
    // without the shared sections is enough for a command that users do not type.
    case Command::BatchRow:
      return QCoreApplication::translate(
          "tavrix-cli", "batch-row: one station of a batch (used by batch itself).\n");
    // channelsHelp takes just two texts to append, so the changes travel with the station section;
    // it writes the Common heading itself.
    case Command::Channels:
      return channelsHelp(station + changes, common);
  }
  // Reached by a value that has no case above; the switch has no default, so that a compiler can
  // warn about a command left out.
  return {};
}

}  // namespace cli
