#include "app/tavrixmain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "app/accesskeys.h"
#include "app/appwindows.h"
#include "app/catalogustree.h"
#include "app/infolistview.h"
#include "app/plaintooltips.h"
#include "app/railband.h"
#include "app/railstrip.h"
#include "app/stationaccessible.h"
#include "app/stationimage.h"
#include "app/tcompare.h"
#include "app/twire.h"
#include "calc/railbudget.h"
#include "editing/editops.h"
#include "picture/canvas.h"
#include "picture/zoom.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/workdir.h"

TTavrix::TTavrix(StationDocument& doc, AppWindows& windows, QWidget* parent)
    : QMainWindow(parent), doc_(&doc), windows_(&windows) {
  tool_ = std::make_unique<EditingTool>(*doc_, doc_->ui());
  plaintooltips::install(this);
  setObjectName(QStringLiteral("Tavrix"));
  setWindowTitle(tr("The Velta Tavrix configurator [beta version]"));
  setAccessibleName(windowTitle());
  QFont windowFont = font();
  windowFont.setPixelSize(13);
  setFont(windowFont);
  setContextMenuPolicy(Qt::NoContextMenu);  // no tool bar hiding menu

  buildActions();
  buildMenus();
  buildToolBar();
  buildPanels();
  buildPopupMenus();
  placeOnScreen();
  giveAccessKeys();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TTavrix::Timer1Timer);

  connectDocument();
  showInfoPanel();
  doc_->FormCreate();
  if (BudgetAlongTheRail1->isChecked()) showRailBand(true);
}

// Members go in reverse order of declaration: tool_ first, then doc_, so the document outlives the
// tool built on it. The child widgets follow later, with the base class.
TTavrix::~TTavrix() = default;

void TTavrix::connectDocument() {
  StationDocument* d = doc_;
  connect(d, &StationDocument::pictureChanged, Image1, qOverload<>(&QWidget::update));
  connect(d, &StationDocument::infoPanelChanged, this, &TTavrix::showInfoPanel);
  connect(d, &StationDocument::infoPanelChanged, this, [this] { showRailBand(true); });
  connect(d, &StationDocument::pictureChanged, this, [this] { showRailBand(false); });
  connect(d, &StationDocument::pictureChanged, this, &TTavrix::followPicture);
  connect(d, &StationDocument::zoomReset, this, &TTavrix::showZoomAtFull);
  connect(tool_.get(), &EditingTool::editingTextShown, this, [this](const QString& text) {
    TopText->setText(text);
    TopText->show();
  });
  connect(tool_.get(), &EditingTool::editingTextHidden, TopText, &QWidget::hide);
  connect(tool_.get(), &EditingTool::popupRequested, this, &TTavrix::openPopup);
  connect(d, &StationDocument::statusTextChanged, StatusBar,
          [this](const QString& text) { StatusBar->showMessage(text); });
  connect(d, &StationDocument::busNodeGroupRequested, Catalogus, &CatalogusTree::expandFirstGroup);
  connect(d, &StationDocument::catalogueTreeChanged, Catalogus,
          [this] { Catalogus->setGroups(doc_->catalogueTree()); });
  connect(d, &StationDocument::wiringDiagramReady, this, &TTavrix::showWiringDiagram);
  connect(d, &StationDocument::closeSoonRequested, Timer1, qOverload<>(&QTimer::start));
  connect(d, &StationDocument::undoHistoryChanged, this, &TTavrix::showUndoHistory);
  showUndoHistory();
  connect(d, &StationDocument::quitRequested, this, &QWidget::close, Qt::QueuedConnection);

  connect(Mslider, &QSlider::valueChanged, d, &StationDocument::MsliderChange);
  connect(Image1, &StationImage::mousePressed, this,
          [this](Qt::MouseButton button, int x, int) { Image1MouseDown(button, x); });
  connect(Image1, &StationImage::doubleClicked, this, &TTavrix::Image1DblClick);
  connectPictureKeys();
}

void TTavrix::connectPictureKeys() {
  connect(Image1, &StationImage::positionActivated, tool_.get(), &EditingTool::enterAt);
  connect(Image1, &StationImage::editMenuRequested, this, [this](int position) {
    keyMenuPosition_ = position;
    tool_->editMenuAt(position);
    keyMenuPosition_.reset();
  });
  connect(Image1, &StationImage::itemMenuRequested, this, [this](int position) {
    keyMenuPosition_ = position;
    tool_->itemMenuAt(position);
    keyMenuPosition_.reset();
  });
  connect(Image1, &StationImage::removeRequested, tool_.get(), &EditingTool::removeAt);
  connect(Image1, &StationImage::cancelRequested, tool_.get(), &EditingTool::cancelByKey);
  connect(Image1, &StationImage::focusedPositionChanged, this,
          [this] { keepFocusedPositionInView(); });
  // Tab into the scroll area centres the whole picture once the focus is in it: the scroll
  // comes back to where it was, then shows the focused position.
  Image1->installEventFilter(this);
}

void TTavrix::giveAccessKeys() {
  for (QMenu* menu : findChildren<QMenu*>()) MenuAccessKeys::watch(menu);
  // The buttons Qt adds where the menu bar or the tool bar is too narrow show an arrow alone.
  for (QToolButton* more : findChildren<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
    more->setAccessibleName(tr("More menus"));
  for (QToolButton* more : findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(tr("More tools"));
}

void TTavrix::keepFocusedPositionInView() {
  const QRect column = Image1->columnOf(Image1->focusedPosition());
  ScrollBox1->ensureVisible(
      column.center().x(),
      ScrollBox1->verticalScrollBar()->value() + ScrollBox1->viewport()->height() / 2,
      column.width() / 2 + 20, 0);
}

void TTavrix::namePositions() {
  const SysInfo& station = doc_->sysInfo();
  QStringList names;
  names.reserve(station.count());
  for (int i = 0; i < station.count(); ++i) {
    const QString& type = station.entries()[static_cast<std::size_t>(i)];
    QString description;
    try {
      if (doc_->store().isOpen())
        if (const Catalogue::Row* row = doc_->catalogue().LookupType(type))
          description = row->text(schema::Field::Omsch);
    } catch (const std::exception&) {
      // A catalogue the station cannot be read from names the types alone.
    }
    names << stationaccessible::positionName(i, type, description);
  }
  Image1->setPositionNames(names);
}

// The start sequence runs once per run, when the window has first been shown. It runs from
// the first activation of the window, or from a call queued at the first show where the window
// system activates no window (no window manager); whichever comes first. The modal boxes and
// dialogs that come later bring no second run.
void TTavrix::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!started_) {
    QMetaObject::invokeMethod(doc_, &StationDocument::FormActivate, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &TTavrix::restoreAfterStart, Qt::QueuedConnection);
  }
  started_ = true;
}

void TTavrix::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) doc_->FormActivate();
}

void TTavrix::Timer1Timer() {
  close();
}

void TTavrix::FileExit1Execute() {
  close();
}

void TTavrix::closeEvent(QCloseEvent* event) {
  Timer1->stop();
  saveWindowState();
  doc_->FormClose();
  event->accept();
}

void TTavrix::showUndoHistory() {
  const QUndoStack& history = doc_->undoStack();
  const auto show = [](QAction* action, bool can, const QString& caption, const QString& withStep,
                       const QString& tip, const QString& nothing) {
    action->setEnabled(can);
    action->setText(can ? withStep : caption);
    action->setToolTip(can ? tip : nothing);
    action->setStatusTip(action->toolTip());
  };
  const QString undo = history.undoText();
  const QString redo = history.redoText();
  show(EditUndo1, history.canUndo(), tr("&Undo"), tr("&Undo %1").arg(undo), tr("Undo %1").arg(undo),
       tr("Nothing to undo"));
  show(EditRedo1, history.canRedo(), tr("&Redo"), tr("&Redo %1").arg(redo), tr("Redo %1").arg(redo),
       tr("Nothing to redo"));
}

void TTavrix::showZoomAtFull() {
  // The document has already reset its zoom. Without the blocker, valueChanged would send the new
  // slider value back into MsliderChange.
  const QSignalBlocker quiet(Mslider);
  Mslider->setValue(100);
}

void TTavrix::showInfoPanel() {
  const InfoPanel& panel = doc_->infoPanel();
  INFlist->showList(panel.INFlist);
  DIlist->showList(panel.DIlist);
  DOlist->showList(panel.DOlist);
  AIlist->showList(panel.AIlist);
  AOlist->showList(panel.AOlist);
}

// The popup menus open at the screen point of half the window's outer width and height.
// A menu asked for by a key opens at the focused position instead, below its top.
void TTavrix::openPopup(EditingTool::Popup popup) {
  QMenu* menu = popup == EditingTool::Popup::EditMenu ? PM3 : PM1;
  if (keyMenuPosition_) {
    const QRect column = Image1->columnOf(*keyMenuPosition_);
    const QPoint at(column.left() + std::min(column.width() / 2, 40),
                    std::min(column.height() / 3, 200));
    menu->popup(Image1->mapToGlobal(at));
    return;
  }
  const QRect outer = frameGeometry();
  menu->popup(editing::popupPoint(outer.width(), outer.height()));
}

void TTavrix::showWiringDiagram() {
  if (windows_) windows_->wire().showBitmap(doc_->wiringBitmap());
}

void TTavrix::BudgetAlongTheRail1Click(bool shown) {
  RailBand::setShownSetting(shown);
  showRailBand(true);
}

void TTavrix::showRailBand(bool recompute) {
  if (!BudgetAlongTheRail1->isChecked()) {
    BudgetStrip->hide();
    Budget->hide();
    return;
  }
  const int percent = doc_->zoomPercent();
  // A picture redrawn at the zoom the band already follows: the figures come with the panel.
  if (!recompute && Budget->isVisible() && Budget->zoomPercent() == percent) return;
  // The figures come from the document, worked out with the panel.
  RailBudget budget =
      recompute || Budget->isHidden() ? doc_->budgetAlongTheRail() : Budget->budget();
  Budget->showBudget(std::move(budget), percent);
  Budget->show();
  BudgetStrip->show();
  BudgetStrip->follow();
}

void TTavrix::PositionNumbers1Click(bool shown) {
  windowstate::setPositionNumbersShown(shown);
  Image1->showPositionNumbers(shown);
}

void TTavrix::followPicture() {
  Image1->setPositions(doc_->sysInfo().count(), doc_->zoomPercent());
  namePositions();
  QScrollBar* bar = ScrollBox1->horizontalScrollBar();
  const int end = std::max(0, doc_->view().picture.width() - ScrollBox1->viewport()->width());
  if (bar->value() > end) bar->setValue(end);
}

void TTavrix::CatalogueFilterChange(const QString& text) {
  Catalogus->setFilter(text);
}

void TTavrix::restoreAfterStart() {
  if (!saved_) return;
  const windowstate::Saved saved = *saved_;
  saved_.reset();
  // A data file with a tree of its own shows it collapsed: its groups open again by their
  // texts. The zoom only where there is a station drawn to zoom.
  Catalogus->expandGroups(saved.expandedGroups);
  if (saved.zoomPercent >= Mslider->minimum() && saved.zoomPercent < Mslider->maximum() &&
      doc_->started() && doc_->store().isOpen())
    Mslider->setValue(saved.zoomPercent);
}

void TTavrix::saveWindowState() const {
  windowstate::Saved saved;
  saved.geometry = saveGeometry();
  saved.state = saveState();
  saved.catalogueWidth = Splitter->value();
  saved.expandedGroups = Catalogus->expandedGroups();
  saved.zoomPercent = Mslider->value();
  windowstate::save(saved);
}

void TTavrix::SplitterChange(int position) {
  Panel3->setFixedWidth(position);
  CatalogueFilter->setFixedWidth(position - 1);
  Catalogus->setFixedWidth(position - 1);
}

void TTavrix::CatalogusClick() {
  doc_->describeNode(Catalogus->selectedText());
}

// Double click and "Add to system". A double click on a group node also opens or closes it, as
// trees do.
void TTavrix::CatalogusDblClick() {
  doc_->addFromCatalogue(Catalogus->selectedText());
}

void TTavrix::Expandall1Click() {
  Catalogus->expandSelected();
}

void TTavrix::CompareWithSaved1Click() {
  if (windows_) windows_->compare().showComparison();
}

void TTavrix::HelpAbout1Execute() {
  if (windows_) windows_->aboutBox().exec();
}

bool TTavrix::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CatalogueFilter && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      !CatalogueFilter->text().isEmpty()) {
    CatalogueFilter->clear();
    return true;
  }
  if (watched == Image1 && event->type() == QEvent::FocusIn) {
    const QPoint scroll(ScrollBox1->horizontalScrollBar()->value(),
                        ScrollBox1->verticalScrollBar()->value());
    QTimer::singleShot(0, this, [this, scroll] {
      ScrollBox1->horizontalScrollBar()->setValue(scroll.x());
      ScrollBox1->verticalScrollBar()->setValue(scroll.y());
      keepFocusedPositionInView();
    });
  }
  if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Image3->rect().contains(mouse->position().toPoint()))
      Image3Click();
  }
  return QMainWindow::eventFilter(watched, event);
}
