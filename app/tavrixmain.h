#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "app/windowstate.h"
#include "document/editingtool.h"
#include "document/stationdocument.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSlider;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class CatalogusTree;
class StationImage;
class InfoListView;
class UserInterface;
class AppWindows;
class RailBand;
class RailStrip;

// The main window: builds its controls, forwards their events to the station document, and
// shows what the document signals (the picture, the info panel, the editing label, the popup
// menus, the zoom set back). It holds no state of the station and runs no command itself.
class TTavrix : public QMainWindow {
  Q_OBJECT

 public:
  // The main window of the run's windows over the run's document: the commands that need
  // answers ask the dialogs of windows. Creating the window asks the disclaimer.
  TTavrix(StationDocument& doc, AppWindows& windows, QWidget* parent = nullptr);
  ~TTavrix() override;

  StationDocument& document() { return *doc_; }
  EditingTool& editingTool() { return *tool_; }
  const Store& store() const { return doc_->store(); }
  const SysInfo& sysInfo() const { return doc_->sysInfo(); }
  const InfoPanel& infoPanel() const { return doc_->infoPanel(); }
  const StationView& view() const { return doc_->view(); }
  UserInterface& ui() { return doc_->ui(); }
  bool disclaimerAccepted() const { return doc_->disclaimerAccepted(); }
  const QString& workDir() const { return doc_->workDir(); }

 public Q_SLOTS:
  void Timer1Timer();
  void FileExit1Execute();
  void CatalogusClick();
  void CatalogusDblClick();
  void Expandall1Click();
  void SplitterChange(int position);
  void HelpAbout1Execute();
  // File > "Compare with a saved configuration...": the comparison window, modally.
  void CompareWithSaved1Click();

  // The station picture, its editing menu PM3 and its item menu PM1, the help menu and the
  // logo (app/tavrixhandlers.cpp).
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
  void Copyimagetoclipboard1Click();
  void Informationonitem1Click();
  void Wiringdiagramoffthemodule1Click();
  void WebTechnicaldocs1Click();
  void Specifications1Click();
  void GotoVeltawebsite1Click();
  void GotoVeltaForum1Click();
  void GotoKestwebsite1Click();
  void Image3Click();
  // The commands that ask a dialog first and hand its answers to the document: nothing is done
  // when the dialog is cancelled (app/tavrixdialogs.cpp).
  void ToolButton9Click();   // New
  void FileSave1Execute();   // the save dialog, then Save into the lowest ticked slot
  void FileOpenItemClick();  // the open dialog, then Open the chosen slot
  void ToolButton5Click();   // the new-system wizard
  void ToevoegenClick();     // the bulk add of I/O
  void SelectoptionsfortheBOM1Click();
  void GenerateBOMinaCSVfile1Click();
  void ProjectNameClick();
  void PrintsystemClick();
  void ToolButton11Click();  // the list price
  // Report > "Export order list...": the options, then the file dialog.
  void ExportOrderList1Click();
  // Report > "Export rail drawing..." and "Export markers...": refused before the file dialog
  // for a station that cannot be drawn; the file dialog, then the export
  // (app/panelexport.cpp).
  void ExportRailDrawing1Click();
  void ExportMarkers1Click();
  // The channel list (app/tavrixchannels.cpp): View > "Channels", Report > "Export channel
  // list..." and "Import tags...".
  void Channels1Click();
  void ExportChannelList1Click();
  void ImportTags1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildActions();
  void buildMenus();
  void buildToolBar();
  void buildPanels();
  void buildPopupMenus();
  void addLanguageMenu();  // app/languagemenu.cpp
  void placeOnScreen();
  void connectDocument();
  void showInfoPanel();
  void showZoomAtFull();
  void openPopup(EditingTool::Popup popup);
  // The keys of the station picture, handed to the editing tool at the focused position; the
  // menus they open open at that position.
  void connectPictureKeys();
  void keepFocusedPositionInView();
  // What a screen reader reads for each position, after every drawing.
  void namePositions();
  // Every entry of the menus reachable with an access key (app/accesskeys.h); the arrow
  // buttons of a narrow menu bar and tool bar named for a screen reader.
  void giveAccessKeys();
  void showWiringDiagram();
  // The Edit menu's and the tool bar's Undo and Redo: their texts name the steps, and they are
  // disabled when there is nothing to undo or redo.
  void showUndoHistory();
  // The budget band below the picture: shown or hidden by its View menu entry, its figures
  // computed afresh after each calculation and placed at the picture's zoom.
  void BudgetAlongTheRail1Click(bool shown);
  void showRailBand(bool recompute);
  // View > "Position numbers": each position's number over the picture on screen.
  void PositionNumbers1Click(bool shown);
  // View > Language: the language of the next start (none: "System").
  void Language1Click(const std::optional<QString>& code);
  // After every drawing: the position numbers follow the station and the zoom, and the
  // horizontal scroll stays where it shows the station, else moves to the station's end.
  void followPicture();
  // The catalogue filter above the tree.
  void CatalogueFilterChange(const QString& text);
  // The window as it was left: its geometry and tool bar at creation, the catalogue width, the
  // open groups and the zoom step once the start has drawn the station; kept at close.
  void restoreAfterStart();
  void saveWindowState() const;
  // The BOM options dialog over the document's selection, which keeps what was ticked and
  // typed whichever button closed it; true for "OK".
  bool askBomOptions();

  // The run's document and windows, not the window's own.
  StationDocument* doc_;
  AppWindows* windows_;
  std::unique_ptr<EditingTool> tool_;
  bool started_ = false;
  std::optional<windowstate::Saved> saved_;
  // The position whose menu a key asked for, where the next popup opens.
  std::optional<int> keyMenuPosition_;

  // Controls, by their designer names.
  QToolBar* ToolBar1 = nullptr;
  QToolButton* ToolButton9 = nullptr;
  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QToolButton* ToolButton4 = nullptr;
  QToolButton* ToolButton6 = nullptr;
  QToolButton* ToolButton11 = nullptr;
  QToolButton* ToolButton5 = nullptr;
  QToolButton* Toevoegen = nullptr;
  QToolButton* UndoButton = nullptr;
  QToolButton* RedoButton = nullptr;
  QSlider* Mslider = nullptr;
  QLabel* TopText = nullptr;
  QStatusBar* StatusBar = nullptr;
  QWidget* Panel1 = nullptr;
  QTabWidget* InfoPages = nullptr;
  InfoListView* INFlist = nullptr;
  InfoListView* DIlist = nullptr;
  InfoListView* DOlist = nullptr;
  InfoListView* AIlist = nullptr;
  InfoListView* AOlist = nullptr;
  QLabel* Image3 = nullptr;
  QWidget* Panel3 = nullptr;
  QSlider* Splitter = nullptr;
  CatalogusTree* Catalogus = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  StationImage* Image1 = nullptr;
  RailBand* Budget = nullptr;
  RailStrip* BudgetStrip = nullptr;
  QLineEdit* CatalogueFilter = nullptr;
  QTimer* Timer1 = nullptr;

  // Actions shared by the menu and the tool bar.
  QAction* FileNew1 = nullptr;
  QAction* FileOpen1 = nullptr;
  QAction* FileSave1 = nullptr;
  QAction* FileExit1 = nullptr;
  QAction* HelpAbout1 = nullptr;
  QAction* BudgetAlongTheRail1 = nullptr;
  QAction* PositionNumbers1 = nullptr;
  QAction* EditUndo1 = nullptr;
  QAction* EditRedo1 = nullptr;

  QMenu* File1 = nullptr;
  QMenu* Edit1 = nullptr;
  QMenu* Print = nullptr;
  QMenu* View1 = nullptr;
  QMenu* Language1 = nullptr;
  QMenu* Help1 = nullptr;
  QMenu* PM1 = nullptr;
  QMenu* PM2 = nullptr;
  QMenu* PM3 = nullptr;
};
