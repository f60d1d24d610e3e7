// New, Save, Open, the wizard and the bulk add from the main window's tool bar and menu, with
// the real dialogs and the real user interface (its message boxes recorded instead of shown),
// on the sample catalogue under the offscreen platform.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

#include "app/appwindows.h"
#include "app/countedits.h"
#include "app/openbckup.h"
#include "app/qtuserinterface.h"
#include "app/savebckup.h"
#include "app/tavrixmain.h"
#include "app/tests/modaldialog.h"
#include "app/toaddnew.h"
#include "app/wiznew.h"
#include "data/sample.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/station.h"

using namespace Qt::StringLiterals;

namespace {

// The real dialogs; the boxes are recorded and Yes is the answer to every question.
class RecordingUi : public QtUserInterface {
 public:
  void message(const QString& text) override { messages << text; }
  void error(const QString& text) override { errors << text; }
  bool confirm(const QString&) override { return true; }
  // Both lists grow until a test clears them. One object serves all the tests, so a test that
  // provokes a message has to clear it, or later checks for an empty list fail.
  QStringList messages;
  QStringList errors;
};

QStringList entriesOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

QPushButton* okOf(QWidget* dialog) {
  return dialog->findChild<QPushButton*>(u"OKBtn"_s);
}

// setValue() limits n to the range of the spin box, so a count outside it would arrive changed.
void setCount(QWidget* dialog, const char* name, int n) {
  dialog->findChild<QSpinBox*>(QLatin1String(name))->setValue(n);
}

}  // namespace

// The tests share one running program and one data file, and they build on each other in the order
// they are declared. The station that wizardSaveNewOpen() leaves behind is the one
// refusalLeavesEverything() tries to extend, and the dialogs keep their counts from one opening to
// the next. A test that is moved, added or run alone can therefore meet a different state.
class ConfigWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString savedCurrent_;
  RecordingUi ui_;
  // Declared after ui_, which it is given, so that the windows are destroyed first.
  std::unique_ptr<AppWindows> windows_;

  TTavrix& start() {
    windows_ = std::make_unique<AppWindows>(ui_);
    windows_->main().show();
    // The start sequence runs from the event loop after show(), and a working folder that is set
    // shows that it got there. qFatal() ends the run because QVERIFY cannot return from a function
    // that returns a reference.
    if (!QTest::qWaitFor([this] { return !windows_->main().workDir().isEmpty(); }, 5000))
      qFatal("the start sequence did not run");
    return windows_->main();
  }
  TTavrix& window() { return windows_->main(); }
  QToolButton* toolButton(const char* name) {
    return window().findChild<QToolButton*>(QLatin1String(name));
  }
  QAction* action(const char* name) { return window().findChild<QAction*>(QLatin1String(name)); }
  // The working configuration in the data file.
  QStringList storedFields() {
    // as_const picks the const access to the store, so that reading the fields goes through the
    // read-only side of the document.
    const Store& store = std::as_const(window().document()).store();
    QStringList fields;
    for (const QString& name : schema::configFieldNames()) fields << store.workingField(name);
    return fields;
  }

 private Q_SLOTS:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    // The data file and the current folder must both be in place before start(), as the program
    // looks for its data when it starts.
    datafile::write(dir_.filePath(Store::dataFileName()), sample::contents());
    savedCurrent_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    start();
  }
  void cleanupTestCase() {
    // windows_ is still null if initTestCase() stopped before start().
    if (windows_) window().close();
    windows_.reset();
    // The process leaves the temporary folder before dir_ removes it.
    QDir::setCurrent(savedCurrent_);
  }

  void commandsEnabledWithTheirHints() {
    struct Expect {
      const char* button;
      const char* tip;
      const char* status;
    };
    for (const Expect& e : {Expect{"ToolButton9", "New", "Create a new file"},
                            Expect{"ToolButton1", "Open", "Open a file"},
                            Expect{"ToolButton2", "Save", "Save current file"},
                            Expect{"ToolButton5", "The wizard.", "The wizard."},
                            Expect{"Toevoegen", "Add multiple I/O to the system in one stroke.",
                                   "Add multiple I/O to the system in one stroke."}}) {
      QToolButton* b = toolButton(e.button);
      QVERIFY2(b, e.button);
      QVERIFY2(b->isEnabled(), e.button);
      QCOMPARE(b->toolTip(), QLatin1String(e.tip));
      QCOMPARE(b->statusTip(), QLatin1String(e.status));
      QVERIFY(!b->accessibleName().isEmpty());
    }
    QVERIFY(action("FileOpenItem")->isEnabled());
    QVERIFY(action("FileSaveItem")->isEnabled());
    QCOMPARE(action("FileOpenItem")->shortcut(), QKeySequence(u"Ctrl+O"_s));
    QCOMPARE(action("FileSaveItem")->shortcut(), QKeySequence(u"Ctrl+S"_s));
    QCOMPARE(action("FileOpenItem")->text(), u"&Open"_s);
    QCOMPARE(action("FileSaveItem")->text(), u"&Save"_s);
  }

  // The wizard, the bulk add, Save, New and Open in a row, as a user would.
  void wizardSaveNewOpen() {
    TWizNew* wizard = &windows_->wizNew();
    // The callback is set up before the click, because the click does not return until the dialog
    // is closed.
    WhenModal w(wizard, [&] {
      wizard->network()->button(5)->click();  // EtherCAT
      // 13 channels take two modules of eight, hence the two DI8 expected below.
      setCount(wizard, "DI_U", 13);
      QTest::mouseClick(okOf(wizard), Qt::LeftButton);
    });
    QTest::mouseClick(toolButton("ToolButton5"), Qt::LeftButton);
    QVERIFY(w.seen());
    QCOMPARE(entriesOf(window().sysInfo()), (QStringList{u"BN-EC"_s, u"DI8"_s, u"DI8"_s}));
    QCOMPARE(window().view().picture.width(), 375 + 2 * 102 + 102 + 5);

    TToAddNew* add = &windows_->toAddNew();
    WhenModal a(add, [&] {
      setCount(add, "DO_U", 4);
      QTest::keyClick(okOf(add), Qt::Key_Return);
      // The Return key may have closed the dialog already, so OK is clicked only if it is still
      // open.
      if (add->isVisible()) okOf(add)->click();
    });
    QTest::mouseClick(toolButton("Toevoegen"), Qt::LeftButton);
    QVERIFY(a.seen());
    const QStringList built{u"BN-EC"_s, u"DI8"_s, u"DI8"_s, u"DO4"_s};
    QCOMPARE(entriesOf(window().sysInfo()), built);

    TSaveBckUp* save = &windows_->saveBckUp();
    WhenModal s(save, [&] {
      save->id(2)->setChecked(true);
      save->naam(2)->setText(u"Wizard station"_s);
      QTest::mouseClick(okOf(save), Qt::LeftButton);
    });
    // Ctrl+S reaches the command only in an active window, and the dialogs before it have taken
    // the activation away.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(s.seen());

    // New empties the station, so the entries compared after Open can come only from the saved
    // slot.
    QTest::mouseClick(toolButton("ToolButton9"), Qt::LeftButton);
    QCOMPARE(window().sysInfo().count(), 0);
    QCOMPARE(window().view().picture.width(), 150);

    TOpenBckUp* open = &windows_->openBckUp();
    QString secondItem;
    WhenModal o(open, [&] {
      // The list counts from 0, so index 1 is slot 2, named above. The text is compared after the
      // dialog has closed, where a failure ends the whole test and not just the callback.
      secondItem = open->openBackUp()->itemText(1);
      open->openBackUp()->setCurrentIndex(1);
      QTest::mouseClick(okOf(open), Qt::LeftButton);
    });
    QTest::mouseClick(toolButton("ToolButton1"), Qt::LeftButton);
    QVERIFY(o.seen());
    QCOMPARE(secondItem, u"Wizard station"_s);
    QCOMPARE(entriesOf(window().sysInfo()), built);
    QVERIFY(ui_.messages.isEmpty());
    QVERIFY(ui_.errors.isEmpty());
  }

  // Too many modules: the box says so, and the station, its picture and the file stay.
  void refusalLeavesEverything() {
    const QStringList before = entriesOf(window().sysInfo());
    const QImage picture = window().view().picture;
    TToAddNew* add = &windows_->toAddNew();
    WhenModal a(add, [&] {
      // The dialog still holds the 4 from the test before. With it at zero, the request consists
      // of the 350 channels alone.
      setCount(add, "DO_U", 0);
      setCount(add, "DO_2A", 350);
      QTest::mouseClick(okOf(add), Qt::LeftButton);
    });
    QTest::mouseClick(toolButton("Toevoegen"), Qt::LeftButton);
    QVERIFY(a.seen());
    QCOMPARE(ui_.messages.size(), 1);
    // The station holds a bus node and three modules, so room for 61 more means 64 modules beside
    // the bus node.
    QVERIFY(ui_.messages[0].contains(u"but only 61 more fit"_s));
    QCOMPARE(entriesOf(window().sysInfo()), before);
    QCOMPARE(window().view().picture, picture);
    ui_.messages.clear();
    // The count would otherwise still be there the next time the dialog opens.
    setCount(add, "DO_2A", 0);
  }

  // A dialog left with Cancel or Escape, the open dialog without a chosen item and the save
  // dialog without a ticked box: the command does nothing, and leaves no step to undo.
  void cancelledDialogsChangeNothing() {
    const QStringList before = entriesOf(window().sysInfo());
    const QImage picture = window().view().picture;
    const int steps = window().document().undoStack().count();
    const QStringList stored = storedFields();
    struct Case {
      const char* button;
      QDialog* dialog;
      std::function<void()> answer;
    };
    TSaveBckUp* save = &windows_->saveBckUp();
    TOpenBckUp* open = &windows_->openBckUp();
    const Case cases[] = {
        {"ToolButton5", &windows_->wizNew(),
         [this] { QTest::keyClick(&windows_->wizNew(), Qt::Key_Escape); }},
        {"Toevoegen", &windows_->toAddNew(),
         [this] { QTest::keyClick(&windows_->toAddNew(), Qt::Key_Escape); }},
        {"ToolButton2", save,
         [save] {
           // A box is ticked before Cancel, so the case shows that a choice already made is
           // dropped too.
           save->id(4)->setChecked(true);
           QTest::mouseClick(save->findChild<QPushButton*>(u"CancelBtn"_s), Qt::LeftButton);
         }},
        {"ToolButton2", save,
         [save] {
           // Clears whatever earlier openings have ticked, so that OK meets no chosen slot.
           for (int k = 1; k <= 10; ++k) save->id(k)->setChecked(false);
           QTest::mouseClick(okOf(save), Qt::LeftButton);
         }},
        {"ToolButton1", open,
         [open] {
           open->openBackUp()->setCurrentIndex(2);
           QTest::mouseClick(open->findChild<QPushButton*>(u"CancelBtn"_s), Qt::LeftButton);
         }},
        {"ToolButton1", open, [open] { QTest::mouseClick(okOf(open), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
      WhenModal shown(c.dialog, c.answer);
      QTest::mouseClick(toolButton(c.button), Qt::LeftButton);
      QVERIFY2(shown.seen(), c.button);
      QCOMPARE(entriesOf(window().sysInfo()), before);
      QCOMPARE(window().view().picture, picture);
      QCOMPARE(window().document().undoStack().count(), steps);
    }
    // One comparison after the loop covers all the cases, since a write to the working
    // configuration by one of them would still show here.
    QCOMPARE(storedFields(), stored);
    QVERIFY(ui_.messages.isEmpty());
    QVERIFY(ui_.errors.isEmpty());
  }

  // The bulk add on a station without a bus node says so before its dialog would open.
  void bulkAddWithoutABusNodeOpensNoDialog() {
    QTest::mouseClick(toolButton("ToolButton9"), Qt::LeftButton);
    QCOMPARE(window().sysInfo().count(), 0);
    // The empty callback would do nothing in the dialog; the object is there only to report
    // whether the dialog appeared.
    WhenModal add(&windows_->toAddNew(), [] {});
    QTest::mouseClick(toolButton("Toevoegen"), Qt::LeftButton);
    QCOMPARE(ui_.messages, QStringList{u"Please add a bus node first !"_s});
    // Gives the event loop time to show a dialog that opens late, which the check below would
    // otherwise miss.
    QTest::qWait(50);
    QVERIFY(!add.seen());
    ui_.messages.clear();
  }

  // The station the wizard built comes back after a restart of the program.
  void survivesARestart() {
    TWizNew* wizard = &windows_->wizNew();
    WhenModal w(wizard, [&] {
      // Takes back the 13 inputs that wizardSaveNewOpen() entered in this same dialog.
      setCount(wizard, "DI_U", 0);
      setCount(wizard, "DO_U", 70);
      setCount(wizard, "AI_I", 6);
      QTest::mouseClick(okOf(wizard), Qt::LeftButton);
    });
    QTest::mouseClick(toolButton("ToolButton5"), Qt::LeftButton);
    QVERIFY(w.seen());
    const QStringList built = entriesOf(window().sysInfo());
    QVERIFY(built.contains(u"PM"_s));
    // No network is picked here, so this also shows that the EtherCAT choice of the earlier test
    // does not carry over.
    QCOMPARE(built.first(), u"BN-PN"_s);

    window().close();
    // The old windows must be gone first: the assignment in start() builds the new ones before it
    // destroys what windows_ still holds, and two programs would then share one data file.
    windows_.reset();
    start();
    QCOMPARE(entriesOf(window().sysInfo()), built);
    // a new run: the dialogs start as at program start
    QCOMPARE(windows_->wizNew().countEdits()->counts(), wizards::ChannelCounts{});
  }
};

QTEST_MAIN(ConfigWindowTest)
#include "configwindow_test.moc"
