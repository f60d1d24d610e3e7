#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "bom/ordercompare.h"
#include "bom/selection.h"
#include "calc/infopanel.h"
#include "editing/editops.h"
#include "picture/compose.h"
#include "store/datafilelock.h"
#include "store/settings.h"
#include "store/store.h"
#include "store/sysinfo.h"

class StationStep;
class UserInterface;

// The station document: the one owner of the program's state (the data file, the station
// sequence, the station picture and its zoom, the info panel, the editing state and the
// settings) and of every command that changes it. It holds no widgets: what changed is told
// through the signals below, and everything that waits for a person goes through the
// UserInterface it is given.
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
  // The popup menus a click on the station picture opens.
  enum class Popup {
    EditMenu,  // PM3, after a left click
    ItemMenu,  // PM1, after a right click
  };

  explicit StationDocument(UserInterface& ui, AppSettings settings = AppSettings::load(),
                           QObject* parent = nullptr);
  ~StationDocument() override;

  Store& store() { return store_; }
  const Store& store() const { return store_; }
  SysInfo& sysInfo() { return sysInfo_; }
  const SysInfo& sysInfo() const { return sysInfo_; }
  const StationView& view() const { return view_; }
  const InfoPanel& infoPanel() const { return panel_; }
  const AppSettings& settings() const { return settings_; }
  // How long the store, opened by the start sequence, waits for another program's lock on the
  // data file; set before the start.
  void setBusyTimeout(int ms) { busyTimeoutMs_ = ms; }
  UserInterface& ui() { return ui_; }
  int zoomPercent() const { return zoomPercent_; }
  editing::EditMode editMode() const { return editMode_; }
  int clickX() const { return clickX_; }
  int infoClickX() const { return infoClickX_; }
  int sourcePos() const { return sourcePos_; }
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
  // Edit > Undo and Redo: a pending editing mode is cancelled, then the step's earlier (or
  // later) station is drawn, stored and shown as any command's, without a placement of power
  // modules; a Save's slot gets its earlier (or later) row back. What fails leaves the
  // document and the history as they were.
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

  // The catalogue tree.
  void CatalogusClick(const QString& nodeText);
  void CatalogusDblClick(const QString& nodeText);

  // The station picture and its editing menu PM3.
  void Image1MouseDown(Qt::MouseButton button, int x);
  void Image1DblClick();
  void Removemodulefromsystem1Click();
  void Removearangefromthesystem1Click();
  void MenuItem5Click();
  void Insertmodulebefore1Click();
  void Cutmoduleandinsertafter1Click();
  void Copymoduleandinsertmodulebefore1Click();
  void Copymoduleandinsertmoduleafter1Click();
  void Cancel3Click();
  void Cancel2Click();

  // The item menu PM1, the help menu and the logo.
  void Copyimagetoclipboard1Click();
  void Informationonitem1Click();
  void Wiringdiagramoffthemodule1Click();
  void WebTechnicaldocs1Click();
  void Specifications1Click();
  void GotoVeltawebsite1Click();
  void GotoVeltaForum1Click();
  void GotoKestwebsite1Click();
  void Image3Click();

  // New, Save, Open, the new-system wizard and the bulk add: document/configcommands.cpp.
  void ToolButton9Click();   // New: the station emptied and redrawn, the panel at "0"
  void FileSave1Execute();   // Save into the lowest ticked slot
  void FileOpenItemClick();  // Open the chosen slot
  void ToolButton5Click();   // the new-system wizard
  void ToevoegenClick();     // the bulk add of I/O

  // The bill of material, the report and the list price: document/bomcommands.cpp.
  bom::Selection& bomSelection() { return bomSelection_; }
  bom::ProjectInfo& projectInfo() { return projectInfo_; }
  void SelectoptionsfortheBOM1Click();
  void GenerateBOMinaCSVfile1Click();
  void ProjectNameClick();
  void PrintsystemClick();
  void PrintRep();
  void ToolButton11Click();

  // The order list and two configurations compared: document/ordercommands.cpp.
  // Report > "Export order list...": the options, then the file dialog; a ".csv" name is
  // written as CSV, any other as a workbook.
  void ExportOrderList1Click();
  // One side of a comparison: the current station, or the slot of that Id.
  using CompareSide = std::optional<qint64>;
  // The articles of two stations (modules and end plate, without options or special rows) set
  // against each other: what after adds to before and what it removes. An empty station or
  // slot has no articles; a slot that is not there, or an article the catalogue lacks, throws
  // a CommandError.
  bom::OrderComparison compareConfigurations(CompareSide before, CompareSide after);
  // The difference as an order list, through the file dialog.
  void exportOrderDifference(const bom::OrderComparison& comparison);

 Q_SIGNALS:
  void pictureChanged();
  void infoPanelChanged();
  // The zoom came back to 100 by itself: the slider shows 100 again.
  void zoomReset();
  // The red editing label TopText: a text to show, or hidden.
  void editingTextShown(const QString& text);
  void editingTextHidden();
  void popupRequested(StationDocument::Popup popup);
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
  // The start's redraw of the station loaded from the file.
  void startRedraw();

  void startMode(editing::EditMode mode);
  void completeMode(int x);
  void hideEditingText();
  // The lock beside the data file; false when another program holds it and the user chose not
  // to open the file all the same.
  bool lockDataFile();
  // Opens a web page; an address that is not http, https or mailto fails the command.
  void openWebAddress(const QString& address);
  // New's drawing, for New and the wizard: the empty station drawn into the draft, the picture
  // cut and the panel zeroed after it (document/configcommands.cpp).
  void drawNewStation(Draft& d);
  // Asks where to write the order list and writes it there whole: document/ordercommands.cpp.
  void writeOrderList(const bom::OrderList& list, const QString& caption);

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
  void cancelPendingMode();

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
  QImage wiringBitmap_;
  int zoomPercent_ = 100;
  bool disclaimerAccepted_ = false;
  bool started_ = false;
  QString workDir_;
  QString missingFileMessage_ = Store::missingFileMessage();
  // The editing on the picture: the pending mode, its source, and where the last left and
  // right clicks were made while no mode was pending.
  editing::EditMode editMode_ = editing::EditMode::None;
  int clickX_ = 0;
  int infoClickX_ = 0;
  int sourcePos_ = 0;
  // What the BOM options and the project information dialogs hold for the run.
  bom::Selection bomSelection_ = bom::Selection::defaults();
  bom::ProjectInfo projectInfo_;
  cataloguelists::Tree catalogueTree_;
  QUndoStack undoStack_;
};
