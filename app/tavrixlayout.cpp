// The controls of the main window: tool bar, menus, popup menus and the three panels around the
// station picture.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/catalogustree.h"
#include "app/infolistview.h"
#include "app/railband.h"
#include "app/railstrip.h"
#include "app/screencentre.h"
#include "app/stationimage.h"
#include "app/tavrixmain.h"
#include "app/toolicons.h"
#include "app/windowstate.h"
#include "picture/logos.h"

namespace {

constexpr int kClientWidth = 984;
constexpr int kClientHeight = 714;
constexpr int kToolBarHeight = 30;
constexpr int kStatusBarHeight = 19;
// Both side panels start at this width, and it is also the lower end and first value of the
// Splitter slider, so changing it changes all of them.
constexpr int kSidePanelWidth = 230;
constexpr int kLogoHeight = 49;
constexpr int kSplitterHeight = 25;
constexpr int kMsliderWidth = 194;
constexpr int kTopTextWidth = 387;
constexpr int kTopTextHeight = 22;

// A hint of one text or two joined by "|": the first is the tooltip, the second (or the only
// one) what the status bar shows while the mouse is over the control.
template <typename T>
void setHint(T* control, const QString& hint) {
  // "New|Create a new file" has its bar at 3: the tooltip is "New" and the status tip the text
  // from index 4. Without a bar both get the whole text.
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  control->setToolTip(bar < 0 ? hint : hint.left(bar));
  control->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// The parent owns the action, and the object name is what action() below searches for.
QAction* makeAction(QObject* parent, const char* objectName, const QString& caption,
                    const QString& hint = {}) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(QLatin1String(objectName));
  if (!hint.isEmpty()) setHint(action, hint);
  return action;
}

QAction* addTo(QMenu* menu, QAction* action) {
  menu->addAction(action);
  return action;
}

// Finds actions whose parent is the menu, as addCommand makes them; FileOpen1 and the others owned
// by the window are not found this way. An unknown name gives null, and the callers use the result
// at once, so the names in both places must stay the same.
QAction* action(QMenu* menu, const char* objectName) {
  return menu->findChild<QAction*>(QLatin1String(objectName));
}

// A menu item that runs a handler of the main window or of the station document.
template <typename Receiver>
void addCommand(QMenu* menu, const char* objectName, const QString& caption, Receiver* receiver,
                void (Receiver::*handler)()) {
  // The menu is made the parent because QMenu::addAction does not take ownership of an action;
  // this way the item goes with its menu.
  QAction* action = addTo(menu, makeAction(menu, objectName, caption));
  QObject::connect(action, &QAction::triggered, receiver, handler);
}

// Used in two ways. A button with a hint gets its own connection to a handler. A button with an
// empty hint is given a default action afterwards, which replaces the icon set here and brings its
// own text and tips; the accessible name stays as given here.
QToolButton* makeToolButton(QWidget* parent, const char* objectName, ToolIcon icon,
                            const QString& accessibleName, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(objectName));
  button->setIcon(toolIcon(icon));
  button->setAutoRaise(true);
  button->setAccessibleName(accessibleName);
  if (!hint.isEmpty()) setHint(button, hint);
  return button;
}

}  // namespace

// Makes the actions that menus and tool bar share, so that both show the same text, shortcut and
// state. It needs doc_ and must run before buildMenus, buildToolBar and buildPanels, which use
// these pointers without checking them.
void TTavrix::buildActions() {
  FileNew1 = makeAction(this, "FileNewItem", tr("&New"), tr("New|Create a new file"));
  FileNew1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  FileNew1->setIcon(toolIcon(ToolIcon::New));
  // Goes straight to the document, whereas Open and Save go through the window, since those two
  // ask a dialog first.
  connect(FileNew1, &QAction::triggered, doc_, &StationDocument::FileNew1Execute);

  FileOpen1 = makeAction(this, "FileOpenItem", tr("&Open"), tr("Open|Open a file"));
  FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  FileOpen1->setIcon(toolIcon(ToolIcon::Open));
  connect(FileOpen1, &QAction::triggered, this, &TTavrix::FileOpenItemClick);

  FileSave1 = makeAction(this, "FileSaveItem", tr("&Save"), tr("Save|Save current file"));
  FileSave1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  FileSave1->setIcon(toolIcon(ToolIcon::Save));
  connect(FileSave1, &QAction::triggered, this, &TTavrix::FileSave1Execute);

  FileExit1 = makeAction(this, "FileExitItem", tr("E&xit"), tr("Exit|Exit application"));
  connect(FileExit1, &QAction::triggered, this, &TTavrix::FileExit1Execute);

  HelpAbout1 =
      makeAction(this, "HelpAboutItem", tr("&About..."),
                 tr("About|Shows the version of the program and where to reach its makers"));
  connect(HelpAbout1, &QAction::triggered, this, &TTavrix::HelpAbout1Execute);

  BudgetAlongTheRail1 =
      makeAction(this, "BudgetAlongTheRail1", tr("Budget along the rail"),
                 tr("Budget along the rail|Shows below the picture what is left of each supply "
                    "and of the process image at every position"));
  BudgetAlongTheRail1->setCheckable(true);
  // The stored setting is ticked before toggled is connected, so building the window does not run
  // the handler. With the connection first, a stored tick would call it before buildPanels has
  // made the band.
  BudgetAlongTheRail1->setChecked(RailBand::shownSetting());
  connect(BudgetAlongTheRail1, &QAction::toggled, this, &TTavrix::BudgetAlongTheRail1Click);

  PositionNumbers1 = makeAction(
      this, "PositionNumbers1", tr("&Position numbers"),
      tr("Position numbers|Shows each position's number over the picture on the screen"));
  PositionNumbers1->setCheckable(true);
  // As above, ticked before the connection. The handler therefore does not run for the stored
  // setting, and buildPanels passes it to the picture itself by reading isChecked.
  PositionNumbers1->setChecked(windowstate::positionNumbersShown());
  connect(PositionNumbers1, &QAction::toggled, this, &TTavrix::PositionNumbers1Click);

  EditUndo1 = makeAction(this, "EditUndo1", tr("&Undo"));
  EditUndo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  EditUndo1->setIcon(toolIcon(ToolIcon::Undo));
  connect(EditUndo1, &QAction::triggered, doc_, &StationDocument::undo);
  EditRedo1 = makeAction(this, "EditRedo1", tr("&Redo"));
  // Both key sequences work; the menu shows the first of them.
  EditRedo1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  EditRedo1->setIcon(toolIcon(ToolIcon::Redo));
  connect(EditRedo1, &QAction::triggered, doc_, &StationDocument::redo);
}

// Fills the menu bar from two sources: the shared actions of buildActions, added as they are, and
// commands that addCommand makes for one menu alone. Several of the latter run the handler of a
// tool button, such as ToolButton5Click for the wizard, so a change to such a handler affects both
// places.
void TTavrix::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  File1 = bar->addMenu(tr("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  // A menu's title in the bar is drawn from its menuAction, so the status tip has to be set there
  // and not on the menu.
  File1->menuAction()->setStatusTip(tr("File related commands"));
  File1->addAction(FileNew1);
  addCommand(File1, "Wizard1", tr("New system with the &wizard..."), this,
             &TTavrix::ToolButton5Click);
  addCommand(File1, "AddMultipleIO1", tr("Add multiple &I/O..."), this, &TTavrix::ToevoegenClick);
  File1->addSeparator();
  File1->addAction(FileOpen1);
  File1->addAction(FileSave1);
  addCommand(File1, "CompareWithSaved1", tr("Compare with a saved configuration..."), this,
             &TTavrix::CompareWithSaved1Click);
  File1->addSeparator();
  File1->addAction(FileExit1);

  Edit1 = bar->addMenu(tr("&Edit"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(tr("Edit"));
  Edit1->menuAction()->setStatusTip(tr("Undo and redo the changes of the system"));
  Edit1->addAction(EditUndo1);
  Edit1->addAction(EditRedo1);

  Print = bar->addMenu(tr("&Report"));
  Print->setObjectName(QStringLiteral("Print"));
  addCommand(Print, "Printsystem", tr("&Print report"), this, &TTavrix::PrintsystemClick);
  // addCommand returns nothing, so the shortcut is added by looking the item up again; this must
  // follow the addCommand that uses the same name.
  action(Print, "Printsystem")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Print->addSeparator();
  addCommand(Print, "SelectoptionsfortheBOM1", tr("Select options for the &B.O.M."), this,
             &TTavrix::SelectoptionsfortheBOM1Click);
  action(Print, "SelectoptionsfortheBOM1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  Print->addSeparator();
  addCommand(Print, "GenerateBOMinaCSVfile1", tr("Generate a CSV-file"), this,
             &TTavrix::GenerateBOMinaCSVfile1Click);
  addCommand(Print, "ExportOrderList1", tr("Export order list..."), this,
             &TTavrix::ExportOrderList1Click);
  addCommand(Print, "ExportRailDrawing1", tr("Export rail drawing..."), this,
             &TTavrix::ExportRailDrawing1Click);
  addCommand(Print, "ExportMarkers1", tr("Export markers..."), this, &TTavrix::ExportMarkers1Click);
  Print->addSeparator();
  addCommand(Print, "ProjectInformation1", tr("Project &information..."), this,
             &TTavrix::ProjectNameClick);
  addCommand(Print, "ListPrice1", tr("&List price"), this, &TTavrix::ToolButton11Click);
  addCommand(Print, "ExportChannelList1", tr("Export channel list..."), this,
             &TTavrix::ExportChannelList1Click);
  addCommand(Print, "ImportTags1", tr("Import tags..."), this, &TTavrix::ImportTags1Click);

  View1 = bar->addMenu(tr("&View"));
  View1->setObjectName(QStringLiteral("View1"));
  View1->addAction(BudgetAlongTheRail1);
  View1->addAction(PositionNumbers1);
  addCommand(View1, "Channels1", tr("Channels"), this, &TTavrix::Channels1Click);
  addLanguageMenu();

  Help1 = bar->addMenu(tr("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  Help1->menuAction()->setStatusTip(tr("Help topics"));
  addCommand(Help1, "Specifications1", tr("How to's"), this, &TTavrix::Specifications1Click);
  Help1->addSeparator();
  addCommand(Help1, "GotoVeltawebsite1", tr("Goto Velta T.P.S. website"), this,
             &TTavrix::GotoVeltawebsite1Click);
  addCommand(Help1, "GotoVeltaForum1", tr("Goto Velta Webshop"), this,
             &TTavrix::GotoVeltaForum1Click);
  addCommand(Help1, "GotoKestwebsite1", tr("Goto Kest website"), this,
             &TTavrix::GotoKestwebsite1Click);
  Help1->addSeparator();
  Help1->addAction(HelpAbout1);
}

// Builds the three popup menus without opening them. PM2 is opened by the lambda in buildPanels at
// the place of the click; PM1 holds the commands for one item of the picture, PM3 those that edit
// the station.
void TTavrix::buildPopupMenus() {
  PM1 = new QMenu(this);
  PM1->setObjectName(QStringLiteral("PM1"));
  addCommand(PM1, "Copyimagetoclipboard1", tr("Copy image to clipboard"), this,
             &TTavrix::Copyimagetoclipboard1Click);
  PM1->addSeparator();
  addCommand(PM1, "Informationonitem1", tr("Information on item"), this,
             &TTavrix::Informationonitem1Click);
  addCommand(PM1, "Wiringdiagramoffthemodule1", tr("Wiring diagram off the module"), this,
             &TTavrix::Wiringdiagramoffthemodule1Click);
  addCommand(PM1, "WebTechnicaldocs1", tr("Web. Technical docs"), this,
             &TTavrix::WebTechnicaldocs1Click);
  PM1->addSeparator();
  addCommand(PM1, "Cancel2", tr("Cancel"), this, &TTavrix::Cancel2Click);

  PM2 = new QMenu(this);
  PM2->setObjectName(QStringLiteral("PM2"));
  // The same handler serves a double click in the tree and its addRequested signal, so the three
  // ways of adding a module cannot drift apart. It takes no arguments, so the clicked item is not
  // handed to it.
  addCommand(PM2, "Addtosystem1", tr("Add to system"), this, &TTavrix::CatalogusDblClick);
  addCommand(PM2, "Expandall1", tr("Expand all"), this, &TTavrix::Expandall1Click);
  addTo(PM2, makeAction(PM2, "Cancel1", tr("Exit")));  // only closes the menu

  PM3 = new QMenu(this);
  PM3->setObjectName(QStringLiteral("PM3"));
  // This item removes the clicked module at once. The commands that follow, up to Cancel, start an
  // editing mode instead, which waits for a second click on the picture. The object name differs
  // from the handler's name, so a lookup needs "MenuItem3".
  addCommand(PM3, "MenuItem3", tr("Remove a module from system"), this,
             &TTavrix::Removemodulefromsystem1Click);
  addCommand(PM3, "Removearangefromthesystem1", tr("Remove a range from the system"), this,
             &TTavrix::Removearangefromthesystem1Click);
  PM3->addSeparator();
  addCommand(PM3, "MenuItem5", tr("Exchange module with"), this, &TTavrix::MenuItem5Click);
  addCommand(PM3, "Insertmodulebefore1", tr("Cut module and insert module before"), this,
             &TTavrix::Insertmodulebefore1Click);
  addCommand(PM3, "Cutmoduleandinsertafter1", tr("Cut module and insert module after"), this,
             &TTavrix::Cutmoduleandinsertafter1Click);
  PM3->addSeparator();
  addCommand(PM3, "Copymoduleandinsertmodulebefore1", tr("Copy module and insert module before"),
             this, &TTavrix::Copymoduleandinsertmodulebefore1Click);
  addCommand(PM3, "Copymoduleandinsertmoduleafter1", tr("Copy module and insert module after"),
             this, &TTavrix::Copymoduleandinsertmoduleafter1Click);
  PM3->addSeparator();
  addCommand(PM3, "Cancel3", tr("Cancel"), this, &TTavrix::Cancel3Click);
}

// Fills the tool bar from left to right in the order of the addWidget calls. It needs the actions
// of buildActions, and has to run before buildPanels, whose tab order names these buttons and the
// zoom slider.
void TTavrix::buildToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setAccessibleName(tr("Tool bar"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setFixedHeight(kToolBarHeight);
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  addToolBar(Qt::TopToolBarArea, ToolBar1);

  ToolButton9 = makeToolButton(ToolBar1, "ToolButton9", ToolIcon::New, tr("New system"),
                               tr("New|Create a new file"));
  // Not tied to FileNew1: the button ends in the document's newSystem, the menu item in its
  // FileNew1Execute. A change to one of them does not reach the other by itself.
  connect(ToolButton9, &QToolButton::clicked, this, &TTavrix::ToolButton9Click);
  ToolBar1->addWidget(ToolButton9);

  ToolButton1 = makeToolButton(ToolBar1, "ToolButton1", ToolIcon::Open, tr("Open"), {});
  // The button now follows the action's icon, text, tips and enabled state, and a click triggers
  // the action. No clicked connection is made, since that would run the command twice.
  ToolButton1->setDefaultAction(FileOpen1);
  ToolBar1->addWidget(ToolButton1);
  ToolButton2 = makeToolButton(ToolBar1, "ToolButton2", ToolIcon::Save, tr("Save"), {});
  ToolButton2->setDefaultAction(FileSave1);
  ToolBar1->addWidget(ToolButton2);
  ToolBar1->addSeparator();

  ToolButton4 = makeToolButton(ToolBar1, "ToolButton4", ToolIcon::Print, tr("Print the B.O.M."),
                               tr("Print the B.O.M."));
  connect(ToolButton4, &QToolButton::clicked, this, &TTavrix::PrintsystemClick);
  ToolBar1->addWidget(ToolButton4);
  ToolBar1->addSeparator();

  ToolButton6 = makeToolButton(ToolBar1, "ToolButton6", ToolIcon::ProjectName, tr("Project name"),
                               tr("Enter the name of the project"));
  connect(ToolButton6, &QToolButton::clicked, this, &TTavrix::ProjectNameClick);
  ToolBar1->addWidget(ToolButton6);
  ToolButton11 = makeToolButton(ToolBar1, "ToolButton11", ToolIcon::ListPrice,
                                tr("System list price"), tr("System list price"));
  ToolButton11->setText(tr("Listprice"));
  connect(ToolButton11, &QToolButton::clicked, this, &TTavrix::ToolButton11Click);
  ToolBar1->addWidget(ToolButton11);
  ToolButton5 =
      makeToolButton(ToolBar1, "ToolButton5", ToolIcon::Wizard, tr("Wizard"), tr("The wizard."));
  connect(ToolButton5, &QToolButton::clicked, this, &TTavrix::ToolButton5Click);
  ToolBar1->addWidget(ToolButton5);
  Toevoegen = makeToolButton(ToolBar1, "Toevoegen", ToolIcon::AddIO, tr("Add multiple I/O"),
                             tr("Add multiple I/O to the system in one stroke."));
  connect(Toevoegen, &QToolButton::clicked, this, &TTavrix::ToevoegenClick);
  ToolBar1->addWidget(Toevoegen);

  Mslider = new QSlider(Qt::Horizontal, ToolBar1);
  Mslider->setObjectName(QStringLiteral("Mslider"));
  Mslider->setAccessibleName(tr("Zoom"));
  // The range must come before the value. A new QSlider runs from 0 to 99, so setting 100 first
  // would leave 99, and the picture would count as zoomed out from the start.
  Mslider->setRange(10, 100);
  Mslider->setValue(100);
  Mslider->setPageStep(10);
  Mslider->setFixedWidth(kMsliderWidth);
  setHint(Mslider, tr("Zoom out slider, the range goes from 10% to 100%"));
  ToolBar1->addWidget(Mslider);

  // The label sits in a box of its own size, so that showing and hiding it never moves the
  // other tool bar controls.
  auto* topTextBox = new QWidget(ToolBar1);
  topTextBox->setFixedSize(kTopTextWidth, kTopTextHeight);
  TopText = new QLabel(topTextBox);
  TopText->setObjectName(QStringLiteral("TopText"));
  TopText->setAccessibleName(tr("Editing state"));
  // The box has no layout, so the label is placed by hand at exactly the box's size; both use the
  // same two constants.
  TopText->setGeometry(0, 0, kTopTextWidth, kTopTextHeight);
  QFont topFont(QStringLiteral("Arial"));
  // In pixels, not points, so that the text keeps its height within the 22 pixel label whatever
  // the screen's resolution.
  topFont.setPixelSize(16);
  topFont.setBold(true);
  TopText->setFont(topFont);
  TopText->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
  TopText->setWordWrap(false);
  TopText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  TopText->hide();
  ToolBar1->addWidget(topTextBox);

  // Undo and Redo at the end: each button shows its action, its text, icon and state.
  ToolBar1->addSeparator();
  UndoButton = makeToolButton(ToolBar1, "UndoButton", ToolIcon::Undo, tr("Undo"), {});
  UndoButton->setDefaultAction(EditUndo1);
  ToolBar1->addWidget(UndoButton);
  RedoButton = makeToolButton(ToolBar1, "RedoButton", ToolIcon::Redo, tr("Redo"), {});
  RedoButton->setDefaultAction(EditRedo1);
  ToolBar1->addWidget(RedoButton);
}

// Builds the centre as a column: on top a row of info panel, scrolling picture and catalogue
// panel, below it the budget strip. Spare width goes to the picture and spare height to the row,
// as these carry the stretch factors. It relies on doc_, on PositionNumbers1 and on the widgets of
// buildToolBar.
void TTavrix::buildPanels() {
  auto* centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("Centre"));
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* panels = new QWidget(centre);
  auto* row = new QHBoxLayout(panels);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  column->addWidget(panels, 1);

  // Left: the info pages with the logo below them.
  auto* panel1 = new QFrame(centre);
  Panel1 = panel1;
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setAccessibleName(tr("Info panel"));
  panel1->setFixedWidth(kSidePanelWidth);
  auto* left = new QVBoxLayout(panel1);
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(0);
  InfoPages = new InfoPageControl(panel1);
  InfoPages->setObjectName(QStringLiteral("InfoPages"));
  InfoPages->setAccessibleName(tr("Info pages"));
  InfoPages->setDocumentMode(true);
  INFlist = new InfoListView(QStringLiteral("INFlist"), tr("System information"), InfoPages);
  DIlist = new InfoListView(QStringLiteral("DIlist"), tr("Digital inputs"), InfoPages);
  DOlist = new InfoListView(QStringLiteral("DOlist"), tr("Digital outputs"), InfoPages);
  AIlist = new InfoListView(QStringLiteral("AIlist"), tr("Analogue inputs"), InfoPages);
  AOlist = new InfoListView(QStringLiteral("AOlist"), tr("Analogue outputs"), InfoPages);
  // The order of these calls is the order of the tabs, so INFlist is page 0 and the one shown
  // first.
  InfoPages->addTab(INFlist, tr("Info"));
  InfoPages->addTab(DIlist, tr("DI"));
  InfoPages->addTab(DOlist, tr("DO"));
  InfoPages->addTab(AIlist, tr("AI"));
  InfoPages->addTab(AOlist, tr("AO"));
  left->addWidget(InfoPages, 1);
  Image3 = new QLabel(panel1);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setAccessibleName(tr("Velta logo"));
  Image3->setFixedHeight(kLogoHeight);
  // The logo is stretched to fill the label, 230 x 49 pixels at these constants, without keeping
  // its proportions.
  Image3->setScaledContents(true);
  Image3->setPixmap(QPixmap::fromImage(logos::firmLogo()));
  Image3->setCursor(Qt::PointingHandCursor);
  // QLabel has no clicked signal, so the window watches the label's mouse events itself.
  Image3->installEventFilter(this);  // a click opens the firm's product page
  left->addWidget(Image3);
  row->addWidget(panel1);

  // Centre: the station picture, scrollable.
  ScrollBox1 = new QScrollArea(centre);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setAccessibleName(tr("Station picture area"));
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The picture keeps this address and reads the view whenever it paints, so the document has to
  // keep the same view object for as long as the picture lives. It is made without a parent;
  // setWidget below hands it to the scroll area.
  Image1 = new StationImage(&doc_->view());
  Image1->setAccessibleName(tr("Station picture"));
  Image1->setAccessibleDescription(
      tr("Left and Right choose a position, Enter shows its information, the context menu key "
         "its editing menu, Ctrl with it the item menu, Delete removes it, Escape ends a "
         "pending command"));
  Image1->showPositionNumbers(PositionNumbers1->isChecked());
  ScrollBox1->setWidget(Image1);
  row->addWidget(ScrollBox1, 1);
  // Below the panels, shown with the band: the band under the picture area, following its
  // horizontal scroll, its row labels under the info panel and its legend under the catalogue.
  BudgetStrip = new RailStrip(ScrollBox1, centre);
  BudgetStrip->hide();
  Budget = BudgetStrip->band();
  // Strip and band are hidden one by one. In Qt a child hidden explicitly stays hidden when its
  // parent is shown, so showing the strip does not by itself bring the band back.
  Budget->hide();
  column->addWidget(BudgetStrip);

  // Right: the width slider above the catalogue tree.
  auto* panel3 = new QFrame(centre);
  Panel3 = panel3;
  panel3->setObjectName(QStringLiteral("Panel3"));
  panel3->setAccessibleName(tr("Catalogue panel"));
  panel3->setFixedWidth(kSidePanelWidth);
  auto* right = new QVBoxLayout(panel3);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(0);
  Splitter = new QSlider(Qt::Horizontal, panel3);
  Splitter->setObjectName(QStringLiteral("Splitter"));
  Splitter->setAccessibleName(tr("Catalogue width"));
  // setRange lifts the slider's initial 0 to 230 and so already changes the value. The connection
  // to SplitterChange comes after it, because the filter field and the tree do not exist yet at
  // this point.
  Splitter->setRange(kSidePanelWidth, 500);
  Splitter->setValue(kSidePanelWidth);
  Splitter->setPageStep(30);
  Splitter->setTickPosition(QSlider::NoTicks);
  Splitter->setFixedHeight(kSplitterHeight);
  connect(Splitter, &QSlider::valueChanged, this, &TTavrix::SplitterChange);
  right->addWidget(Splitter);
  CatalogueFilter = new QLineEdit(panel3);
  CatalogueFilter->setObjectName(QStringLiteral("CatalogueFilter"));
  CatalogueFilter->setAccessibleName(tr("Catalogue filter"));
  CatalogueFilter->setPlaceholderText(tr("Filter the catalogue"));
  CatalogueFilter->setClearButtonEnabled(true);
  // The clear button is an inner child of the line edit with no accessor of its own, so it is
  // searched for. It exists once setClearButtonEnabled has run, hence the order.
  for (QToolButton* clear : CatalogueFilter->findChildren<QToolButton*>())
    clear->setAccessibleName(tr("Clear the filter"));
  // One pixel narrower than the panel, 229 of 230, the same as the tree below, so that the two
  // line up.
  CatalogueFilter->setFixedWidth(kSidePanelWidth - 1);
  setHint(CatalogueFilter, tr("Shows only the nodes whose type or text holds what is typed; "
                              "Escape shows them all again"));
  CatalogueFilter->installEventFilter(this);  // Escape clears it
  connect(CatalogueFilter, &QLineEdit::textChanged, this, &TTavrix::CatalogueFilterChange);
  right->addWidget(CatalogueFilter);
  Catalogus = new CatalogusTree(panel3);
  Catalogus->setFixedWidth(kSidePanelWidth - 1);
  connect(Catalogus, &QTreeWidget::itemClicked, this, &TTavrix::CatalogusClick);
  connect(Catalogus, &QTreeWidget::itemDoubleClicked, this, &TTavrix::CatalogusDblClick);
  connect(Catalogus, &CatalogusTree::addRequested, this, &TTavrix::CatalogusDblClick);
  // A scroll area such as the tree reports this point in the coordinates of its viewport, so the
  // viewport maps it to the screen; the tree's own mapping would be off by the frame.
  connect(Catalogus, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PM2->popup(Catalogus->viewport()->mapToGlobal(at)); });
  right->addWidget(Catalogus, 1);
  row->addWidget(panel3);

  setCentralWidget(centre);

  // Tab walks the tool bar, the info pages, the picture area (the area, then the picture with
  // its focused position) and the catalogue panel, in that order, and comes round again.
  ScrollBox1->setFocusPolicy(Qt::StrongFocus);
  QWidget* const order[] = {ToolButton9,  ToolButton1,     ToolButton2, ToolButton4, ToolButton6,
                            ToolButton11, ToolButton5,     Toevoegen,   Mslider,     UndoButton,
                            RedoButton,   InfoPages,       INFlist,     ScrollBox1,  Image1,
                            Splitter,     CatalogueFilter, Catalogus};
  // Links neighbours pair by pair from the front: 18 widgets, 17 calls. Both widgets of a pair
  // must be in the same window, which for Image1 holds once the scroll area has taken it. A new
  // control that should take part in this order belongs in the array at its place.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // QMainWindow makes the bar on this first call; it shows the status tips that setHint and the
  // menus set.
  StatusBar = statusBar();
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setAccessibleName(tr("Status bar"));
  StatusBar->setFixedHeight(kStatusBarHeight);
  StatusBar->setSizeGripEnabled(true);
}

// Needs the finished window: it asks the menu bar for its height, and sets the slider and the tree
// that buildPanels makes.
void TTavrix::placeOnScreen() {
  // The client area is 984 x 714 below the menu bar; the window is centred on its screen. A
  // window that was left before comes back where and as it was. Either way it fits the
  // screen's available area.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  saved_ = windowstate::load();
  // Data that restoreGeometry rejects is treated like no saved data at all, and the window keeps
  // the default size set above.
  if (saved_ && restoreGeometry(saved_->geometry)) {
    // Qt matches tool bars by object name here, so renaming "ToolBar1" would lose the saved place
    // of the bar.
    restoreState(saved_->state);
    // The slider limits the value to its range: a saved 600 becomes 500. A width of 0 or less
    // leaves the initial 230. A changed value also runs SplitterChange, as the connection exists
    // by now.
    if (saved_->catalogueWidth > 0) Splitter->setValue(saved_->catalogueWidth);
    Catalogus->expandGroups(saved_->expandedGroups);
    screencentre::keepOnScreenWhenShown(this);
  } else {
    // After this, saved_ holds a value exactly when its geometry was applied.
    saved_.reset();
    screencentre::centreWhenShown(this);
  }
}
