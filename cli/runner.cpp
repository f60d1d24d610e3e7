#include "cli/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/commanderror.h"
#include "bom/csvexport.h"
#include "bom/listprice.h"
#include "cli/channelscommand.h"
#include "cli/cliuserinterface.h"
#include "cli/datafilepath.h"
#include "configs/backup.h"
#include "document/stationdocument.h"
#include "document/wholefile.h"
#include "store/datafilelock.h"
#include "store/schema.h"
#include "wizards/plannedstation.h"

namespace cli {

namespace {

// A command that cannot go on: its texts are said and the exit code is 1.
struct Failure {
  QStringList texts;
};

QString native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

void writePicture(const QString& path, const QImage& picture) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
      throw Failure{{QCoreApplication::translate("tavrix-cli", "Cannot write the picture: %1")
                         .arg(writer.errorString())}};
  }
  writeWhole(path, bytes);
}

// The document on a data file, with the user's answers from the command line.
class Session {
 public:
  // On the data file itself the station is built and saved or stored, and nothing is made.
  Session(const Options& o, bool onDataFile) : options_(o), onDataFile_(onDataFile) {}

  Outcome run();

 private:
  // Ends the command when a box would have been shown.
  void check() {
    if (ui_.hasTexts()) throw Failure{ui_.takeTexts()};
  }
  void open();
  void refuseLockedFile(const QString& workDir);
  void buildStation();
  void saveIntoSlot();
  void selectOptions();
  QByteArray output();
  QByteArray csv();
  QByteArray typesText() const;
  QByteArray panelText() const;
  QByteArray slotsText();
  QByteArray batchRow();

  const Options& options_;
  const bool onDataFile_;
  DataFileInUse inUse_;
  CliUserInterface ui_;
  QTemporaryDir copyDir_;
  QString workDir_;
  std::unique_ptr<Project> project_;
  std::unique_ptr<StationDocument> doc_;
};

// A command that only reads works on a private copy of the data file, so that the redraws'
// stores of the working configuration reach nothing of the user's. One that was asked to change
// the file works on the file itself, which must then have the program's name: the lock that
// keeps two programs apart is the one beside "Tavrix.dat".
void Session::open() {
  const QString path = dataFilePath(options_);
  const QFileInfo data(path);
  if (!data.isFile()) throw Failure{{missingDataFileMessage(options_)}};
  inUse_.hold(absolute(path));
  if (onDataFile_) {
    if (data.fileName() != Store::dataFileName())
      throw Failure{
          {QCoreApplication::translate(
               "tavrix-cli", "--store and --save-slot change a data file named \"%1\" only.")
               .arg(Store::dataFileName())}};
    workDir_ = QFileInfo(absolute(path)).path();
    refuseLockedFile(workDir_);
  } else {
    if (!copyDir_.isValid())
      throw Failure{{QCoreApplication::translate("tavrix-cli", "Cannot make a temporary folder: %1")
                         .arg(copyDir_.errorString())}};
    workDir_ = copyDir_.path();
    const QString copy = QDir(workDir_).filePath(Store::dataFileName());
    QFile source(absolute(path));
    if (!source.copy(copy))
      throw Failure{
          {QCoreApplication::translate("tavrix-cli", "Cannot read the data file \"%1\": %2")
               .arg(native(path), source.errorString())}};
  }
  project_ = std::make_unique<Project>(workDir_);
  // The station is computed as the program computes it, drawn only for a command that writes
  // its picture, and stored once, by the close.
  doc_ = std::make_unique<StationDocument>(*project_, ui_, StationDocument::Steps::Computed);
  doc_->FormActivate();
  check();
  if (!doc_->store().isOpen())
    throw Failure{
        {QCoreApplication::translate("tavrix-cli", "The data file \"%1\" could not be opened.")
             .arg(native(path))}};
}

// The window asks whether to open a file another program holds; the command line cannot be
// asked, so it says who holds it and changes nothing.
void Session::refuseLockedFile(const QString& workDir) {
  DataFileLock probe;
  const std::optional<DataFileLock::Holder> holder = probe.take(workDir);
  probe.release();
  if (!holder) return;
  const QString who = holder->appName.isEmpty()
                          ? QCoreApplication::translate("tavrix-cli", "another program")
                          : holder->appName;
  const QString file = native(QDir(workDir).filePath(Store::dataFileName()));
  const QString pid = QString::number(holder->pid);
  if (holder->hostName.isEmpty())
    throw Failure{{QCoreApplication::translate(
                       "tavrix-cli",
                       "The data file \"%1\" is open in another program: %2, process %3. "
                       "Nothing was changed; close that program first.")
                       .arg(file, who, pid)}};
  throw Failure{{QCoreApplication::translate(
                     "tavrix-cli",
                     "The data file \"%1\" is open in another program: %2, process %3 on %4. "
                     "Nothing was changed; close that program first.")
                     .arg(file, who, pid, holder->hostName)}};
}

void Session::buildStation() {
  const StationSource& s = options_.source;
  switch (s.kind) {
    case StationSource::Kind::Working:
      break;
    case StationSource::Kind::Slot: {
      const configs::OpenItems items = doc_->openItems();
      if (std::find(items.ids.begin(), items.ids.end(), s.slot) == items.ids.end())
        throw Failure{{QCoreApplication::translate(
                           "tavrix-cli", "Slot %1 cannot be opened: the data file has no such row.")
                           .arg(s.slot)}};
      doc_->openSlot(s.slot);
      break;
    }
    case StationSource::Kind::Types: {
      doc_->newSystem();
      check();
      for (const QString& type : s.types) {
        if (!doc_->catalogue().LookupType(type))
          throw Failure{
              {QCoreApplication::translate("tavrix-cli", "Error: %1 not found in the database.")
                   .arg(type)}};
        doc_->addFromCatalogue(type);
        check();
      }
      break;
    }
    case StationSource::Kind::Wizard:
      doc_->newFromWizard(s.network, s.counts);
      break;
  }
  check();
  if (s.bulkAdd) {
    doc_->bulkAdd(s.counts);
    check();
  }
  // The base bytes given to the channels command become the station's, and so are stored with
  // it by --store and --save-slot.
  const ChannelsOptions& c = options_.channels;
  if (options_.command == Command::Channels && (c.inputBase || c.outputBase)) {
    const ImageBases& bases = doc_->sysInfo().bases();
    doc_->setImageBases({c.inputBase.value_or(bases.input), c.outputBase.value_or(bases.output)});
  }
  if (options_.saveSlot && onDataFile_) {
    saveIntoSlot();
    check();
  }
}

// Into the slot given, under the name given or the name it has.
void Session::saveIntoSlot() {
  doc_->saveIntoSlot(configs::saveInto(doc_->slotNames(), *options_.saveSlot, options_.saveName));
}

// The options as the user would leave them in the dialog: the rows of the given article ids
// ticked, the special rows as given. An id that no row has ends the command.
void Session::selectOptions() {
  // The document's selection holds the data file's own option lists where it has them.
  bom::Selection selection = doc_->bomSelection();
  for (const QString& id : options_.optionIds)
    if (!selection.tick(id))
      throw Failure{
          {QCoreApplication::translate("tavrix-cli", "No option row has the article id \"%1\".")
               .arg(id)}};
  if (options_.noSpecials || !options_.specials.isEmpty())
    for (bom::SpecialRow& row : selection.specials) row.selected = false;
  for (int i = 0; i < options_.specials.size() && i < bom::kSpecialRowCount; ++i) {
    const QStringList fields = options_.specials.at(i).split(QLatin1Char(';'));
    bom::SpecialRow& row = selection.specials[static_cast<std::size_t>(i)];
    row.selected = true;
    row.quantity = fields.value(0);
    row.articleNumber = fields.value(1);
    row.description = fields.value(2);
    row.price = fields.value(3);
  }
  doc_->setBomSelection(std::move(selection));
  // The project information as the dialog would leave it: the program's own where none given.
  bom::ProjectInfo project = doc_->projectInfo();
  if (options_.project) project.naam = *options_.project;
  if (options_.customer) project.klant = *options_.customer;
  if (options_.author) project.auteur = *options_.author;
  doc_->setProjectInfo(std::move(project));
}

QByteArray Session::typesText() const {
  QByteArray text;
  for (const QString& type : doc_->sysInfo().entries()) text += type.toUtf8() + '\n';
  return text;
}

QByteArray Session::panelText() const {
  const InfoPanel& p = doc_->infoPanel();
  const std::pair<const char*, const KeyValueList*> lists[] = {{"INFlist", &p.INFlist},
                                                               {"DIlist", &p.DIlist},
                                                               {"DOlist", &p.DOlist},
                                                               {"AIlist", &p.AIlist},
                                                               {"AOlist", &p.AOlist}};
  QString text;
  for (const auto& [name, list] : lists)
    for (const KeyValueRow& row : list->rows())
      text += QString::fromLatin1(name) + QLatin1Char('\t') + row.key + QLatin1Char('\t') +
              row.value + QLatin1Char('\n');
  return text.toUtf8();
}

QByteArray Session::slotsText() {
  QString text;
  const configs::SlotNames names = doc_->slotNames();
  for (int nr = 1; nr <= configs::kSlotCount; ++nr) {
    const std::optional<QString>& name = names[static_cast<std::size_t>(nr - 1)];
    const std::optional<QStringList> fields = name ? doc_->slotFields(nr) : std::nullopt;
    if (!fields) {
      text += QCoreApplication::translate("tavrix-cli", "%1\t\t\t(no row)\n").arg(nr);
      continue;
    }
    int modules = 0;
    for (qsizetype i = 1; i < fields->size(); ++i)
      if (!fields->at(i).isEmpty()) ++modules;
    QString shown = *name;
    shown.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text += QStringLiteral("%1\t%2\t%3\t%4\n").arg(nr).arg(shown, fields->first()).arg(modules);
  }
  return text.toUtf8();
}

// The bill of material as the program writes it: the export's own Tavrix.csv in the work
// directory, handed on as its bytes. A refusal is the program's own message.
QByteArray Session::csv() {
  const QString path = QDir(workDir_).filePath(bom::kCsvFileName.toString());
  // An earlier Tavrix.csv there is not taken for this one's.
  QFile::remove(path);
  const bool written = doc_->exportCsv(path);
  check();
  QFile csv(path);
  if (!written || !csv.open(QIODevice::ReadOnly))
    throw Failure{
        {QCoreApplication::translate("tavrix-cli", "The bill of material was not written: %1")
             .arg(csv.errorString())}};
  return csv.readAll();
}

QByteArray Session::output() {
  switch (options_.command) {
    case Command::Wizard:
      return typesText();
    case Command::Bom: {
      selectOptions();
      const QByteArray bytes = csv();
      if (options_.out.isEmpty()) return bytes;
      writeWhole(absolute(options_.out), bytes);
      return {};
    }
    case Command::Report:
      selectOptions();
      ui_.setPdfPath(absolute(options_.out));
      doc_->PrintRep();
      check();
      if (!ui_.printed())
        throw Failure{{QCoreApplication::translate("tavrix-cli", "The report was not printed.")}};
      return {};
    case Command::Order:
      selectOptions();
      if (doc_->orderListPossible() && !options_.out.isEmpty())
        doc_->exportOrderList(absolute(options_.out));
      check();
      return {};
    case Command::Picture:
      if (options_.zoom) doc_->MsliderChange(*options_.zoom);
      check();
      writePicture(absolute(options_.out), doc_->drawnView().picture);
      return {};
    case Command::Price: {
      doc_->showListPrice();
      if (ui_.hasErrors()) check();
      return ui_.takeTexts().join(QLatin1Char('\n')).toUtf8() + '\n';
    }
    case Command::Panel: {
      const QByteArray text = panelText();
      if (options_.out.isEmpty()) return text;
      writeWhole(absolute(options_.out), text);
      return {};
    }
    case Command::Drawing:
      doc_->exportRailDrawing(absolute(options_.out));
      check();
      return {};
    case Command::Markers:
      doc_->exportMarkers(absolute(options_.out), options_.modulesOnly
                                                      ? panel::MarkerRows::ModulesOnly
                                                      : panel::MarkerRows::ModulesAndChannels);
      check();
      return {};
    case Command::Slots:
      return slotsText();
    case Command::BatchRow:
      return batchRow();
    case Command::Channels:
      writeChannels(*doc_, options_.channels, absolute(options_.out));
      check();
      return {};
    case Command::Batch:
      break;
  }
  return {};
}

// One row of a batch: the wizard's station, then its CSV, PDF, PNG, channel list, rail drawing
// (DXF) and markers in DIR; on standard output the module count, the list price and the types
// for the summary. A row that fails
// leaves none of its files: each is written whole, and those made before the failure are taken
// away again, so the folder holds whole rows only.
QByteArray Session::batchRow() {
  const QDir dir(absolute(options_.out));
  const QString stem = dir.filePath(batchFileStem(options_.batchLine, options_.batchName));
  QStringList made;
  try {
    selectOptions();
    const QString csvPath = stem + QStringLiteral(".csv");
    writeWhole(csvPath, csv());
    made << csvPath;
    const QString pdfPath = stem + QStringLiteral(".pdf");
    ui_.setPdfPath(pdfPath);
    doc_->PrintRep();
    if (ui_.printed()) made << pdfPath;
    check();
    if (!ui_.printed())
      throw Failure{{QCoreApplication::translate("tavrix-cli", "The report was not printed.")}};
    const QString pngPath = stem + QStringLiteral(".png");
    writePicture(pngPath, doc_->drawnView().picture);
    made << pngPath;
    const QString channelsPath = stem + QStringLiteral("-channels.csv");
    writeChannels(*doc_, ChannelsOptions{}, channelsPath);
    made << channelsPath;
    // The panel builder's files: the rail drawing and the markers of modules and channels.
    const QString drawingPath = stem + QStringLiteral(".dxf");
    doc_->exportRailDrawing(drawingPath);
    check();
    made << drawingPath;
    const QString markersPath = stem + QStringLiteral("-markers.csv");
    doc_->exportMarkers(markersPath, panel::MarkerRows::ModulesAndChannels);
    check();
    made << markersPath;
  } catch (...) {
    for (const QString& path : made) QFile::remove(path);
    throw;
  }
  const SysInfo& station = doc_->sysInfo();
  QStringList types(station.entries().begin(), station.entries().end());
  return QStringLiteral("%1\t%2\t%3\n")
      .arg(wizards::moduleCount(station))
      .arg(bom::listPrice(doc_->catalogue(), station).toString(QLocale::c()),
           types.join(QLatin1Char(',')))
      .toUtf8();
}

Outcome Session::run() {
  Outcome outcome;
  try {
    open();
    if (options_.command != Command::Slots) buildStation();
    if (!onDataFile_) outcome.out = output();
    // The copy is thrown away: only the data file itself gets the station stored.
    if (onDataFile_) {
      doc_->FormClose();
      check();
    }
    doc_.reset();
  } catch (const Failure& f) {
    if (doc_ && onDataFile_) doc_->FormClose();
    outcome.exitCode = 1;
    outcome.err = f.texts.join(QLatin1Char('\n'));
  } catch (const CommandError& e) {
    if (doc_ && onDataFile_) doc_->FormClose();
    outcome.exitCode = 1;
    outcome.err = e.text();
  }
  return outcome;
}

}  // namespace

QString batchFileStem(int line, const QString& name) {
  QString safe;
  for (const QChar c : name) {
    const bool keep = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                      (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                      (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                      c == QLatin1Char('_') || c == QLatin1Char('.');
    safe += keep ? c : QLatin1Char('_');
  }
  return QStringLiteral("%1-%2").arg(line, 3, 10, QLatin1Char('0')).arg(safe.left(80));
}

// Everything is done on a copy first; only a command that completed there is done again on the
// data file, so a station that fails half-way never reaches it.
Outcome run(const Options& options) {
  Outcome outcome = Session(options, false).run();
  if (outcome.exitCode != 0 || !options.changesDataFile()) return outcome;
  const Outcome applied = Session(options, true).run();
  if (applied.exitCode != 0) return applied;
  return outcome;
}

}  // namespace cli
