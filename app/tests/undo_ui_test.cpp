// Undo and Redo in the window: the Edit menu between File and Report, its entries and the two
// tool buttons naming the step and disabled when there is none, and the keys.
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoView>

#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "wizards/channelcounts.h"

using namespace Qt::StringLiterals;

namespace {

// Starts the real main window on a data file written for the test, makes changes to its document
// and compares what the Edit menu, the tool bar and the station then show. Each test calls start()
// first, between the fixture's enter() and leave(), so no station, history or window passes from
// one test to the next. Changes come in through the document's methods or through clicks on the
// drawn station; steps go back and forth through the menu actions, the keys, the tool buttons or
// an undo view. expectShowing() is the shared check on the menu and the buttons, station() the one
// on the document's entries.
const QStringList kStation{u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI2"_s};

// The x of a click on position k, counted from 1: positions are 102 pixels apart, and the 50 puts
// the click near the middle of one. Position 1 gives 425, position 2 gives 527, position 3 gives
// 629.
int xOf(int k) {
  return 375 + 102 * (k - 1) + 50;
}

}  // namespace

class UndoUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  // The data file must be written before the window starts, because the start sequence reads it.
  // The array of slots counts from 0, so slots[3] is the slot that openSlot(4) opens.
  TTavrix& start() {
    datafile::Contents data = testdata::catalogue();
    data.working = {kStation};
    data.slots[3].naam = u"Hall B"_s;
    data.slots[3].fields = {u"BN-MB"_s, u"DI8"_s};
    datafile::write(QDir(f_.dir()).filePath(u"Tavrix.dat"_s), data);
    TTavrix& w = f_.start();
    // Drops what the start left in the script, so that later checks of errors() see the test's own
    // steps only.
    f_.ui.clear();
    return w;
  }
  // The controls are looked up by object name on each call, never kept, as every test has a window
  // of its own.
  QAction* undo() { return f_.action("EditUndo1"); }
  QAction* redo() { return f_.action("EditRedo1"); }
  QToolButton* button(const char* name) { return f_.control<QToolButton>(name); }
  QStringList station() { return entriesOf(f_.window().document().sysInfo()); }

  // The entries and the buttons say the same: the step's text, or disabled without one.
  void expectShowing(const QString& undoStep, const QString& redoStep) {
    // An empty string stands for no step. With "add DI8" and {} the menu must read "&Undo add DI8"
    // and "&Redo", the tips "Undo add DI8" and "Nothing to redo". A failing QCOMPARE leaves this
    // helper only; the calling test runs on, though it is marked as failed.
    QCOMPARE(undo()->isEnabled(), !undoStep.isEmpty());
    QCOMPARE(redo()->isEnabled(), !redoStep.isEmpty());
    QCOMPARE(undo()->text(), undoStep.isEmpty() ? u"&Undo"_s : u"&Undo "_s + undoStep);
    QCOMPARE(redo()->text(), redoStep.isEmpty() ? u"&Redo"_s : u"&Redo "_s + redoStep);
    QCOMPARE(button("UndoButton")->isEnabled(), !undoStep.isEmpty());
    QCOMPARE(button("RedoButton")->isEnabled(), !redoStep.isEmpty());
    QCOMPARE(button("UndoButton")->toolTip(),
             undoStep.isEmpty() ? u"Nothing to undo"_s : u"Undo "_s + undoStep);
    QCOMPARE(button("RedoButton")->toolTip(),
             redoStep.isEmpty() ? u"Nothing to redo"_s : u"Redo "_s + redoStep);
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void theMenuAndTheButtons() {
    TTavrix& w = start();
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    // The whole list is compared, so a menu added, renamed or moved has to be entered here too.
    QCOMPARE(menus, (QStringList{u"&File"_s, u"&Edit"_s, u"&Report"_s, u"&View"_s, u"&Help"_s}));
    auto* edit = f_.control<QMenu>("Edit1");
    QVERIFY(edit && !edit->accessibleName().isEmpty());
    QCOMPARE(edit->actions(), (QList<QAction*>{undo(), redo()}));
    QCOMPARE(undo()->shortcut(), QKeySequence(u"Ctrl+Z"_s));
    QCOMPARE(redo()->shortcuts(),
             (QList<QKeySequence>{QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)}));
    // The two buttons close the tool bar, with a readable name and an icon.
    auto* bar = f_.control<QToolBar>("ToolBar1");
    const QList<QAction*> items = bar->actions();
    QCOMPARE(bar->widgetForAction(items.at(items.size() - 2)), button("UndoButton"));
    QCOMPARE(bar->widgetForAction(items.last()), button("RedoButton"));
    for (const char* name : {"UndoButton", "RedoButton"}) {
      QVERIFY2(!button(name)->accessibleName().isEmpty(), name);
      QVERIFY2(!button(name)->icon().pixmap(16, 16).isNull(), name);
    }
    expectShowing({}, {});
  }

  // Each kind of step as the window shows it, undone and redone.
  void everyKindOfStep() {
    using Run = std::function<void(StationDocument&, ScriptedUserInterface&)>;
    // Makes a step of two clicks: choose position s, start the command, then click position t to
    // complete it. The window is fetched when the step runs, which lets the table below be built
    // before start().
    const auto mode = [this](int s, void (TTavrix::*command)(), int t) {
      return [=, this](StationDocument&, ScriptedUserInterface&) {
        TTavrix& w = f_.window();
        w.Image1MouseDown(Qt::LeftButton, xOf(s));
        (w.*command)();
        w.Image1MouseDown(Qt::LeftButton, xOf(t));
      };
    };
    // The steps run in this order on one document, each on the station the one before it left; a
    // step moved or removed can change the positions and texts of those after it.
    const struct {
      Run run;
      QString text;
    } steps[] = {
        {[](StationDocument& d, ScriptedUserInterface&) { d.addFromCatalogue(u"DI8"_s); },
         u"add DI8"_s},
        {[mode](StationDocument& d, ScriptedUserInterface& ui) {
           // The Yes is scripted first, since the clicks and the command run to their end inside
           // the next call.
           ui.answer({true});
           mode(3, &TTavrix::Removearangefromthesystem1Click, 2)(d, ui);
         },
         u"remove positions 2 to 3"_s},
        {mode(1, &TTavrix::MenuItem5Click, 2), u"exchange of positions 1 and 2"_s},
        {mode(1, &TTavrix::Copymoduleandinsertmoduleafter1Click, 2),
         u"copy of position 1 after position 2"_s},
        {[](StationDocument& d, ScriptedUserInterface&) {
           wizards::ChannelCounts c;
           c.DI_U = 24;
           d.newFromWizard(wizards::Network::Profinet, c);
         },
         u"wizard (Profinet, 3 modules)"_s},
        {[](StationDocument& d, ScriptedUserInterface&) {
           wizards::ChannelCounts c;
           c.DO_U = 8;
           d.bulkAdd(c);
         },
         u"bulk add"_s},
        {[](StationDocument& d, ScriptedUserInterface&) { d.newSystem(); }, u"new system"_s},
        {[](StationDocument& d, ScriptedUserInterface&) { d.openSlot(4); },
         u"open of slot 4 \"Hall B\""_s},
    };
    TTavrix& w = start();
    // The text of the step before, empty at first: undoing the first step must leave nothing to
    // undo.
    QString last;
    for (const auto& step : steps) {
      step.run(w.document(), f_.ui);
      QVERIFY2(f_.ui.errors().isEmpty(), qPrintable(f_.ui.errors().join(u'\n')));
      expectShowing(step.text, {});
      undo()->trigger();
      expectShowing(last, step.text);
      // Redone so that the next step builds on this one and the history keeps growing.
      redo()->trigger();
      expectShowing(step.text, {});
      last = step.text;
    }
    // A Save into a slot is no step: the entries and the buttons stay as they were.
    w.document().saveIntoSlot(configs::saveInto(w.document().slotNames(), 3));
    QVERIFY2(f_.ui.errors().isEmpty(), qPrintable(f_.ui.errors().join(u'\n')));
    expectShowing(last, {});
    // The round trip shows that the history still works after the save, not just that its texts
    // are unchanged.
    undo()->trigger();
    redo()->trigger();
    expectShowing(last, {});
  }

  // A QUndoView on the document's history drives the document: the row chosen is the station
  // shown, and the Edit menu follows.
  void anUndoViewDrivesTheDocument() {
    TTavrix& w = start();
    w.document().addFromCatalogue(u"DI8"_s);
    w.document().addFromCatalogue(u"DO8"_s);
    QUndoView view(&w.document().undoStack());
    view.show();
    QCOMPARE(view.model()->rowCount(), 3);  // the empty state and the two steps
    // Row n is the state after n steps, so choosing a row can undo or redo several steps at once:
    // from row 2, row 0 takes back both additions.
    const auto choose = [&view](int row) {
      view.selectionModel()->setCurrentIndex(view.model()->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect);
    };
    choose(0);
    QCOMPARE(station(), kStation);
    expectShowing({}, u"add DI8"_s);
    choose(2);
    QCOMPARE(station(), (kStation + QStringList{u"DI8"_s, u"DO8"_s}));
    choose(1);
    QCOMPARE(station(), (kStation + QStringList{u"DI8"_s}));
    expectShowing(u"add DI8"_s, u"add DO8"_s);
    QVERIFY(f_.ui.errors().isEmpty());
  }

  // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z; a click on the buttons does the same.
  void theKeysAndTheButtons() {
    TTavrix& w = start();
    w.activateWindow();
    // Shortcuts reach only an active window; without this wait the key clicks below could go
    // unanswered.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.document().addFromCatalogue(u"DI8"_s);
    w.document().addFromCatalogue(u"DO8"_s);
    const QStringList added = kStation + QStringList{u"DI8"_s, u"DO8"_s};
    QCOMPARE(station(), added);

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    // The first five entries are the four of kStation and DI8, so only DO8 has been taken back.
    QCOMPARE(station(), added.mid(0, 5));
    expectShowing(u"add DI8"_s, u"add DO8"_s);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(station(), kStation);
    expectShowing({}, u"add DI8"_s);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);  // nothing more to undo
    QCOMPARE(station(), kStation);
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(station(), added.mid(0, 5));
    // The first redo used Ctrl+Y and this one uses Ctrl+Shift+Z, so both keys of the Redo entry
    // are tried.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(station(), added);
    expectShowing(u"add DO8"_s, {});

    QTest::mouseClick(button("UndoButton"), Qt::LeftButton);
    QCOMPARE(station(), added.mid(0, 5));
    QTest::mouseClick(button("RedoButton"), Qt::LeftButton);
    QCOMPARE(station(), added);
    QVERIFY(f_.ui.errors().isEmpty());
  }
};

QTEST_MAIN(UndoUiTest)
#include "undo_ui_test.moc"
