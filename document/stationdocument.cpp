#include "document/stationdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <exception>
#include <optional>

#include "base/commanderror.h"
#include "base/geometry.h"
#include "calc/berekenvoeding.h"
#include "document/reimage.h"
#include "document/undostep.h"
#include "document/userinterface.h"
#include "document/weblinks.h"
#include "editing/catalogus.h"
#include "editing/knip.h"
#include "picture/canvas.h"
#include "picture/clipboard.h"
#include "picture/marks.h"
#include "picture/wiring.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/workdir.h"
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
      QStringLiteral("The Velta Tavrix configurator is a standalone edition."),
      QStringLiteral("This program is freeware and delivered as is."),
      QStringLiteral("We do not take any liability for the use of this program."),
      QStringLiteral("Any of the trademarks used in this program are the property of their "
                     "respective owners."),
      QStringLiteral("If you agree to this, click on the yes button."),
  }
      .join(QLatin1Char('\n'));
}

// A change refused because its power modules would pass the 64 modules of a station.
QString powerModulesPastTheLimitMessage(int modules) {
  return QStringLiteral(
             "With the power modules it needs, the system would hold %1 modules, but a system "
             "holds at most %2 modules. The system has not been changed.")
      .arg(modules)
      .arg(wizards::kMaxModules);
}

}  // namespace

StationDocument::StationDocument(UserInterface& ui, AppSettings settings, QObject* parent)
    : QObject(parent),
      ui_(ui),
      settings_(std::move(settings)),
      catalogueTree_(catalogus::groups()) {
  undoStack_.setUndoLimit(kUndoLimit);
}

StationDocument::~StationDocument() {
  store_.Close();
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
  if (failure) ui_.error(failure->isEmpty() ? QStringLiteral("The command failed.") : *failure);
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
  workDir_ = currentWorkDir();
  runCommand([this] {
    if (!lockDataFile()) {
      Q_EMIT quitRequested();
      return;
    }
    if (store_.Open(workDir_, settings_.databasePassword, busyTimeoutMs_) ==
        Store::OpenResult::FileMissing) {
      ui_.message(missingFileMessage_);
      return;
    }
    // A file with a tree or option lists of its own shows them instead of the fixed ones.
    if (const auto& tree = store_.catalogueTree()) {
      catalogueTree_ = *tree;
      Q_EMIT catalogueTreeChanged();
    }
    if (const auto& lists = store_.optionLists()) bomSelection_.setLists(*lists);
    try {
      pictureComposed_ = false;
      drawEmptyBackground(store_, view_);
      Q_EMIT pictureChanged();
      station::load(store_, sysInfo_);
    } catch (...) {
      // A start that fails before the station is loaded (a catalogue whose background cannot
      // be drawn, a working configuration that cannot be read) leaves the program as without
      // a file, with no station: no later store may write an empty or half-read station over
      // the one the file holds.
      sysInfo_.clear();
      store_.Close();
      throw;
    }
    startRedraw();
    if (!disclaimerAccepted_) Q_EMIT closeSoonRequested();
  });
  // Without an open data file there is nothing to hold.
  if (!store_.isOpen()) lock_.release();
}

// A second program on the same data file would overwrite the first one's slots and station,
// neither of them told: the second asks first. A file that is not there needs no lock; its
// message follows.
bool StationDocument::lockDataFile() {
  if (!QFileInfo(QDir(workDir_).filePath(Store::dataFileName())).isFile()) return true;
  const std::optional<DataFileLock::Holder> holder = lock_.take(workDir_);
  return !holder || ui_.confirm(DataFileLock::question(*holder));
}

// Every way out stores the station and closes the data file. All 65 fields are written, so the
// working configuration never mixes the station of now with fields of an older one. When the
// store fails, its error is shown and the file is closed all the same: the file then holds the
// station as of the last redraw.
void StationDocument::FormClose() {
  runCommand([this] { station::storeFull(store_, sysInfo_); });
  store_.Close();
  lock_.release();
}

// ---------------------------------------------------------------------------------------------
// The redraw and the zoom

void StationDocument::zoomToFull() {
  if (zoomPercent_ >= 100) return;
  zoomPercent_ = 100;
  Q_EMIT zoomReset();
  zoomPicture(store_, view_, 100);
  Q_EMIT pictureChanged();
}

StationDocument::Draft StationDocument::draft(SysInfo station) {
  view_.spare = QImage();  // before the draft's bitmaps are made
  marks::clear(view_, marks::Picture::Cleared);
  Draft d{std::move(station), view_, panel_};
  const QImage& source = view_.zoomSource;
  const QSize size = view_.picture.size();
  if (!pictureComposed_ || source.isNull() || size.width() > source.width() ||
      size.height() > source.height())
    return d;
  if (size != source.size()) {
    view_.picture = topLeftView(source, size);
    return d;
  }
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
  drawStation(store_, d.station, d.view, d.panel);
  d.composed = true;
  d.newStation = false;
}

void StationDocument::commit(Draft d) {
  station::storeFull(store_, d.station);
  sysInfo_ = std::move(d.station);
  view_ = std::move(d.view);
  panel_ = std::move(d.panel);
  pictureComposed_ = d.composed;
  newStation_ = d.newStation;
  Q_EMIT pictureChanged();
  Q_EMIT infoPanelChanged();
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
void StationDocument::changeStation(SysInfo station, bool placePowerModules) {
  zoomToFull();
  complete(draft(std::move(station)), [this, placePowerModules](Draft& d) {
    if (placePowerModules) {
      BerekenVoeding(store_, d.station);
      if (!wizards::fits(d.station, sysInfo_))
        throw CommandError(powerModulesPastTheLimitMessage(wizards::moduleCount(d.station)));
    }
    draw(d);
  });
}

void StationDocument::ReImage() {
  changeStation(sysInfo_);
}

// There is no earlier station to go back to: the station is the one the file holds, and what
// could be drawn and calculated of it is shown, also when a picture or the calculation fails.
void StationDocument::startRedraw() {
  // Nothing goes back to the empty background: the drawing may reuse its memory.
  Draft d{sysInfo_, std::move(view_), panel_};
  view_ = StationView();
  std::exception_ptr failure;
  try {
    draw(d);
  } catch (...) {
    failure = std::current_exception();
  }
  view_ = std::move(d.view);
  panel_ = std::move(d.panel);
  pictureComposed_ = !failure;
  newStation_ = false;
  Q_EMIT pictureChanged();
  Q_EMIT infoPanelChanged();
  if (failure) std::rethrow_exception(failure);
  station::storeFull(store_, sysInfo_);
}

void StationDocument::MsliderChange(int percent) {
  zoomPercent_ = percent;
  runCommand([this, percent] {
    zoomPicture(store_, view_, percent);
    Q_EMIT pictureChanged();
  });
}

// The File menu's "New" draws the empty background only; the station, the info panel and the
// working configuration keep the station, and the next redraw shows it again.
void StationDocument::FileNew1Execute() {
  runCommand([this] {
    pictureComposed_ = false;
    drawEmptyBackground(store_, view_);
    Q_EMIT pictureChanged();
  });
}

// ---------------------------------------------------------------------------------------------
// The catalogue tree

void StationDocument::CatalogusClick(const QString& nodeText) {
  if (nodeText.isEmpty()) return;
  runCommand([this, &nodeText] {
    Q_EMIT statusTextChanged(
        store_.LookupType(FilterType(nodeText)) ? store_.text(schema::Field::Omsch) : QString());
  });
}

// Double click and "Add to system": the node's bus node or module joins the station. With no
// node selected nothing happens.
void StationDocument::CatalogusDblClick(const QString& nodeText) {
  if (nodeText.isEmpty()) return;
  runCommand([this, &nodeText] {
    zoomToFull();
    const Shown before = shown();
    SysInfo next = sysInfo_;
    const catalogus::AddResult result = catalogus::addNode(store_, next, nodeText);
    if (result == catalogus::AddResult::NotFound) return;
    // The type as the catalogue spells it, read before the drawing moves the lookup on.
    const QString added = store_.text(schema::Field::Type);
    if (result == catalogus::AddResult::NoBusNode) Q_EMIT busNodeGroupRequested();
    if (const QString text = catalogus::message(result); !text.isEmpty()) ui_.message(text);
    changeStation(std::move(next), true);
    recordStep(steptext::add(added), before);
  });
}

// ---------------------------------------------------------------------------------------------
// Editing on the station picture: a left click opens the editing menu, a mode command waits for
// a second click at the target, and a right click opens the item menu.

void StationDocument::hideEditingText() {
  Q_EMIT editingTextHidden();
}

void StationDocument::Image1MouseDown(Qt::MouseButton button, int x) {
  runCommand([this, button, x] {
    // A click on the zoomed picture only brings it back to full size; a pending mode stays.
    if (zoomPercent_ < 100) {
      zoomToFull();
      return;
    }
    if (editMode_ != EditMode::None) {
      completeMode(x);
      return;
    }
    if (button == Qt::LeftButton) {
      drawKnip(view_, x);
      Q_EMIT pictureChanged();
      Q_EMIT editingTextShown(editing::leftButtonText());
      clickX_ = x;
      Q_EMIT popupRequested(Popup::EditMenu);
    } else if (button == Qt::RightButton) {
      hideEditingText();
      infoClickX_ = x;
      Q_EMIT popupRequested(Popup::ItemMenu);
    }
  });
}

// The mode ends with the completing click, also when the change then fails.
void StationDocument::completeMode(int x) {
  if (!editing::completesAt(editMode_, x)) return;  // the mode stays pending
  const Shown before = shown();
  const QString text = steptext::editMode(editMode_, sourcePos_, geometry::PositionAtX(x));
  SysInfo next = sysInfo_;
  if (editMode_ == EditMode::RemoveRange) {
    editing::EditResult result;
    if (ui_.confirm(editing::rangeQuestion()))
      result = editing::removeRange(next, sourcePos_, geometry::PositionAtX(x));
    editMode_ = EditMode::None;
    hideEditingText();
    if (!result.message.isEmpty()) ui_.message(result.message);
    changeStation(std::move(next), true);
    recordStep(text, before);
    return;
  }
  hideEditingText();
  const editing::EditResult result =
      editing::completeMode(next, editMode_, sourcePos_, geometry::PositionAtX(x));
  editMode_ = EditMode::None;
  if (!result.message.isEmpty()) ui_.message(result.message);
  changeStation(std::move(next), result.applied);
  recordStep(text, before);
}

void StationDocument::startMode(EditMode mode) {
  runCommand([this, mode] {
    const editing::ModeStart start = editing::startMode(mode, clickX_);
    switch (start.kind) {
      case editing::ModeStart::Kind::Started:
        Q_EMIT editingTextShown(editing::modeText(mode));
        sourcePos_ = start.sourcePos;
        editMode_ = mode;
        break;
      case editing::ModeStart::Kind::Refused:
        ui_.message(start.message);
        break;
      case editing::ModeStart::Kind::Ignored:
        break;
    }
  });
}

void StationDocument::Removemodulefromsystem1Click() {
  runCommand([this] {
    const Shown before = shown();
    SysInfo next = sysInfo_;
    const editing::EditResult result = editing::removeModule(next, clickX_);
    if (!result.message.isEmpty()) ui_.message(result.message);
    if (!result.applied) return;
    hideEditingText();
    changeStation(std::move(next));  // no power module placement after a single removal
    recordStep(steptext::removeModule(geometry::PositionAtX(clickX_)), before);
  });
}

void StationDocument::Removearangefromthesystem1Click() {
  startMode(EditMode::RemoveRange);
}
void StationDocument::MenuItem5Click() {
  startMode(EditMode::Exchange);
}
void StationDocument::Insertmodulebefore1Click() {
  startMode(EditMode::CutInsertBefore);
}
void StationDocument::Cutmoduleandinsertafter1Click() {
  startMode(EditMode::CutInsertAfter);
}
void StationDocument::Copymoduleandinsertmodulebefore1Click() {
  startMode(EditMode::CopyInsertBefore);
}
void StationDocument::Copymoduleandinsertmoduleafter1Click() {
  startMode(EditMode::CopyInsertAfter);
}

// Cancel of the editing menu: the label goes and the redraw takes the marker away; a pending
// mode is not touched.
void StationDocument::Cancel3Click() {
  runCommand([this] {
    hideEditingText();
    ReImage();
  });
}

// Cancel of the item menu: the label goes.
void StationDocument::Cancel2Click() {
  hideEditingText();
}

// ---------------------------------------------------------------------------------------------
// The item menu, the help menu and the logo: nothing here changes the station.

void StationDocument::Image1DblClick() {
  runCommand([this] { copyPictureToClipboard(view_); });
}

void StationDocument::Copyimagetoclipboard1Click() {
  runCommand([this] {
    copyPictureToClipboard(view_);
    ui_.message(kImageCopiedMessage.toString());
  });
}

// From the working configuration, which holds the station as the last redraw stored it.
void StationDocument::Informationonitem1Click() {
  runCommand([this] {
    const std::optional<QString> field = weblinks::itemInformationField(infoClickX_);
    if (!field) return;
    if (!store_.LookupType(store_.workingField(*field))) return;
    ui_.message(weblinks::itemInformation(store_.text(schema::Field::Levnr),
                                          store_.text(schema::Field::Type),
                                          store_.text(schema::Field::Omsch)));
  });
}

// A failure ends the command before the window opens.
void StationDocument::Wiringdiagramoffthemodule1Click() {
  runCommand([this] {
    drawWiringDiagram(store_, sysInfo_, infoClickX_, wiringBitmap_);
    Q_EMIT wiringDiagramReady();
  });
}

// From the station sequence: a position past the last entry is its out-of-range error.
void StationDocument::WebTechnicaldocs1Click() {
  runCommand([this] {
    const std::optional<int> position = geometry::hitTest(infoClickX_);
    if (!position) return;
    if (!store_.LookupType(sysInfo_.get(*position))) return;
    const std::optional<QString> address =
        weblinks::technicalDocsAddress(settings_.makerShopSite, store_.text(schema::Field::Levnr));
    if (address) openWebAddress(*address);
  });
}

void StationDocument::openWebAddress(const QString& address) {
  if (const QString refusal = weblinks::refusedWebAddress(address); !refusal.isNull())
    throw CommandError(refusal);
  ui_.openWithShell(address);
}

void StationDocument::Specifications1Click() {
  ui_.openWithShell(weblinks::helpFileName());
}

void StationDocument::GotoVeltawebsite1Click() {
  runCommand([this] { openWebAddress(weblinks::firmInfoAddress(settings_)); });
}

void StationDocument::GotoVeltaForum1Click() {
  runCommand([this] { openWebAddress(weblinks::firmShopAddress(settings_)); });
}

void StationDocument::GotoKestwebsite1Click() {
  runCommand([this] { openWebAddress(weblinks::makerAddress(settings_)); });
}

void StationDocument::Image3Click() {
  runCommand([this] { openWebAddress(weblinks::productPageAddress(settings_)); });
}
