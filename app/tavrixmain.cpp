#include "tavrixmain.h"

#include <QCloseEvent>
#include <QDir>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

#include "berekenvoeding.h"
#include "catalogus.h"
#include "catalogustree.h"
#include "commanderror.h"
#include "infolistview.h"
#include "schema.h"
#include "settings.h"
#include "station.h"
#include "stationimage.h"
#include "userinterface.h"

namespace {

const QString& disclaimerText() {
  static const QString text =
      QStringList{
          QStringLiteral("The Velta Tavrix configurator is a standalone edition."),
          QStringLiteral("This program is freeware and delivered as is."),
          QStringLiteral("We do not take any liability for the use of this program."),
          QStringLiteral(
              "Any of the trademarks used in this program are the property of their respective "
              "owners."),
          QStringLiteral("If you agree to this, click on the yes button."),
      }
          .join(QLatin1Char('\n'));
  return text;
}

}  // namespace

TTavrix::TTavrix(UserInterface* ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {
  if (!ui_) {
    ownUi_ = std::make_unique<QtUserInterface>(this);
    ui_ = ownUi_.get();
  }
  setObjectName(QStringLiteral("Tavrix"));
  setWindowTitle(tr("The Velta Tavrix configurator [beta version]"));
  setAccessibleName(windowTitle());
  QFont windowFont = font();
  windowFont.setPixelSize(13);
  setFont(windowFont);
  setContextMenuPolicy(Qt::NoContextMenu);  // no tool bar hiding menu
  settings_ = AppSettings::load();

  buildActions();
  buildMenus();
  buildToolBar();
  buildPanels();
  buildPopupMenus();
  placeOnScreen();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TTavrix::Timer1Timer);

  showInfoPanel();
  FormCreate();
}

TTavrix::~TTavrix() {
  store_.Close();
}

void TTavrix::FormCreate() {
  DisclaimerAccepted = false;
  if (ui_->confirm(disclaimerText())) DisclaimerAccepted = true;
}

// The start sequence runs once per run, when the window has first been shown. It runs from
// the first activation of the window, or from a call queued at the first show where the window
// system activates no window (no window manager); whichever comes first. The modal boxes and
// dialogs that come later bring no second run.
void TTavrix::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!started_) QMetaObject::invokeMethod(this, &TTavrix::FormActivate, Qt::QueuedConnection);
}

void TTavrix::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !started_) FormActivate();
}

void TTavrix::FormActivate() {
  if (started_) return;
  started_ = true;
  workDir_ = QDir::currentPath();
  runCommand([this] {
    if (store_.Open(workDir_, settings_.databasePassword) == Store::OpenResult::FileMissing) {
      ui_->message(Store::missingFileMessage());
      return;
    }
    ::FileNew1Execute(store_, view_);
    showPicture();
    try {
      station::load(store_, sysInfo_);
    } catch (...) {
      // A working configuration that cannot be read leaves the program as without a file.
      store_.Close();
      throw;
    }
    redraw();
    if (!DisclaimerAccepted) Timer1->start();
  });
}

void TTavrix::Timer1Timer() {
  close();
}

void TTavrix::FileExit1Execute() {
  close();
}

void TTavrix::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Every way out stores the station and closes the data file. When the store fails, its error
// is shown and the file is closed and the window goes all the same: the file then holds the
// station as of the last redraw.
void TTavrix::FormClose() {
  Timer1->stop();
  runCommand([this] { station::storeAtExit(store_, sysInfo_); });
  store_.Close();
}

void TTavrix::runCommand(const std::function<void()>& command) {
  QString failure;
  ++commandsRunning_;
  try {
    command();
  } catch (const CommandError& e) {
    failure = e.text();
  } catch (const std::exception& e) {
    failure = QString::fromLocal8Bit(e.what());
  }
  --commandsRunning_;
  if (!failure.isNull()) ui_->error(failure);
}

void TTavrix::zoomToFull() {
  if (Mslider->value() >= 100) return;
  {
    const QSignalBlocker quiet(Mslider);
    Mslider->setValue(100);
  }
  ::MsliderChange(store_, view_, 100);
  showPicture();
}

void TTavrix::redraw() {
  zoomToFull();
  try {
    ReImage(store_, sysInfo_, view_, panel_);
  } catch (...) {
    showPicture();  // what was drawn before the failure
    throw;
  }
  showPicture();
  showInfoPanel();
}

void TTavrix::showPicture() {
  Image1->update();
}

void TTavrix::showInfoPanel() {
  INFlist->showList(panel_.INFlist);
  DIlist->showList(panel_.DIlist);
  DOlist->showList(panel_.DOlist);
  AIlist->showList(panel_.AIlist);
  AOlist->showList(panel_.AOlist);
}

// The File menu's "New" draws the empty background only; the station, the info panel and the
// working configuration keep the station, and the next redraw shows it again.
void TTavrix::FileNew1Execute() {
  runCommand([this] {
    ::FileNew1Execute(store_, view_);
    showPicture();
  });
}

void TTavrix::MsliderChange(int position) {
  runCommand([this, position] {
    ::MsliderChange(store_, view_, position);
    showPicture();
  });
}

void TTavrix::SplitterChange(int position) {
  Panel3->setFixedWidth(position);
  Catalogus->setFixedWidth(position - 1);
}

void TTavrix::CatalogusClick() {
  const QString node = Catalogus->selectedText();
  if (node.isEmpty()) return;
  runCommand([this, &node] {
    StatusBar->showMessage(store_.LookupType(FilterType(node)) ? store_.text(schema::Field::Omsch)
                                                               : QString());
  });
}

// Double click and "Add to system": the selected node's bus node or module joins the station.
// With no node selected nothing happens. A double click on a group node also opens or closes
// it, as trees do.
void TTavrix::CatalogusDblClick() {
  const QString node = Catalogus->selectedText();
  if (node.isEmpty()) return;
  runCommand([this, &node] {
    zoomToFull();
    const catalogus::AddResult result = catalogus::addNode(store_, sysInfo_, node);
    if (result == catalogus::AddResult::NotFound) return;
    if (result == catalogus::AddResult::NoBusNode) Catalogus->expandFirstGroup();
    if (const QString text = catalogus::message(result); !text.isEmpty()) ui_->message(text);
    BerekenVoeding(store_, sysInfo_);
    redraw();
  });
}

void TTavrix::Expandall1Click() {
  Catalogus->expandSelected();
}
