#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "bom/ordercompare.h"
#include "bom/reportlayout.h"
#include "bom/selection.h"
#include "calc/infopanel.h"
#include "calc/railbudget.h"
#include "configs/backup.h"
#include "document/project.h"
#include "document/startpreparation.h"
#include "editing/editops.h"
#include "panel/markers.h"
#include "picture/compose.h"
#include "store/datafilelock.h"
#include "store/settings.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "wizards/channelcounts.h"
#include "wizards/network.h"

class StationStep;
class UserInterface;

// The station document: the editor of one station of a Project (document/project.h, the data
// file, its catalogue and slots, the work directory and the settings), the owner of the
// station sequence, the station picture and its zoom, the info panel and the history, and of
// every command that changes them. It holds no widgets: what changed is told through the signals
// below, and everything that waits for a person goes through the UserInterface it is given. The
// clicks on the picture and the pending editing mode are the editing tool's
// (document/editingtool.h), which calls the operations below with positions.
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

  // What a command does with the station it completes. The program draws it and stores it into
  // the working configuration at every step. Computed (the command line) works it out the same
  // way, the power modules placed and the info panel calculated, but owes the picture: the
  // drawings are made, in their order, only when something needs the picture (drawnView(), the
  // report, the zoom, the clipboard); and the station is stored once, by the close. Meanwhile
  // the working configuration in the file holds the station of the start, and a picture that
  // cannot be drawn fails the command that needs the picture, not the step that changed it.
  enum class Steps { DrawnAndStored, Computed };

  // The document on the project, which it opens at the start and closes at the close (and when
  // it goes); the project outlives it.
  StationDocument(Project& project, UserInterface& ui, QObject* parent = nullptr);
  StationDocument(Project& project, UserInterface& ui, Steps steps);
  ~StationDocument() override;

  Project& project() { return project_; }
  const Project& project() const { return project_; }
  const Store& store() const { return store_; }
  const Catalogue& catalogue() const { return store_.catalogue(); }
  const SysInfo& sysInfo() const { return sysInfo_; }
  const StationView& view() const { return view_; }
  // The view with the drawings it owes made first (Steps::Computed); what fails is thrown.
  const StationView& drawnView();
  const InfoPanel& infoPanel() const { return panel_; }
  // The supply budget along the rail of the station on screen, by the panel's supply walk:
  // what the band below the picture shows. Worked out when first asked for after the station
  // changed, and kept until it changes again. Nothing while no data file is open or when the
  // station cannot be read (the panel's error box says why).
  const RailBudget& budgetAlongTheRail() const;
  const AppSettings& settings() const { return settings_; }
  // How long the store, opened by the start sequence, waits for another program's lock on the
  // data file; set before the start.
  void setBusyTimeout(int ms) { project_.setBusyTimeout(ms); }
  // Told of every store into the data file (the kill test's log); the program sets none.
  void setStoreWatch(Store::StoreWatch* watch) { project_.setStoreWatch(watch); }
  UserInterface& ui() { return ui_; }
  int zoomPercent() const { return zoomPercent_; }
  bool disclaimerAccepted() const { return disclaimerAccepted_; }
  bool started() const { return started_; }
  // The project's work directory once the start began; empty before.
  const QString& workDir() const;
  // The catalogue tree shown: the fixed one, or the data file's own once the start opened it.
  const cataloguelists::Tree& catalogueTree() const { return project_.catalogueTree(); }
  // What the start says when the work directory holds no data file; the store's message unless
  // the program says where else it looked.
  void setMissingFileMessage(const QString& text) { project_.setMissingFileMessage(text); }
  // The bitmap of the wiring window: null until the first diagram, then painted over.
  const QImage& wiringBitmap() const { return wiringBitmap_; }

  // The history of the run: every completed command that changed the station is one step (at
  // most kUndoLimit, the oldest going first), recorded by commit with the command's text. A
  // Save into a slot is no step, and no undo or redo writes a slot.
  static constexpr int kUndoLimit = 200;
  const QUndoStack& undoStack() const { return undoStack_; }
  // The stack itself, for a QUndoView or a caller that moves it (undo(), redo(), setIndex()):
  // every step it passes applies its station as undo() below does.
  QUndoStack& undoStack() { return undoStack_; }
  // Edit > Undo and Redo: a pending editing mode ends first (editingInterrupted), then the
  // step's earlier (or later) station is drawn, stored and shown as any command's, without a
  // placement of power modules. What fails is shown and leaves the document and the history as
  // they were.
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

  // The notes of the channels (document/notecommands.cpp): the tag and the comment typed for a
  // channel, given as they are to be kept (their checks, such as a valid and unused tag, are
  // the caller's). Each call is one step of the history; the picture and the panel stay as
  // they are. A position the station lacks, or a channel its module lacks (counted from 1 to
  // the module's channel count, moduleChannels), throws a CommandError and changes nothing.
  // Unlike the commands above they do not show their failure themselves: run them inside
  // runCommand, or catch it. A change that leaves every note as it was is no step.
  void setChannelNote(int position, int channel, const ChannelNote& note);
  // The changes applied in their order, as one step: all of them, or none when one is refused.
  void setChannelNotes(const std::vector<ChannelNoteChange>& changes);
  // The channels the module at the position has: the sum of its catalogue row's channel
  // columns (DI to AO_UPN), 0 for a type the catalogue lacks. Throws for a position the station
  // lacks.
  int moduleChannels(int position) const;
  // The base bytes of the station's input and output images, from which its channels'
  // addresses count: kept with the station, in the working configuration and the slots. One
  // step of the history ("base bytes"), without a redraw; bases as they are already are no
  // step. A byte outside 0 to ImageBases::kMaxByte throws a CommandError saying so and changes
  // nothing; run it inside runCommand, or catch it.
  void setImageBases(const ImageBases& bases);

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

  // The panel builder's files: document/panelcommands.cpp. Neither changes the station.
  // The paths the file dialogs propose: Tavrix-rail.dxf and Tavrix-markers.csv in the work
  // directory.
  QString proposedRailDrawingFile() const;
  QString proposedMarkersFile() const;
  // Whether the station can be drawn on its rail (and so have markers); when not, why is said.
  bool panelFilesPossible();
  // Report > "Export rail drawing...": the station on its rail, to scale, into the file at path,
  // whole: an SVG file for a ".svg" name, else a DXF file (".dxf" added to a name without a
  // suffix). A station that cannot be drawn is said and nothing is written. True when written.
  bool exportRailDrawing(const QString& path);
  // Report > "Export markers...": the markers CSV of the modules, or of the modules and their
  // channels, into the file at path, whole (".csv" added to a name without a suffix); refused as
  // the drawing is. True when written.
  bool exportMarkers(const QString& path, panel::MarkerRows rows);

 Q_SIGNALS:
  void pictureChanged();
  void infoPanelChanged();
  // The station became another one (a module or a note changed, an undo, the start): a list of
  // its modules or channels reads sysInfo() anew.
  void stationChanged();
  // The zoom came back to 100 by itself: the slider shows 100 again.
  void zoomReset();
  // An undo or a redo begins: a pending editing on the picture ends first.
  void editingInterrupted();
  // The status bar's text: the description of a clicked catalogue node, or what a Save into a
  // slot, the CSV file or the order list wrote where.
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
  // A drawing of the picture not made yet: the empty background, a station, or New's station
  // (drawn, then cut).
  struct OwedDrawing {
    enum class Kind { Background, Station, NewStation } kind;
    SysInfo station;
  };
  // Makes the drawings owed, in their order, on the picture; what fails is thrown.
  void drawOwed();
  bool computed() const { return steps_ == Steps::Computed; }

  // A station worked out aside, with its picture and its info panel: what a command builds
  // before anything of the document changes.
  struct Draft {
    SysInfo station;
    StationView view;
    InfoPanel panel;
    bool composed = false;    // the picture is the zoom source's top-left (see pictureComposed_)
    bool newStation = false;  // drawn by New: the picture cut and the panel zeroed
    // The text of the step the commit records when the station changes; null for none (the
    // redraw, an undo or a redo).
    QString stepText = QString();
    // Steps::Computed: the drawings of the picture this draft owes, in their order.
    std::vector<OwedDrawing> owed = {};
  };
  // The station given over the current picture and panel, not drawn yet. A picture that the
  // zoom source can give again goes to the draft, whose drawing reuses its memory, and the
  // document shows the zoom source's view of it meanwhile (without the scissors markers).
  Draft draft(SysInfo station, QString stepText = {});
  // After a failed command, the picture the draft kept packed is shown again as it was.
  void unpackShown();
  // Composes the draft's picture and runs Bereken into its panel. Throws what fails; the
  // document is not touched.
  void draw(Draft& d);
  // The one place where a command's station becomes the document's: the draft's station is
  // stored into the working configuration, and only when that succeeds do the station, the
  // picture and the panel become the draft's, and the windows are told. When the station
  // changed and the draft names a step, that step is recorded in the history. A store that
  // fails throws and leaves the document, the screen, the file and the history as they were.
  void commit(Draft d);
  // The commit of a station whose types stand as they are, only its notes changed: stored,
  // made the document's and recorded as the step of that text (null: none), without a redraw.
  void commitNotes(SysInfo station, const QString& stepText);
  // Runs the drawing on the draft and commits it; what fails on the way leaves the document as
  // it was, the picture as its last drawing showed it, and is thrown.
  void complete(Draft d, const std::function<void(Draft&)>& drawing);
  // The common case: the zoom back to 100, the power modules placed (BerekenVoeding) when
  // asked, the station drawn aside, committed as the step of that text (null: none).
  void changeStation(SysInfo station, const QString& stepText, bool placePowerModules = false);
  // The start's redraw of the station loaded from the file: drawn, shown and stored here, or
  // shown as it was drawn, calculated and stored beforehand.
  void startRedraw(StartPreparation::Result* prepared);

  // A mode's change of the station: the pure edit on a copy, its message, the placement of
  // power modules when it applied, and one step named after the mode.
  void completeMode(editing::EditMode mode, int source, int target);
  // Opens a web page; an address that is not http, https or mailto fails the command.
  void openWebAddress(const QString& address);
  // New's drawing, for New and the wizard: the empty station drawn into the draft, the picture
  // cut and the panel zeroed after it (document/configcommands.cpp).
  void drawNewStation(Draft& d);
  // Writes the order list whole into the file at path and opens it: document/ordercommands.cpp.
  void writeOrderList(const bom::OrderList& list, QString path);
  // The station on its rail; a refusal is said and answers none.
  std::optional<panel::RailLayout> railLayoutShown();
  // The channels' tags and addresses for the markers.
  std::vector<panel::ChannelMarker> channelMarkers();
  // Throws a CommandError when path names the data file in use or its lock.
  void refuseDataFileAsOutput(const QString& path) const;
  // What the report prints of the station, read now: document/bomcommands.cpp.
  bom::ReportInput reportInput();

  // The history (document/undocommands.cpp): the station as shown, the step commit records
  // from the station shown before it to the one shown now, a step applied in one direction by
  // the step's own undo() or redo(), and the history put back after a step that failed.
  friend class StationStep;
  struct Shown {
    SysInfo station;
    bool newStation = false;
    InfoPanel panel;
  };
  Shown shown() const { return {sysInfo_, newStation_, panel_}; }
  void recordStep(const QString& text, Shown before);
  void applyStep(const StationStep& step, bool backwards);
  void historyMoved();

  Project& project_;
  UserInterface& ui_;
  const Steps steps_ = Steps::DrawnAndStored;
  // The drawings the picture owes (Steps::Computed).
  std::vector<OwedDrawing> owed_;
  const AppSettings& settings_;
  Store& store_;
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
  // What the BOM options and the project information dialogs hold for the run.
  bom::Selection bomSelection_ = bom::Selection::defaults();
  bom::ProjectInfo projectInfo_;
  QUndoStack undoStack_;
  // While the history is put back after a failed step, the steps it passes apply nothing.
  bool replayingHistory_ = false;
  // The failure of a step applied in this move of the history, and the index of the history at
  // which the document then stands.
  std::exception_ptr stepFailure_;
  int failedIndex_ = 0;
};
