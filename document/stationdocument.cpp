#include "document/stationdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

#include "base/commanderror.h"
#include "base/geometry.h"
#include "calc/bereken.h"
#include "calc/berekenvoeding.h"
#include "document/reimage.h"
#include "document/startpreparation.h"
#include "document/undostep.h"
#include "document/userinterface.h"
#include "document/weblinks.h"
#include "editing/catalogus.h"
#include "picture/canvas.h"
#include "picture/clipboard.h"
#include "picture/knip.h"
#include "picture/marks.h"
#include "picture/wiring.h"
#include "picture/zoom.h"
#include "store/schema.h"
#include "store/station.h"
#include "wizards/plannedstation.h"

using editing::EditMode;

namespace {

// The top-left of the picture at that size, without a copy: its pixels are the source's, kept
// alive with it, and read only (a drawing on it copies them first).
QImage topLeftView(const QImage& source, QSize size) {
  auto* keep = new QImage(source);
  return QImage(
      keep->constBits(), size.width(), size.height(), keep->bytesPerLine(), keep->format(),
      [](void* held) { delete static_cast<QImage*>(held); }, keep);
}

QString disclaimerText() {
  return QStringList{
      QCoreApplication::translate("StationDocument",
                                  "The Velta Tavrix configurator is a standalone edition."),
      QCoreApplication::translate("StationDocument",
                                  "This program is freeware and delivered as is."),
      QCoreApplication::translate("StationDocument",
                                  "We do not take any liability for the use of this program."),
      QCoreApplication::translate(
          "StationDocument",
          "Any of the trademarks used in this program are the property of their "
          "respective owners."),
      QCoreApplication::translate("StationDocument",
                                  "If you agree to this, click on the yes button."),
  }
      .join(QLatin1Char('\n'));
}

// A change refused because its power modules would pass the 64 modules of a station.
QString powerModulesPastTheLimitMessage(int modules) {
  return QCoreApplication::translate(
             "StationDocument",
             "With the power modules it needs, the system would hold %1 modules, but a system "
             "holds at most %2 modules. The system has not been changed.")
      .arg(modules)
      .arg(wizards::kMaxModules);
}

}  // namespace

StationDocument::StationDocument(Project& project, UserInterface& ui, QObject* parent)
    : StationDocument(project, ui, Steps::DrawnAndStored) {
  setParent(parent);
}

StationDocument::StationDocument(Project& project, UserInterface& ui, Steps steps)
    : project_(project),
      ui_(ui),
      steps_(steps),
      settings_(project.settings()),
      store_(project.store()) {
  undoStack_.setUndoLimit(kUndoLimit);
  connect(&undoStack_, &QUndoStack::indexChanged, this, &StationDocument::historyMoved);
}

StationDocument::~StationDocument() {
  project_.close();
}

const QString& StationDocument::workDir() const {
  static const QString none;
  return started_ ? project_.workDir() : none;
}

void StationDocument::runCommand(const std::function<void()>& command) {
  std::optional<QString> failure;
  try {
    command();
  } catch (const CommandError& e) {
    failure = e.text();
  } catch (const std::exception& e) {
    failure = QString::fromLocal8Bit(e.what());
  }
  // A failure is always shown, even one without a text of its own.
  if (failure)
    ui_.error(failure->isEmpty()
                  ? QCoreApplication::translate("StationDocument", "The command failed.")
                  : *failure);
}

// ---------------------------------------------------------------------------------------------
// Start and close

void StationDocument::FormCreate() {
  disclaimerAccepted_ = false;
  if (ui_.confirm(disclaimerText())) disclaimerAccepted_ = true;
}

void StationDocument::FormActivate() {
  if (started_) return;
  started_ = true;
  // The lock taken, the file opened and the station drawn and stored while the windows were
  // built, where the program had that prepared; else the lock asked for here (another program
  // holding it, the user is asked whether to open the file all the same).
  std::optional<StartPreparation::Result> prepared = project_.takePreparation();
  runCommand([this, &prepared] {
    if (!prepared && !project_.lock([this](const DataFileLock::Holder& holder) {
          return ui_.confirm(DataFileLock::question(holder));
        })) {
      Q_EMIT quitRequested();
      return;
    }
    if (project_.open(prepared) == Store::OpenResult::FileMissing) {
      ui_.message(project_.missingFileMessage());
      return;
    }
    // A file with a tree or option lists of its own shows them instead of the fixed ones.
    if (project_.takeCatalogueTree()) Q_EMIT catalogueTreeChanged();
    if (const auto& lists = store_.optionLists()) bomSelection_.setLists(*lists);
    try {
      pictureComposed_ = false;
      // The station drawn beforehand stands in for the background it was drawn over, which it
      // replaces before anything is painted.
      if (prepared && prepared->drawn)
        view_ = *prepared->drawn;
      else if (computed())
        owed_.push_back({OwedDrawing::Kind::Background, {}});
      else
        drawEmptyBackground(store_.catalogue(), view_);
      Q_EMIT pictureChanged();
      station::load(store_, sysInfo_);
      budget_.reset();
    } catch (...) {
      // A start that fails before the station is loaded (a catalogue whose background cannot
      // be drawn, a working configuration that cannot be read) leaves the program as without
      // a file, with no station: no later store may write an empty or half-read station over
      // the one the file holds.
      sysInfo_.clear();
      budget_.reset();
      store_.Close();
      throw;
    }
    startRedraw(prepared ? &*prepared : nullptr);
    if (!disclaimerAccepted_) Q_EMIT closeSoonRequested();
  });
  // Without an open data file there is nothing to hold.
  project_.releaseLockIfClosed();
}

// Every way out stores the station and closes the data file. All 65 fields are written, so the
// working configuration never mixes the station of now with fields of an older one. When the
// store fails, its error is shown and the file is closed all the same: the file then holds the
// station as of the last redraw.
void StationDocument::FormClose() {
  runCommand([this] { station::storeFull(store_, sysInfo_); });
  project_.close();
}

// ---------------------------------------------------------------------------------------------
// The redraw and the zoom

void StationDocument::zoomToFull() {
  if (zoomPercent_ >= 100) return;
  zoomPercent_ = 100;
  Q_EMIT zoomReset();
  drawOwed();
  zoomPicture(store_.catalogue(), view_, 100);
  Q_EMIT pictureChanged();
}

const StationView& StationDocument::drawnView() {
  drawOwed();
  return view_;
}

// The drawings as the commands would have made them, each over the picture the one before left.
void StationDocument::drawOwed() {
  while (!owed_.empty()) {
    const OwedDrawing next = std::move(owed_.front());
    owed_.erase(owed_.begin());
    view_.spare = QImage();
    marks::clear(view_, marks::Picture::Cleared);
    if (next.kind == OwedDrawing::Kind::Background) {
      drawEmptyBackground(store_.catalogue(), view_);
      continue;
    }
    composeStation(store_.catalogue(), next.station, view_);
    if (next.kind == OwedDrawing::Kind::NewStation) {
      InfoPanel unused;
      afterNewRedraw(view_, unused);
    }
  }
}

StationDocument::Draft StationDocument::draft(SysInfo station, QString stepText) {
  // Nothing is drawn: the picture stays as it is, owing the draft's drawings once committed.
  if (computed())
    return Draft{std::move(station), StationView(), panel_, false, false, std::move(stepText)};
  // The spare bitmap goes to the draft, whose redraw draws in it rather than in a new one; the
  // document holds none meanwhile.
  QImage spare = std::move(view_.spare);
  StationView::CanvasRecord spareRecord = std::exchange(view_.spareRecord, {});
  marks::clear(view_, marks::Picture::Cleared);
  Draft d{std::move(station), view_, panel_};
  d.stepText = std::move(stepText);
  const QImage& source = view_.zoomSource;
  const QSize size = view_.picture.size();
  if (!pictureComposed_ || source.isNull() || size.width() > source.width() ||
      size.height() > source.height()) {
    spare = QImage();  // before the draft's bitmaps are made
    return d;
  }
  if (size != source.size()) {
    view_.picture = topLeftView(source, size);
    d.view.spare = std::move(spare);
    d.view.spareRecord = std::move(spareRecord);
    return d;
  }
  spare = QImage();  // before the packed copy is made
  // The picture is the zoom source: the draft draws in its memory, and the document keeps it
  // packed meanwhile (three quarters of its memory), to show it again should the command fail.
  if (view_.picture.constBits() == source.constBits()) {
    if (QImage kept = canvas::packed(source); !kept.isNull()) {
      d.view.zoomSource = QImage();
      view_.picture = kept;
      view_.zoomSource = kept;
      return d;
    }
  }
  view_.picture = source;
  return d;
}

void StationDocument::unpackShown() {
  if (view_.picture.format() != QImage::Format_RGB888) return;
  const QImage kept = std::move(view_.picture);
  view_ = StationView();
  view_.picture = canvas::unpacked(kept);
  view_.zoomSource = view_.picture;
}

void StationDocument::draw(Draft& d) {
  if (computed()) {
    Bereken(store_.catalogue(), d.station, d.panel);
    d.owed.push_back({OwedDrawing::Kind::Station, d.station});
  } else {
    drawStation(store_.catalogue(), d.station, d.view, d.panel);
  }
  d.composed = true;
  d.newStation = false;
}

void StationDocument::commit(Draft d) {
  if (!computed()) station::storeFull(store_, d.station);
  std::optional<Shown> before;
  if (!d.stepText.isNull() && d.station != sysInfo_) before = shown();
  sysInfo_ = std::move(d.station);
  if (computed()) {
    std::move(d.owed.begin(), d.owed.end(), std::back_inserter(owed_));
  } else {
    // The bitmap shown until now, where nothing else holds it once the draft's view replaces
    // it, is the next draft's canvas (see draft()): for a station narrower than the canvas,
    // whose draft draws beside the zoom source rather than in its memory, so that it adds no
    // bitmap to the memory of a command.
    QImage old = std::move(view_.zoomSource);
    const StationView::CanvasRecord oldRecord = view_.zoomSourceRecord;
    view_ = std::move(d.view);
    if (view_.spare.isNull() && view_.picture.size() != view_.zoomSource.size() &&
        old.isDetached() && old.size() == view_.zoomSource.size() &&
        old.format() == view_.zoomSource.format()) {
      view_.spare = std::move(old);
      view_.spareRecord = oldRecord;
    }
  }
  panel_ = std::move(d.panel);
  pictureComposed_ = d.composed;
  newStation_ = d.newStation;
  budget_.reset();
  Q_EMIT pictureChanged();
  Q_EMIT infoPanelChanged();
  Q_EMIT stationChanged();
  if (before) recordStep(d.stepText, std::move(*before));
}

void StationDocument::commitNotes(SysInfo station, const QString& stepText) {
  if (!computed()) station::storeFull(store_, station);
  std::optional<Shown> before;
  if (!stepText.isNull() && station != sysInfo_) before = shown();
  sysInfo_ = std::move(station);
  Q_EMIT stationChanged();
  if (before) recordStep(stepText, std::move(*before));
}

const RailBudget& StationDocument::budgetAlongTheRail() const {
  static const RailBudget kNone;
  if (!store_.isOpen()) return kNone;
  if (!budget_) {
    budget_.emplace();
    try {
      *budget_ = railBudget(store_.catalogue(), sysInfo_);
    } catch (const std::exception&) {
      // A station the calculation cannot read: nothing to show.
    }
  }
  return *budget_;
}

void StationDocument::complete(Draft d, const std::function<void(Draft&)>& drawing) {
  try {
    drawing(d);
    commit(std::move(d));
  } catch (...) {
    d = Draft();  // what was drawn goes before the picture on screen is unpacked again
    unpackShown();
    Q_EMIT pictureChanged();  // the markers of the clicks are gone
    throw;
  }
}

// The working configuration holds the bus node and 64 modules: a change whose power modules
// would make the station longer is refused whole, rather than stored cut short.
void StationDocument::changeStation(SysInfo station, const QString& stepText,
                                    bool placePowerModules) {
  zoomToFull();
  complete(draft(std::move(station), stepText), [this, placePowerModules](Draft& d) {
    if (placePowerModules) {
      BerekenVoeding(store_.catalogue(), d.station);
      if (!wizards::fits(d.station, sysInfo_))
        throw CommandError(powerModulesPastTheLimitMessage(wizards::moduleCount(d.station)));
    }
    draw(d);
  });
}

void StationDocument::ReImage() {
  changeStation(sysInfo_, {});
}

// There is no earlier station to go back to: the station is the one the file holds, and what
// could be drawn and calculated of it is shown, also when a picture or the calculation fails.
void StationDocument::startRedraw(StartPreparation::Result* prepared) {
  // Drawn, calculated and stored beforehand, for the very station loaded here.
  const bool ready = prepared && prepared->drawn && prepared->panel && prepared->storeDone &&
                     prepared->station && prepared->station->entries() == sysInfo_.entries();
  // Nothing goes back to the empty background: the drawing may reuse its memory.
  const bool owing = computed() && !ready;
  Draft d = ready   ? Draft{sysInfo_, std::move(*prepared->drawn), std::move(*prepared->panel)}
            : owing ? Draft{sysInfo_, StationView(), panel_}
                    : Draft{sysInfo_, std::move(view_), panel_};
  if (!owing) view_ = StationView();
  std::exception_ptr failure;
  try {
    if (!ready) draw(d);
  } catch (...) {
    failure = std::current_exception();
  }
  if (owing)
    std::move(d.owed.begin(), d.owed.end(), std::back_inserter(owed_));
  else
    view_ = std::move(d.view);
  panel_ = std::move(d.panel);
  pictureComposed_ = !failure;
  newStation_ = false;
  budget_.reset();
  Q_EMIT pictureChanged();
  Q_EMIT infoPanelChanged();
  Q_EMIT stationChanged();
  if (failure) std::rethrow_exception(failure);
  if (!ready) {
    if (!computed()) station::storeFull(store_, sysInfo_);
  } else if (prepared->storeFailure)
    std::rethrow_exception(prepared->storeFailure);
}

void StationDocument::MsliderChange(int percent) {
  zoomPercent_ = percent;
  runCommand([this, percent] {
    drawOwed();
    zoomPicture(store_.catalogue(), view_, percent);
    Q_EMIT pictureChanged();
  });
}

// The File menu's "New" draws the empty background only; the station, the info panel and the
// working configuration keep the station, and the next redraw shows it again.
void StationDocument::FileNew1Execute() {
  runCommand([this] {
    pictureComposed_ = false;
    if (computed())
      owed_.push_back({OwedDrawing::Kind::Background, {}});
    else
      drawEmptyBackground(store_.catalogue(), view_);
    Q_EMIT pictureChanged();
  });
}

// ---------------------------------------------------------------------------------------------
// The catalogue tree

void StationDocument::describeNode(const QString& nodeText) {
  if (nodeText.isEmpty()) return;
  runCommand([this, &nodeText] {
    const Catalogue::Row* row = store_.catalogue().LookupType(FilterType(nodeText));
    Q_EMIT statusTextChanged(row ? row->text(schema::Field::Omsch) : QString());
  });
}

void StationDocument::addFromCatalogue(const QString& nodeText) {
  if (nodeText.isEmpty()) return;
  runCommand([this, &nodeText] {
    zoomToFull();
    SysInfo next = sysInfo_;
    const catalogus::AddResult result = catalogus::addNode(store_.catalogue(), next, nodeText);
    if (result == catalogus::AddResult::NotFound) return;
    // The type as the catalogue spells it.
    const QString added =
        store_.catalogue().LookupType(FilterType(nodeText))->text(schema::Field::Type);
    if (result == catalogus::AddResult::NoBusNode) Q_EMIT busNodeGroupRequested();
    if (const QString text = catalogus::message(result); !text.isEmpty()) ui_.message(text);
    changeStation(std::move(next), steptext::add(added), true);
  });
}

// ---------------------------------------------------------------------------------------------
// The editing of the station by positions

void StationDocument::removePosition(int position) {
  runCommand([this, position] {
    if (position < 1) {
      ui_.message(editing::busNodeMessage());
      return;
    }
    SysInfo next = sysInfo_;
    next.remove(position);
    // No power module placement after a single removal.
    changeStation(std::move(next), steptext::removeModule(position));
  });
}

void StationDocument::removeRange(int from, int to, bool confirmed) {
  runCommand([this, from, to, confirmed] {
    SysInfo next = sysInfo_;
    editing::EditResult result;
    if (confirmed) result = editing::removeRange(next, from, to);
    if (!result.message.isEmpty()) ui_.message(result.message);
    changeStation(std::move(next), steptext::editMode(EditMode::RemoveRange, from, to), true);
  });
}

void StationDocument::exchange(int source, int target) {
  runCommand([this, source, target] { completeMode(EditMode::Exchange, source, target); });
}

void StationDocument::move(int source, int target, Insert where) {
  runCommand([this, source, target, where] {
    completeMode(where == Insert::Before ? EditMode::CutInsertBefore : EditMode::CutInsertAfter,
                 source, target);
  });
}

void StationDocument::copy(int source, int target, Insert where) {
  runCommand([this, source, target, where] {
    completeMode(where == Insert::Before ? EditMode::CopyInsertBefore : EditMode::CopyInsertAfter,
                 source, target);
  });
}

// What is not applied (no module at the source, or a copy into a full station) is redrawn
// without the placement.
void StationDocument::completeMode(EditMode mode, int source, int target) {
  SysInfo next = sysInfo_;
  const editing::EditResult result = editing::completeMode(next, mode, source, target);
  if (!result.message.isEmpty()) ui_.message(result.message);
  changeStation(std::move(next), steptext::editMode(mode, source, target), result.applied);
}

void StationDocument::markModule(int x) {
  if (computed()) runCommand([this] { drawOwed(); });
  drawKnip(view_, x);
  Q_EMIT pictureChanged();
}

// ---------------------------------------------------------------------------------------------
// The item menu, the help menu and the logo: nothing here changes the station.

void StationDocument::copyPicture(bool tell) {
  runCommand([this, tell] {
    drawOwed();
    copyPictureToClipboard(view_);
    if (tell) ui_.message(kImageCopiedMessage.toString());
  });
}

// From the working configuration, which holds the station as the last redraw stored it.
void StationDocument::showItemInformation(int x) {
  runCommand([this, x] {
    const std::optional<QString> field = weblinks::itemInformationField(x);
    if (!field) return;
    const Catalogue::Row* row = store_.catalogue().LookupType(store_.workingField(*field));
    if (!row) return;
    ui_.message(weblinks::itemInformation(row->text(schema::Field::Levnr),
                                          row->text(schema::Field::Type),
                                          row->text(schema::Field::Omsch)));
  });
}

// A failure ends the command before the window opens.
void StationDocument::drawItemWiring(int x) {
  runCommand([this, x] {
    drawWiringDiagram(store_.catalogue(), sysInfo_, x, wiringBitmap_);
    Q_EMIT wiringDiagramReady();
  });
}

// From the station sequence: a position past the last entry is its out-of-range error.
void StationDocument::openTechnicalDocs(int x) {
  runCommand([this, x] {
    const std::optional<int> position = geometry::hitTest(x);
    if (!position) return;
    const Catalogue::Row* row = store_.catalogue().LookupType(sysInfo_.get(*position));
    if (!row) return;
    const std::optional<QString> address =
        weblinks::technicalDocsAddress(settings_.makerShopSite, row->text(schema::Field::Levnr));
    if (address) openWebAddress(*address);
  });
}

void StationDocument::openWebAddress(const QString& address) {
  if (const QString refusal = weblinks::refusedWebAddress(address); !refusal.isNull())
    throw CommandError(refusal);
  ui_.openWithShell(address);
}

void StationDocument::openHelpFile() {
  ui_.openWithShell(weblinks::helpFileName());
}

void StationDocument::openFirmSite() {
  runCommand([this] { openWebAddress(weblinks::firmInfoAddress(settings_)); });
}

void StationDocument::openFirmShop() {
  runCommand([this] { openWebAddress(weblinks::firmShopAddress(settings_)); });
}

void StationDocument::openMakerSite() {
  runCommand([this] { openWebAddress(weblinks::makerAddress(settings_)); });
}

void StationDocument::openProductPage() {
  runCommand([this] { openWebAddress(weblinks::productPageAddress(settings_)); });
}
