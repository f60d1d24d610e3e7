#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "bom/ordercompare.h"
#include "bom/reportlayout.h"
#include "bom/selection.h"
#include "calc/infopanel.h"
#include "calc/railbudget.h"
#include "configs/backup.h"
#include "document/startpreparation.h"
#include "editing/editops.h"
#include "picture/compose.h"
#include "store/datafilelock.h"
#include "store/settings.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "wizards/channelcounts.h"
#include "wizards/network.h"

class StationStep;
class UserInterface;

// The station document: the one owner of the program's state (the data file, the station
// sequence, the station picture and its zoom, the info panel and the settings) and of every
// command that changes it. It holds no widgets: what changed is told through the signals below,
// and everything that waits for a person goes through the UserInterface it is given. The clicks
// on the picture and the pending editing mode are the editing tool's (document/editingtool.h),
// which calls the operations below with positions.
//
// Every command runs inside runCommand, the one place where a failure (a CommandError) ends a
// command and its text is shown in an error box. A command that changes the station works the
// new station out aside, draws and calculates it aside, and hands it to commit, which stores it
// and only then makes it the document's: a command either completes (the station, the picture,
// the working configuration and the info panel all hold the new station) or leaves all four as
// they were.
class StationDocument : public QObject {
  Q_OBJECT

 public:
  // Where a moved or copied module goes: before or after its target.
  enum class Insert { Before, After };

  explicit StationDocument(UserInterface& ui, AppSettings settings = AppSettings::load(),
                           QObject* parent = nullptr);
  ~StationDocument() override;

  const Store& store() const { return store_; }
  const Catalogue& catalogue() const { return store_.catalogue(); }
  const SysInfo& sysInfo() const { return sysInfo_; }
  const StationView& view() const { return view_; }
  const InfoPanel& infoPanel() const { return panel_; }
  // The supply budget along the rail of the station on screen, by the panel's supply walk:
  // what the band below the picture shows. Worked out when first asked for after the station
  // changed, and kept until it changes again. Nothing while no data file is open or when the
  // station cannot be read (the panel's error box says why).
  const RailBudget& budgetAlongTheRail() const;
  const AppSettings& settings() const { return settings_; }
  // How long the store, opened by the start sequence, waits for another program's lock on the
  // data file; set before the start.
  void setBusyTimeout(int ms) { busyTimeoutMs_ = ms; }
  // Told of every store into the data file (the kill test's log); the program sets none.
  void setStoreWatch(Store::StoreWatch* watch) { store_.setStoreWatch(watch); }
  UserInterface& ui() { return ui_; }
  int zoomPercent() const { return zoomPercent_; }
  bool disclaimerAccepted() const { return disclaimerAccepted_; }
  bool started() const { return started_; }
  const QString& workDir() const { return workDir_; }
  // The catalogue tree shown: the fixed one, or the data file's own once the start opened it.
  const cataloguelists::Tree& catalogueTree() const { return catalogueTree_; }
  // What the start says when the work directory holds no data file; the store's message unless
  // the program says where else it looked.
  void setMissingFileMessage(const QString& text) { missingFileMessage_ = text; }
  // The bitmap of the wiring window: null until the first diagram, then painted over.
  const QImage& wiringBitmap() const { return wiringBitmap_; }

  // The history of the run: every completed command that changed the station, and every Save
  // into a slot, is one step (at most kUndoLimit, the oldest going first).
  static constexpr int kUndoLimit = 200;
  const QUndoStack& undoStack() const { return undoStack_; }
  // Edit > Undo and Redo: a pending editing mode ends first (editingInterrupted), then the
  // step's earlier (or later) station is drawn, stored and shown as any command's, without a
  // placement of power modules; a Save's slot gets its earlier (or later) row back. What fails
  // leaves the document and the history as they were.
  void undo();
  void redo();

  // Runs one command: a CommandError (or any other std::exception) ends it, and its text is
  // shown in an error box.
  void runCommand(const std::function<void()>& command);

  // Start and close.
  void FormCreate();    // the disclaimer
  void FormActivate();  // the start sequence, once per run
  void FormClose();     // the shutdown: the station stored, the data file closed

  // The redraw of the station as it stands, as a command: the zoom back to 100, the picture
  // composed, Bereken, the station stored, and the picture and the panel signalled. Throws what
  // fails; the document then stays as it was.
  void ReImage();
  // Brings a zoomed picture back to full size (nothing at 100).
  void zoomToFull();
  void MsliderChange(int percent);
  // The File menu's "New": the empty background over the picture, nothing else.
  void FileNew1Execute();

  // The catalogue tree: the description of a node in the status bar, and the node's bus node
  // or module added to the station (nothing for an empty text or a node the catalogue lacks).
  void describeNode(const QString& nodeText);
  void addFromCatalogue(const QString& nodeText);

  // The editing of the station, by positions (entry 0 the bus node, 1 to 64 the modules). Each
  // works the new station out aside and commits it as one step of the history; what is
  // refused or fails leaves the station and the history as they were.
  // The module at the position goes, without a placement of power modules: the bus node is
  // refused with its message; past the last module nothing goes and the station is redrawn.
  void removePosition(int position);
  // The modules from one position to the other, both included, then the power modules placed.
  // Not confirmed (the question answered No), nothing is removed but the placement and the
  // redraw run all the same.
  void removeRange(int from, int to, bool confirmed = true);
  // The two modules change places; with no module at either position the station is only
  // redrawn.
  void exchange(int source, int target);
  // The module at source moves, or its copy goes, before or after the module at target (to the
  // end when target is past the last module); then the power modules are placed. A copy into a
  // full station is refused with its message.
  void move(int source, int target, Insert where);
  void copy(int source, int target, Insert where);

  // The scissors marker at the module under x, drawn on the picture until the next redraw.
  void markModule(int x);

  // The station picture to the clipboard; said in a message box when asked.
  void copyPicture(bool tell = false);
  // The item under x of the picture (the bus node left of 376): its information in a message
  // box, its wiring diagram, its technical documents on the maker's web shop.
  void showItemInformation(int x);
  void drawItemWiring(int x);
  void openTechnicalDocs(int x);
  // The help document and the web pages of the help menu and of the logo.
  void openHelpFile();
  void openFirmSite();
  void openFirmShop();
  void openMakerSite();
  void openProductPage();

  // New, Save, Open, the new-system wizard and the bulk add, each on the answers of its dialog:
  // document/configcommands.cpp.
  // New: the station emptied and redrawn, the panel at "0".
  void newSystem();
  // The names the slots hold now, read anew: what the save dialog's name boxes show.
  configs::SlotNames slotNames();
  // Save into the lowest ticked slot, under the name given for it; nothing ticked stores
  // nothing.
  void saveIntoSlot(const configs::SaveChoice& choice);
  // The open dialog's items, read anew.
  configs::OpenItems openItems();
  // The 65 fields of the slot of that Id as the file holds them; none when no row has it.
  std::optional<QStringList> slotFields(qint64 id);
  // Open the slot of that Id: its station drawn, stored and shown; nothing when no row has it.
  void openSlot(qint64 id);
  // The new-system wizard's station for the network and the counts, in place of the station.
  void newFromWizard(wizards::Network network, const wizards::ChannelCounts& counts);
  // Whether the station has a bus node to add I/O to; when it has none, that is said and the
  // catalogue tree opens its bus node group.
  bool bulkAddPossible();
  // The bulk add of I/O for the counts behind the last module.
  void bulkAdd(const wizards::ChannelCounts& counts);

  // The bill of material, the report and the list price: document/bomcommands.cpp.
  // What the BOM options and the project information dialogs hold for the run: the window
  // hands the dialog a copy and what it left back.
  const bom::Selection& bomSelection() const { return bomSelection_; }
  void setBomSelection(bom::Selection selection) { bomSelection_ = std::move(selection); }
  const bom::ProjectInfo& projectInfo() const { return projectInfo_; }
  void setProjectInfo(bom::ProjectInfo project) { projectInfo_ = std::move(project); }
  // Writes the bill of material of the station as CSV into the file at path, whole. A station
  // that cannot be listed (no bus node, an article the catalogue lacks) is said and nothing is
  // written. True when the file was written.
  bool exportCsv(const QString& path);
  // Report > "Generate a CSV-file": Tavrix.csv in the work directory, the picture on the
  // clipboard, and the file opened with the desktop's program.
  void exportCsvAndShow();
  // The report: refused as the CSV export is for a station without a bus node, else the print
  // dialog and the report's page printed.
  void PrintRep();
  // The report's page for the printable width in device pixels, the date and time of now.
  bom::ReportLayout reportPage(int printableWidth, const bom::TextWidth& textWidth);
  // The list price of the station in a message.
  void showListPrice();

  // The order list and two configurations compared: document/ordercommands.cpp.
  // The path the file dialog of an order list proposes: Tavrix-order.xlsx in the work
  // directory.
  QString proposedOrderFile() const;
  // Whether the station's order list can be made; when not, why is said.
  bool orderListPossible();
  // Writes the order list into the file at path (a ".csv" name as CSV, any other as a
  // workbook; without a suffix ".xlsx" is added) and opens it with the desktop's program.
  void exportOrderList(const QString& path);
  // One side of a comparison: the current station, or the slot of that Id.
  using CompareSide = std::optional<qint64>;
  // The articles of two stations (modules and end plate, without options or special rows) set
  // against each other: what after adds to before and what it removes. An empty station or
  // slot has no articles; a slot that is not there, or an article the catalogue lacks, throws
  // a CommandError.
  bom::OrderComparison compareConfigurations(CompareSide before, CompareSide after);
  // Whether the comparison has a difference to export; when not, that is said.
  bool differencePossible(const bom::OrderComparison& comparison);
  // The difference as an order list into the file at path, as exportOrderList writes it.
  void exportOrderDifference(const bom::OrderComparison& comparison, const QString& path);

 Q_SIGNALS:
  void pictureChanged();
  void infoPanelChanged();
  // The zoom came back to 100 by itself: the slider shows 100 again.
  void zoomReset();
  // An undo or a redo begins: a pending editing on the picture ends first.
  void editingInterrupted();
  // The status bar's text (the description of a clicked catalogue node).
  void statusTextChanged(const QString& text);
  // A module was added to a station without a bus node: the tree opens its first group.
  void busNodeGroupRequested();
  // The data file holds a catalogue tree of its own: the window shows catalogueTree().
  void catalogueTreeChanged();
  // The wiring bitmap was painted: the wiring window shows it modally.
  void wiringDiagramReady();
  // The disclaimer was declined: the window closes about one second after the start.
  void closeSoonRequested();
  // The history moved or grew: what Undo and Redo would do changed.
  void undoHistoryChanged();
  // The user chose not to open a data file that another program has open: the program quits.
  void quitRequested();

 private:
  // A station worked out aside, with its picture and its info panel: what a command builds
  // before anything of the document changes.
  struct Draft {
    SysInfo station;
    StationView view;
    InfoPanel panel;
    bool composed = false;    // the picture is the zoom source's top-left (see pictureComposed_)
    bool newStation = false;  // drawn by New: the picture cut and the panel zeroed
  };
  // The station given over the current picture and panel, not drawn yet. A picture that the
  // zoom source can give again goes to the draft, whose drawing reuses its memory, and the
  // document shows the zoom source's view of it meanwhile (without the scissors markers).
  Draft draft(SysInfo station);
  // After a failed command, the picture the draft kept packed is shown again as it was.
  void unpackShown();
  // Composes the draft's picture and runs Bereken into its panel. Throws what fails; the
  // document is not touched.
  void draw(Draft& d);
  // The one place where a command's station becomes the document's: the draft's station is
  // stored into the working configuration, and only when that succeeds do the station, the
  // picture and the panel become the draft's, and the windows are told. A store that fails
  // throws and leaves the document, the screen and the file as they were.
  void commit(Draft d);
  // Runs the drawing on the draft and commits it; what fails on the way leaves the document as
  // it was, the picture as its last drawing showed it, and is thrown.
  void complete(Draft d, const std::function<void(Draft&)>& drawing);
  // The common case: the zoom back to 100, the power modules placed (BerekenVoeding) when
  // asked, the station drawn aside, committed.
  void changeStation(SysInfo station, bool placePowerModules = false);
  // The start's redraw of the station loaded from the file: drawn, shown and stored here, or
  // shown as it was drawn, calculated and stored beforehand.
  void startRedraw(StartPreparation::Result* prepared);

  // A mode's change of the station: the pure edit on a copy, its message, the placement of
  // power modules when it applied, and one step named after the mode.
  void completeMode(editing::EditMode mode, int source, int target);
  // The lock beside the data file; false when another program holds it and the user chose not
  // to open the file all the same.
  bool lockDataFile();
  Store::OpenResult openDataFile(std::optional<StartPreparation::Result>& prepared);
  // Opens a web page; an address that is not http, https or mailto fails the command.
  void openWebAddress(const QString& address);
  // New's drawing, for New and the wizard: the empty station drawn into the draft, the picture
  // cut and the panel zeroed after it (document/configcommands.cpp).
  void drawNewStation(Draft& d);
  // Writes the order list whole into the file at path and opens it: document/ordercommands.cpp.
  void writeOrderList(const bom::OrderList& list, QString path);
  // What the report prints of the station, read now: document/bomcommands.cpp.
  bom::ReportInput reportInput();

  // The history: the station as shown now, a step recorded after a command that changed it
  // from before (none when it did not), and a step applied in one direction.
  struct Shown {
    SysInfo station;
    bool newStation = false;
    InfoPanel panel;
  };
  Shown shown() const { return {sysInfo_, newStation_, panel_}; }
  void recordStep(const QString& text, const Shown& before);
  void pushStep(StationStep* step);
  void applyStep(const StationStep& step, bool backwards);

  UserInterface& ui_;
  AppSettings settings_;
  DataFileLock lock_;
  int busyTimeoutMs_ = Store::kDefaultBusyTimeoutMs;
  Store store_;
  SysInfo sysInfo_;
  StationView view_;
  // The picture is the zoom source's top-left at the picture's size, apart from the scissors
  // markers: a drawing of the station, not the empty background or New's cut picture.
  bool pictureComposed_ = false;
  // The station on screen was drawn by New (the cut picture, the panel zeroed).
  bool newStation_ = false;
  InfoPanel panel_;
  // The budget along the rail of sysInfo_, once asked for.
  mutable std::optional<RailBudget> budget_;
  QImage wiringBitmap_;
  int zoomPercent_ = 100;
  bool disclaimerAccepted_ = false;
  bool started_ = false;
  QString workDir_;
  QString missingFileMessage_ = Store::missingFileMessage();
  // What the BOM options and the project information dialogs hold for the run.
  bom::Selection bomSelection_ = bom::Selection::defaults();
  bom::ProjectInfo projectInfo_;
  cataloguelists::Tree catalogueTree_;
  QUndoStack undoStack_;
};
