#include "cli/runner.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>

#include "base/commanderror.h"
#include "bom/csvexport.h"
#include "bom/listprice.h"
#include "cli/channelscommand.h"
#include "cli/cliuserinterface.h"
#include "configs/backup.h"
#include "document/stationdocument.h"
#include "document/wholefile.h"
#include "store/schema.h"
#include "wizards/plannedstation.h"

namespace cli {

namespace {

// A command that cannot go on: its texts are said and the exit code is 1.
struct Failure {
  QStringList texts;
};

QString absolute(const QString& path) {
  return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

void writePicture(const QString& path, const QImage& picture) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
      throw Failure{{QStringLiteral("Cannot write the picture: %1").arg(writer.errorString())}};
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
  void buildStation();
  void saveIntoSlot();
  void selectOptions();
  QByteArray output();
  QByteArray typesText() const;
  QByteArray panelText() const;
  QByteArray slotsText();
  QByteArray batchRow();

  const Options& options_;
  const bool onDataFile_;
  CliUserInterface ui_;
  QTemporaryDir copyDir_;
  QString workDir_;
  std::unique_ptr<StationDocument> doc_;
};

// A command that only reads works on a private copy of the data file, so that the redraws'
// stores of the working configuration reach nothing of the user's. One that was asked to change
// the file works on the file itself, which must then have the program's name.
void Session::open() {
  const QFileInfo data(options_.dataFile);
  if (!data.isFile())
    throw Failure{{QStringLiteral("The data file \"%1\" is missing.")
                       .arg(QDir::toNativeSeparators(options_.dataFile))}};
  if (onDataFile_) {
    if (data.fileName() != Store::dataFileName())
      throw Failure{{QStringLiteral("--store and --save-slot change a data file named \"%1\" only.")
                         .arg(Store::dataFileName())}};
    workDir_ = data.absolutePath();
  } else {
    if (!copyDir_.isValid())
      throw Failure{
          {QStringLiteral("Cannot make a temporary folder: %1").arg(copyDir_.errorString())}};
    workDir_ = copyDir_.path();
    const QString copy = QDir(workDir_).filePath(Store::dataFileName());
    QFile source(data.absoluteFilePath());
    if (!source.copy(copy))
      throw Failure{{QStringLiteral("Cannot read the data file \"%1\": %2")
                         .arg(QDir::toNativeSeparators(options_.dataFile), source.errorString())}};
  }
  doc_ = std::make_unique<StationDocument>(ui_);
  // The document starts in its work directory, as the program does.
  const QString before = QDir::currentPath();
  QDir::setCurrent(workDir_);
  doc_->FormActivate();
  QDir::setCurrent(before);
  check();
  if (!doc_->store().isOpen())
    throw Failure{{QStringLiteral("The data file \"%1\" could not be opened.")
                       .arg(QDir::toNativeSeparators(options_.dataFile))}};
}

void Session::buildStation() {
  const StationSource& s = options_.source;
  switch (s.kind) {
    case StationSource::Kind::Working:
      break;
    case StationSource::Kind::Slot: {
      const configs::OpenItems items = doc_->openItems();
      if (std::find(items.ids.begin(), items.ids.end(), s.slot) == items.ids.end())
        throw Failure{{QStringLiteral("Slot %1 cannot be opened: the data file has no such row.")
                           .arg(s.slot)}};
      doc_->openSlot(s.slot);
      break;
    }
    case StationSource::Kind::Types: {
      doc_->newSystem();
      check();
      for (const QString& type : s.types) {
        if (!doc_->catalogue().LookupType(type))
          throw Failure{{QStringLiteral("Error: %1 not found in the database.").arg(type)}};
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
  bom::Selection selection = bom::Selection::defaults();
  for (const QString& id : options_.optionIds)
    if (!selection.tick(id))
      throw Failure{{QStringLiteral("No option row has the article id \"%1\".").arg(id)}};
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
      text += QStringLiteral("%1\t\t\t(no row)\n").arg(nr);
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
// directory, handed on as its bytes.
QByteArray csvOf(StationDocument& doc, const QString& workDir) {
  const QString path = QDir(workDir).filePath(bom::kCsvFileName.toString());
  doc.exportCsv(path);
  QFile csv(path);
  if (!csv.open(QIODevice::ReadOnly))
    throw Failure{
        {QStringLiteral("The bill of material was not written: %1").arg(csv.errorString())}};
  return csv.readAll();
}

QByteArray Session::output() {
  switch (options_.command) {
    case Command::Wizard:
      return typesText();
    case Command::Bom: {
      // The export writes into the work directory; an earlier Tavrix.csv there is not taken
      // for this one's.
      QFile::remove(QDir(workDir_).filePath(bom::kCsvFileName.toString()));
      selectOptions();
      const QByteArray bytes = csvOf(*doc_, workDir_);
      check();
      if (options_.out.isEmpty()) return bytes;
      writeWhole(absolute(options_.out), bytes);
      return {};
    }
    case Command::Report:
      selectOptions();
      ui_.setPdfPath(absolute(options_.out));
      doc_->PrintRep();
      check();
      if (!ui_.printed()) throw Failure{{QStringLiteral("The report was not printed.")}};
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
      writePicture(absolute(options_.out), doc_->view().picture);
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

// One row of a batch: the wizard's station, then its CSV, PDF, PNG, rail drawing (DXF) and
// markers in DIR; on standard output the module count, the list price and the types for the
// summary.
QByteArray Session::batchRow() {
  const QDir dir(absolute(options_.out));
  const QString stem = dir.filePath(batchFileStem(options_.batchLine, options_.batchName));
  QFile::remove(QDir(workDir_).filePath(bom::kCsvFileName.toString()));
  selectOptions();
  writeWhole(stem + QStringLiteral(".csv"), csvOf(*doc_, workDir_));
  check();
  ui_.setPdfPath(stem + QStringLiteral(".pdf"));
  doc_->PrintRep();
  check();
  if (!ui_.printed()) throw Failure{{QStringLiteral("The report was not printed.")}};
  writePicture(stem + QStringLiteral(".png"), doc_->view().picture);
  writeChannels(*doc_, ChannelsOptions{}, stem + QStringLiteral("-channels.csv"));
  // The panel builder's files: the rail drawing and the markers of modules and channels.
  doc_->exportRailDrawing(stem + QStringLiteral(".dxf"));
  doc_->exportMarkers(stem + QStringLiteral("-markers.csv"), panel::MarkerRows::ModulesAndChannels);
  check();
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
    doc_->FormClose();
    check();
  } catch (const Failure& f) {
    if (doc_) doc_->FormClose();
    outcome.exitCode = 1;
    outcome.err = f.texts.join(QLatin1Char('\n'));
  } catch (const CommandError& e) {
    if (doc_) doc_->FormClose();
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
