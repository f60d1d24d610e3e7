// The main window as users get it, on the offscreen platform: start-up with the disclaimer,
// the missing data file, shutdown on every way out, and adding from the catalogue tree.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/tavrixmain.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "editing/catalogus.h"
#include "store/station.h"
#include "store/store.h"
#include "testsupport/scripteduserinterface.h"
#include "testsupport/stations.h"

using namespace Qt::StringLiterals;

namespace {

// missingDataFile compares each error it collects with this whole text, so a change of wording in
// the store has to be repeated here.
const QString kNotOpen = QStringLiteral("The data file \"Tavrix.dat\" is not open.");

// Gives n entries of one type in a row. A bus node plus modules("DO8", 63) is a station of 64
// entries.
QStringList modules(const QString& type, int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << type;
  return out;
}

// The working configuration as the data file holds it, read by a store of its own.
QStringList storedStation(const QString& dir) {
  // A store that does not open gives the empty list, the same answer as an empty station. The
  // callers expect entries, so a failed open shows up as a failed comparison.
  Store store;
  if (store.Open(dir, QStringLiteral("72908")) != Store::OpenResult::Opened) return {};
  SysInfo s;
  station::load(store, s);
  return entriesOf(s);
}

}  // namespace

// The order inside a test matters: init() enters the fixture, the test writes the catalogue and
// station into dir(), and only then start() brings up the window that loads them. A test that
// skips the writing runs without a data file. The confirmations, messages and errors of the
// program collect in ui_ until clear() is called, so later checks in a test also see the earlier
// entries.
class TavrixMainTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;
  // Declared after f_ because members are initialised in declaration order and this one refers
  // into f_.
  ScriptedUserInterface& ui_ = f_.ui;

  QString dir() const { return f_.dir(); }
  TTavrix& start(bool answerYes = true) { return f_.start(answerYes); }
  TTavrix& window() { return f_.window(); }

  QTreeWidget* tree() { return f_.control<QTreeWidget>("Catalogus"); }

  // Finds a module by its type, or a group by the start of its caption. The added space keeps
  // "DI8" from matching a longer type that begins with it, and the comparison with FilterType then
  // demands the exact type. Without MatchRecursive the second search sees top-level nodes only, so
  // "Bus" gives the first group starting with it. The result is null when nothing fits; click()
  // does not check for that, doubleClick() does.
  QTreeWidgetItem* node(const QString& type) {
    const auto found =
        tree()->findItems(type + QLatin1Char(' '), Qt::MatchStartsWith | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found)
      if (FilterType(item->text(0)) == type) return item;
    const auto groups = tree()->findItems(type, Qt::MatchStartsWith);
    return groups.isEmpty() ? nullptr : groups.first();
  }

  // A node in a collapsed group has no rectangle, so its parent is opened first, and that group
  // stays open afterwards. Scrolling comes before the measuring because the rectangle is in
  // viewport coordinates and moves with the scroll position.
  QPoint centreOf(QTreeWidgetItem* item) {
    if (item->parent()) item->parent()->setExpanded(true);
    tree()->scrollToItem(item);
    return tree()->visualItemRect(item).center();
  }

  // The mouse events go to the viewport, since that is the widget in which an item view receives
  // them and to which centreOf() refers.
  void click(QTreeWidgetItem* item) {
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, centreOf(item));
  }

  // The plain click comes first, as with a real mouse, and makes the node the current one. Both
  // events use one point measured beforehand. A failed QVERIFY2 leaves only this helper: the test
  // is marked as failed, but the calling function runs on.
  void doubleClick(const QString& type) {
    QTreeWidgetItem* item = node(type);
    QVERIFY2(item, qPrintable(type));
    const QPoint at = centreOf(item);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, at);
  }

  QSlider* mslider() { return f_.control<QSlider>("Mslider"); }

  // The owner limits the search: commands of the window are looked up from the window, those of
  // the popup menu from PM2. A wrong name gives null, which the callers use unchecked.
  QAction* action(QObject* owner, const char* name) {
    return owner->findChild<QAction*>(QLatin1String(name));
  }

 private Q_SLOTS:
  // Sends the standard paths to a test location, so that the user's own files there are not
  // touched.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void startWithYesShowsTheStation() {
    testdata::write(dir(), {u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    TTavrix& w = start(true);
    QCOMPARE(ui_.confirmations(),
             QStringList{QStringLiteral(
                 "The Velta Tavrix configurator is a standalone edition.\n"
                 "This program is freeware and delivered as is.\n"
                 "We do not take any liability for the use of this program.\n"
                 "Any of the trademarks used in this program are the property of their "
                 "respective owners.\n"
                 "If you agree to this, click on the yes button.")});
    QVERIFY(w.disclaimerAccepted());
    QCOMPARE(w.workDir(), QDir::currentPath());
    QCOMPARE(entriesOf(w.sysInfo()), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
    QCOMPARE(w.windowTitle(), u"The Velta Tavrix configurator [beta version]"_s);
    QVERIFY(ui_.errors().isEmpty());
    QVERIFY(ui_.messages().isEmpty());

    // The picture and the info lists show what the redraw made.
    auto* image1 = w.findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(image1);
    QCOMPARE(image1->size(), QSize(6905, 855));
    // The bus node takes 375, DI8, DO8 and the free place right of them take 102 each, and 5 are
    // added: 686 in all.
    QCOMPARE(w.view().picture.size(), QSize(375 + 102 + 102 + 102 + 5, 850));
    auto* inf = w.findChild<QTableWidget*>(QStringLiteral("INFlist"));
    QVERIFY(inf);
    QCOMPARE(inf->rowCount(), static_cast<int>(w.infoPanel().INFlist.rows().size()));
    // The row counts were compared just before, so the index is valid on both sides. Each table
    // row must show the row of the same index in the info panel's list.
    for (int r = 0; r < inf->rowCount(); ++r) {
      const KeyValueRow& row = w.infoPanel().INFlist.rows()[static_cast<std::size_t>(r)];
      QCOMPARE(inf->item(r, 0)->text(), row.key);
      QCOMPARE(inf->item(r, 1)->text(), row.value);
      QVERIFY(!(inf->item(r, 1)->flags() & Qt::ItemIsEditable));
    }

    // Still running a second later: only a declined disclaimer closes the window.
    QTest::qWait(1300);
    QVERIFY(w.isVisible());
  }

  // Every way out stores the station before the data file is closed: the exit store writes
  // what the sequence holds even when the working configuration holds another station (one
  // another program wrote meanwhile).
  void everyWayOutStoresTheStation_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("E&xit") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Timer1 after No") << 2;
  }
  // The ways are 0 for the menu command, 1 for closing the window, and 2 for answering No and then
  // doing nothing but wait.
  void everyWayOutStoresTheStation() {
    QFETCH(int, way);
    testdata::write(dir(), {u"BN-MB"_s, u"DI8"_s});
    // Started before the window, so the measured time includes the whole second of the timer; the
    // limit of 900 ms below leaves some room for timer tolerance.
    QElapsedTimer clock;
    clock.start();
    TTavrix& w = start(way != 2);
    QCOMPARE(entriesOf(w.sysInfo()), (QStringList{u"BN-MB"_s, u"DI8"_s}));
    {
      // The block ends this store before the window goes. The station it writes differs from the
      // one in the window; with equal stations a missing exit store would go unnoticed.
      Store other;
      QCOMPARE(other.Open(dir(), u"72908"_s), Store::OpenResult::Opened);
      station::storeFull(other, stationOf({"BN-PN"}));
    }
    QCOMPARE(storedStation(dir()), QStringList{u"BN-PN"_s});
    if (way == 0) action(&w, "FileExitItem")->trigger();
    if (way == 1) w.close();
    // Way 2 has triggered nothing so far: this wait runs the event loop in which the timer closes
    // the window.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 3000);
    if (way == 2) QVERIFY2(clock.elapsed() >= 900, "closed before the second was over");
    QVERIFY(!w.store().isOpen());
    QVERIFY(ui_.errors().isEmpty());
    QCOMPARE(storedStation(dir()), (QStringList{u"BN-MB"_s, u"DI8"_s}));
  }

  void missingDataFile_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
  }
  // No catalogue is written here, so the start finds no data file whichever answer is given.
  void missingDataFile() {
    QFETCH(bool, yes);
    TTavrix& w = start(yes);
    QCOMPARE(ui_.messages(), QStringList{Store::missingFileMessage()});
    QCOMPARE(Store::missingFileMessage(),
             u"The file \"Tavrix.dat\" is missing!\n"
             "Please terminated the program and copy the file to the same map as the "
             "executable."_s);
    QVERIFY(w.view().picture.isNull());
    // The window stays, also after a declined disclaimer.
    QTest::qWait(1300);
    QVERIFY(w.isVisible());

    // Commands that need the catalogue fail with the store's text, and the program goes on.
    doubleClick(u"DI8"_s);
    // Checked before the loop, which would pass without a single comparison if no error had come.
    // The double click itself works without the data file.
    QVERIFY(!ui_.errors().isEmpty());
    for (const QString& e : ui_.errors()) QCOMPARE(e, kNotOpen);
    QCOMPARE(w.sysInfo().count(), 0);

    // Exit is quiet.
    ui_.clear();
    action(&w, "FileExitItem")->trigger();
    QTRY_VERIFY(!w.isVisible());
    // The list was cleared before the exit, so this covers messages, errors and questions alike.
    QVERIFY(ui_.entries().empty());
  }

  // The data file is looked for in the current directory, not beside the executable.
  void workDirectoryIsTheCurrentDirectory() {
    const QString besideExe =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tavrix.dat"));
    // Remembers whether the test itself places the file. One that is already there is neither
    // overwritten nor removed.
    const bool placed = !QFile::exists(besideExe);
    if (placed) testdata::write(QCoreApplication::applicationDirPath(), {u"BN-PN"_s});
    TTavrix& w = start();
    // Removed before the checks, because a failed QCOMPARE returns at once and would leave the
    // file behind.
    if (placed) QFile::remove(besideExe);
    QCOMPARE(w.workDir(), dir());
    QCOMPARE(ui_.messages(), QStringList{Store::missingFileMessage()});
    QVERIFY(!w.store().isOpen());
  }

  void stationBuiltByDoubleClicksComesBack() {
    testdata::write(dir(), {});
    TTavrix& w = start();
    QCOMPARE(w.sysInfo().count(), 0);
    // The bus node has to come first: a module added to an empty station is refused, as
    // emptyStation shows.
    for (const QString& t : {u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DI4_PARA"_s, u"DI4_NPN"_s})
      doubleClick(t);
    const QStringList built{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DI4_PARA"_s, u"DI4_NPN"_s};
    QCOMPARE(entriesOf(w.sysInfo()), built);
    QVERIFY(ui_.messages().isEmpty());
    QVERIFY(ui_.errors().isEmpty());
    // Stored by every redraw already.
    QCOMPARE(storedStation(dir()), built);

    // Reads the station through the reference that restart() returns; w belongs to the earlier
    // start.
    QCOMPARE(entriesOf(f_.restart().sysInfo()), built);
  }

  void clickShowsTheDescription() {
    testdata::write(dir(), {u"BN-PN"_s});
    TTavrix& w = start();
    click(node(u"DI8"_s));
    QCOMPARE(w.statusBar()->currentMessage(), u"Digital input module 8 x DC 24 V"_s);
    click(node(u"Digital"_s));  // a group: no catalogue record
    // The text of DI8 was showing before, so the empty string proves that it was cleared.
    QCOMPARE(w.statusBar()->currentMessage(), QString());
    click(node(u"BN-PN"_s));
    QCOMPARE(w.statusBar()->currentMessage(), u"PROFINET bus node"_s);
    QVERIFY(ui_.entries().size() == 1);  // the disclaimer only
  }

  // A group node adds nothing; the zoom returns to 100 all the same, and the group opens as
  // trees do on a double click.
  void groupNodeOnlyZoomsBack() {
    testdata::write(dir(), {u"BN-PN"_s, u"DI8"_s});
    TTavrix& w = start();
    // Moved away from 100 first, since the slider starts there and the check below would otherwise
    // prove nothing.
    mslider()->setValue(50);
    QTreeWidgetItem* group = node(u"Digital"_s);
    QVERIFY(!group->isExpanded());
    doubleClick(u"Digital"_s);
    QCOMPARE(mslider()->value(), 100);
    QCOMPARE(entriesOf(w.sysInfo()), (QStringList{u"BN-PN"_s, u"DI8"_s}));
    QVERIFY(group->isExpanded());
    QVERIFY(ui_.errors().isEmpty());
    QVERIFY(ui_.messages().isEmpty());
  }

  void busNodeReplacesTheBusNode() {
    testdata::write(dir(), {u"BN-MB"_s, u"DI8"_s, u"DO8"_s});
    TTavrix& w = start();
    doubleClick(u"BN-PN"_s);
    // The new bus node takes the first place and the modules behind it keep their order.
    QCOMPARE(entriesOf(w.sysInfo()), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
    QCOMPARE(storedStation(dir()), entriesOf(w.sysInfo()));
  }

  void emptyStation_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("station");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("module") << u"DI8"_s << QStringList()
                            << QStringList{u"Please add a bus node first !"_s};
    QTest::newRow("bus node") << u"BN-MB"_s << QStringList{u"BN-MB"_s} << QStringList();
  }
  void emptyStation() {
    QFETCH(QString, type);
    QFETCH(QStringList, station);
    QFETCH(QStringList, messages);
    testdata::write(dir(), {});
    TTavrix& w = start();
    QTreeWidgetItem* busNodes = node(u"Bus"_s);
    QVERIFY(!busNodes->isExpanded());
    doubleClick(type);
    QCOMPARE(entriesOf(w.sysInfo()), station);
    QCOMPARE(ui_.messages(), messages);
    QVERIFY(ui_.errors().isEmpty());
    // Only the refused module says something here: centreOf() opens the group of DI8, so the bus
    // node group must have been opened by the program. In the other row the helper opens that
    // group itself.
    if (!messages.isEmpty()) QVERIFY(busNodes->isExpanded());
  }

  void brokenAndOddWidths() {
    testdata::write(dir(), {u"BN-MB"_s, u"DI8"_s});
    TTavrix& w = start();
    doubleClick(u"AO4_UPN"_s);  // Mw 0
    QCOMPARE(ui_.messages(), QStringList{u"Database error on field Module Width !"_s});
    doubleClick(u"AO2_U"_s);  // Mw 60: nothing, no message
    // Still the one message from the module before, as the list has not been cleared.
    QCOMPARE(ui_.messages().size(), 1);
    QCOMPARE(entriesOf(w.sysInfo()), (QStringList{u"BN-MB"_s, u"DI8"_s}));
  }

  // The limit does not count the bus node. The station starts with 1 + 63 = 64 entries, DI8
  // becomes the 65th at index 64, and DI2 is then refused with the count left at 65.
  void sixtyFourModulesAtMost() {
    testdata::write(dir(), QStringList{u"BN-MB"_s} + modules(u"DO8"_s, 63));
    TTavrix& w = start();
    QCOMPARE(w.sysInfo().count(), 64);
    doubleClick(u"DI8"_s);
    QCOMPARE(w.sysInfo().count(), 65);
    QCOMPARE(w.sysInfo().get(64), u"DI8"_s);
    QVERIFY(ui_.messages().isEmpty());
    doubleClick(u"DI2"_s);
    QCOMPARE(ui_.messages(), QStringList{u"You can not add modules any more..."_s});
    QCOMPARE(w.sysInfo().count(), 65);
    QCOMPARE(storedStation(dir()),
             QStringList{u"BN-MB"_s} + modules(u"DO8"_s, 63) + QStringList{u"DI8"_s});
  }

  // The right click makes the node under the pointer the selected one before the popup menu
  // opens, so that the menu acts on it and not on what was selected before.
  void popupActsOnTheNodeUnderThePointer() {
    testdata::write(dir(), {u"BN-MB"_s});
    TTavrix& w = start();
    QTreeWidgetItem* di8 = node(u"DI8"_s);
    QTreeWidgetItem* do8 = node(u"DO8"_s);
    // Selects another node first, so that a menu acting on the old selection would add DI8 and be
    // noticed.
    click(di8);
    const QPoint at = centreOf(do8);
    QTest::mousePress(tree()->viewport(), Qt::RightButton, {}, at);
    // The context menu request is an event separate from the button press, so it is sent by hand
    // between press and release.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree()->viewport(), &menuEvent);
    QTest::mouseRelease(tree()->viewport(), Qt::RightButton, {}, at);
    auto* pm2 = w.findChild<QMenu*>(QStringLiteral("PM2"));
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(pm2));
    // Selection and current item are separate states in a tree widget, so both are checked.
    QCOMPARE(tree()->selectedItems(), QList<QTreeWidgetItem*>{do8});
    QCOMPARE(tree()->currentItem(), do8);
    QStringList captions;
    for (QAction* a : pm2->actions()) captions << a->text();
    QCOMPARE(captions, (QStringList{u"Add to system"_s, u"Expand all"_s, u"Exit"_s}));
    action(pm2, "Addtosystem1")->trigger();
    // Triggering the action directly does not close the menu, and an open popup would take the
    // mouse events that follow.
    pm2->close();
    QCOMPARE(entriesOf(w.sysInfo()), (QStringList{u"BN-MB"_s, u"DO8"_s}));
    // A right click beside the nodes leaves the selection as it was.
    const QPoint below(5, tree()->viewport()->height() - 2);
    // Makes sure that the point really lies below the last visible node; otherwise the click would
    // select something.
    QVERIFY(!tree()->itemAt(below));
    QTest::mousePress(tree()->viewport(), Qt::RightButton, {}, below);
    QTest::mouseRelease(tree()->viewport(), Qt::RightButton, {}, below);
    QCOMPARE(tree()->selectedItems(), QList<QTreeWidgetItem*>{do8});

    // "Expand all" opens the selected group and everything below it.
    QTreeWidgetItem* analog = node(u"Analog Inputs"_s);
    tree()->setCurrentItem(analog);
    action(pm2, "Expandall1")->trigger();
    QVERIFY(analog->isExpanded());
  }

  // Controls carry their designer names and readable names; the catalogue is as fixed and
  // collapsed at start; not yet usable commands are shown disabled.
  void windowLayout() {
    testdata::write(dir(), {u"BN-PN"_s});
    TTavrix& w = start();
    for (const char* name :
         {"ToolBar1",     "ToolButton9", "ToolButton1", "ToolButton2", "ToolButton4", "ToolButton6",
          "ToolButton11", "ToolButton5", "Toevoegen",   "Mslider",     "TopText",     "StatusBar",
          "Panel1",       "INFlist",     "DIlist",      "DOlist",      "AIlist",      "AOlist",
          "Image3",       "Panel3",      "Splitter",    "Catalogus",   "ScrollBox1",  "Image1"}) {
      auto* control = w.findChild<QWidget*>(QLatin1String(name));
      QVERIFY2(control, name);
      QVERIFY2(!control->accessibleName().isEmpty(), name);
    }
    QVERIFY(!w.findChild<QLabel*>(QStringLiteral("TopText"))->isVisible());
    // The count is checked before the loop uses the same index in catalogus::groups().
    QCOMPARE(tree()->topLevelItemCount(), 6);
    for (int g = 0; g < tree()->topLevelItemCount(); ++g) {
      QTreeWidgetItem* group = tree()->topLevelItem(g);
      QCOMPARE(group->text(0), catalogus::groups()[static_cast<std::size_t>(g)].text);
      QVERIFY(!group->isExpanded());
      QCOMPARE(group->childCount(), catalogus::groups()[static_cast<std::size_t>(g)].nodes.size());
    }
    QCOMPARE(tree()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(action(&w, "FileNewItem")->shortcut(), QKeySequence(u"Ctrl+N"_s));
    QVERIFY(action(&w, "FileNewItem")->isEnabled());
    QVERIFY(action(&w, "FileOpenItem")->isEnabled());
    QVERIFY(action(&w, "FileSaveItem")->isEnabled());
    QVERIFY(action(&w, "Printsystem")->isEnabled());
    QCOMPARE(action(&w, "SelectoptionsfortheBOM1")->shortcut(), QKeySequence(u"Ctrl+B"_s));
    QCOMPARE(mslider()->minimum(), 10);
    QCOMPARE(mslider()->maximum(), 100);
    QCOMPARE(mslider()->value(), 100);

    // The width slider widens the catalogue panel.
    auto* splitter = w.findChild<QSlider*>(QStringLiteral("Splitter"));
    auto* panel3 = w.findChild<QWidget*>(QStringLiteral("Panel3"));
    auto* scroll = w.findChild<QWidget*>(QStringLiteral("ScrollBox1"));
    const int scrollWidth = scroll->width();
    splitter->setValue(500);
    // The new width comes with the layout, hence the waiting comparisons. The panel grows to 500
    // and the picture's scroll area gives up the difference of 270, so the panel was 230 wide
    // before.
    QTRY_COMPARE(panel3->width(), 500);
    QTRY_COMPARE(scroll->width(), scrollWidth - 270);
  }
};

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TavrixMainTest)
#include "tavrixmain_test.moc"
