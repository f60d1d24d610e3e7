#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "editops.h"
#include "infopanel.h"
#include "reimage.h"
#include "settings.h"
#include "store.h"
#include "sysinfo.h"

class QAction;
class QDialog;
class QLabel;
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
class TWire;
class InfoListView;
class UserInterface;

// The main window: holds the whole state of the program (the store, the station sequence, the
// picture and the info panel) and runs every command of its menus, tool bar and tree.
class TTavrix : public QMainWindow {
  Q_OBJECT

 public:
  // With no user interface given the window uses the real message boxes. Creating the window
  // asks the disclaimer.
  explicit TTavrix(UserInterface* ui = nullptr, QWidget* parent = nullptr);
  ~TTavrix() override;

  Store& store() { return store_; }
  SysInfo& sysInfo() { return sysInfo_; }
  const InfoPanel& infoPanel() const { return panel_; }
  const StationView& view() const { return view_; }
  UserInterface& ui() { return *ui_; }
  bool disclaimerAccepted() const { return DisclaimerAccepted; }
  const QString& workDir() const { return workDir_; }

  // Runs one command: a CommandError (or any other std::exception) ends it, and its text is
  // shown in an error box.
  void runCommand(const std::function<void()>& command);
  // The redraw with everything around it: the zoom back to 100, ReImage, then the picture and
  // the info lists shown anew. Throws what ReImage throws.
  void redraw();
  // Sets the zoom slider to 100 when it is below, which zooms the picture back to full size.
  void zoomToFull();

  // The windows created after the main window; shown modally by the commands that need them.
  void setAboutBox(QDialog* aboutBox) { aboutBox_ = aboutBox; }
  void setWire(TWire* wire) { wire_ = wire; }

 public Q_SLOTS:
  void FormActivate();
  void Timer1Timer();
  void FileExit1Execute();
  void FileNew1Execute();
  void CatalogusClick();
  void CatalogusDblClick();
  void Expandall1Click();
  void MsliderChange(int position);
  void SplitterChange(int position);

  // Editing on the station picture.
  void Image1MouseDown(Qt::MouseButton button, int x, int y);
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

  // The item menu, the help menu and the logo.
  void Copyimagetoclipboard1Click();
  void Informationonitem1Click();
  void Wiringdiagramoffthemodule1Click();
  void WebTechnicaldocs1Click();
  void Specifications1Click();
  void GotoVeltawebsite1Click();
  void GotoVeltaForum1Click();
  void GotoKestwebsite1Click();
  void Image3Click();
  void HelpAbout1Execute();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormClose();

  void buildActions();
  void buildMenus();
  void buildToolBar();
  void buildPanels();
  void buildPopupMenus();
  void placeOnScreen();
  void showPicture();
  void showInfoPanel();
  void startMode(editing::EditMode mode);
  void completeMode(int x);
  void showTopText(const QString& text);
  void hideTopText();
  void openPopup(QMenu* menu);

  UserInterface* ui_;
  std::unique_ptr<UserInterface> ownUi_;

  // State that lives from one event to the next.
  Store store_;
  SysInfo sysInfo_;
  StationView view_;
  InfoPanel panel_;
  bool DisclaimerAccepted = false;
  QString workDir_;
  bool started_ = false;
  AppSettings settings_;
  // The editing on the picture: the pending mode, its source, and where the last left and
  // right clicks were made while no mode was pending.
  editing::EditMode editMode_ = editing::EditMode::None;
  int ClickX = 0;
  int InfoClickX = 0;
  int SourcePos = 0;
  int commandsRunning_ = 0;  // more than one while a command's message box is open

  QDialog* aboutBox_ = nullptr;
  TWire* wire_ = nullptr;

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
  QTimer* Timer1 = nullptr;

  // Actions shared by the menu and the tool bar.
  QAction* FileNew1 = nullptr;
  QAction* FileOpen1 = nullptr;
  QAction* FileSave1 = nullptr;
  QAction* FileExit1 = nullptr;
  QAction* HelpAbout1 = nullptr;

  QMenu* File1 = nullptr;
  QMenu* Print = nullptr;
  QMenu* Help1 = nullptr;
  QMenu* PM1 = nullptr;
  QMenu* PM2 = nullptr;
  QMenu* PM3 = nullptr;
};
