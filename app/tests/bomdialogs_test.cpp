// The BOM options dialog and the project information dialog as a user meets them, and the
// commands of the Report menu and the tool bar that open them.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/bomopt.h"
#include "app/prjinfo.h"
#include "app/qtuserinterface.h"
#include "app/tests/modaldialog.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "bom/selection.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the hand on the modal dialog as soon as it shows; it must close it.
void whenShown(QDialog* dialog, std::function<void()> hand) {
  // The zero timer fires only once an event loop runs, which is the one inside the dialog's modal
  // `edit`. So this has to be called before `edit`, and whatever the hand captures by reference
  // must live until `edit` returns. With the dialog as context object, the call is dropped if the
  // dialog is destroyed first.
  QTimer::singleShot(0, dialog, [dialog, hand] {
    // A failed check here returns from this lambda only, so the hand is then not run and the
    // calling test carries on from its own next line.
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 2000));
    hand();
  });
}

// The search is recursive, so widgets on the tab pages are found from the dialog itself. The
// result is null unless both the type and the object name match; object names are therefore part
// of what these tests pin down.
template <typename T>
T* child(QObject* parent, const QString& name) {
  return parent->findChild<T*>(name);
}

}  // namespace

// Each private slot is a separate test, run by Qt Test in declaration order. Every test builds its
// own dialog or fixture, so none depends on the selections left by another.
class BomDialogsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs once before the other slots, so that standard paths point at Qt's test locations, not the
  // user's own, before any window or dialog is created.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Pins the fixed layout of the dialog without ever showing it, so no modal loop or hand is
  // needed here.
  void optionsDialogLayout() {
    ScriptedUserInterface ui;
    TBomOpt d(ui);
    QCOMPARE(d.windowTitle(), u"Select options for the B.O.M."_s);
    QCOMPARE(d.size(), QSize(739, 511));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog, which is what lets
    // the checks below use absolute geometry.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    auto* pages = child<QTabWidget>(&d, u"PageControl1"_s);
    QVERIFY(pages);
    QCOMPARE(pages->geometry(), QRect(16, 16, 705, 425));
    // The order is the page order. The first six captions are used again below as the accessible
    // names of the lists.
    const QStringList captions = {
        u"Transformers"_s, u"Power Supplies"_s,         u"Protection"_s,  u"Network"_s,
        u"Emc filters"_s,  u"Emc filters Book-style"_s, u"Add Specials"_s};
    QCOMPARE(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i) QCOMPARE(pages->tabText(i), captions[i]);
    QCOMPARE(pages->currentIndex(), 0);

    // Object name and expected row count, in page order. There are six entries for seven pages
    // because the last page holds the rows of special articles, not a list.
    const std::vector<std::pair<QString, int>> lists = {
        {u"Optie_Tr"_s, 21}, {u"Optie_Ps"_s, 15},  {u"Optie_Prot"_s, 17},
        {u"Optie_Ne"_s, 17}, {u"Optie_EMC"_s, 19}, {u"Optie_EMC_B"_s, 15}};
    // One index ties together the list, its caption and its group in `optionRowTexts()`: l = 3 is
    // Optie_Ne, captioned "Network", with its texts in group 3. Reordering any of the three breaks
    // the match.
    for (std::size_t l = 0; l < lists.size(); ++l) {
      auto* list = child<QListWidget>(&d, lists[l].first);
      QVERIFY2(list, qPrintable(lists[l].first));
      QCOMPARE(list->count(), lists[l].second);
      // The list on the first page starts further left and is wider than the other five: it spans
      // x 3 to 681, the others 20 to 665.
      QCOMPARE(list->geometry(), l == 0 ? QRect(3, 32, 678, 329) : QRect(20, 32, 645, 329));
      QCOMPARE(list->frameShape(), QFrame::NoFrame);
      QCOMPARE(list->font().family(), u"Arial"_s);
      QCOMPARE(list->font().pixelSize(), 13);
      QCOMPARE(list->item(0)->sizeHint().height(), 20);
      QCOMPARE(list->accessibleName(), captions[static_cast<int>(l)]);
      QVERIFY(list->item(0)->flags() & Qt::ItemIsUserCheckable);
      QCOMPARE(list->item(0)->text(), bom::optionRowTexts()[l][0]);
    }

    // The row tops are a table because the spacing is uneven: steps of 28 pixels mixed with steps
    // of 27, as from 132 to 159.
    const int rowY[] = {48, 76, 104, 132, 159, 186, 214, 242, 270, 297};
    // Counts from 1 because the object names do, while the table counts from 0: row 5 is SpNr5,
    // Aantal5 and so on, at `rowY[4]` = 159.
    for (int r = 1; r <= 10; ++r) {
      const QString n = QString::number(r);
      auto* select = child<QCheckBox>(&d, u"SpNr"_s + n);
      QVERIFY(select);
      QCOMPARE(select->text(), u"Nr"_s + n);
      QCOMPARE(select->accessibleName(), select->text());
      const int y = rowY[r - 1];
      QCOMPARE(select->geometry(), QRect(20, y, 49, 21));
      QCOMPARE(child<QLineEdit>(&d, u"Aantal"_s + n)->geometry(), QRect(75, y, 46, 21));
      QCOMPARE(child<QLineEdit>(&d, u"ArtNr"_s + n)->geometry(), QRect(136, y, 129, 21));
      QCOMPARE(child<QLineEdit>(&d, u"specification"_s + n)->geometry(), QRect(286, y, 251, 21));
      QCOMPARE(child<QLineEdit>(&d, u"Price"_s + n)->geometry(), QRect(552, y, 89, 21));
    }
    QStringList headings;
    // Page 6 is "Add Specials". `findChildren` returns the labels in child order, so the
    // comparison below also fixes the order in which the headings are created, not only their
    // texts.
    for (const QLabel* l : pages->widget(6)->findChildren<QLabel*>()) {
      QCOMPARE(l->y(), 29);
      headings << l->text();
    }
    QCOMPARE(headings, (QStringList{u"Select"_s, u"Number"_s, u"Article number"_s, u"description"_s,
                                    u"Price"_s}));

    auto* back = child<QPushButton>(&d, u"Back"_s);
    auto* resAll = child<QPushButton>(&d, u"ResAll"_s);
    auto* ok = child<QPushButton>(&d, u"OKBtn"_s);
    QCOMPARE(back->geometry(), QRect(16, 468, 217, 25));
    QCOMPARE(resAll->geometry(), QRect(264, 468, 75, 25));
    QCOMPARE(ok->geometry(), QRect(368, 468, 353, 25));
    QCOMPARE(back->text(), u"Back"_s);
    QCOMPARE(resAll->text(), u"Reset All"_s);
    QCOMPARE(resAll->toolTip(), u"Reset all the selections you have made!"_s);
    QVERIFY(ok->isDefault());
  }

  // Ticks and edits hold whichever button closes the dialog; the page chosen last comes back.
  void optionsDialogKeepsWhatTheUserDid() {
    ScriptedUserInterface ui;
    TBomOpt d(ui);
    bom::Selection s = bom::Selection::defaults();
    whenShown(&d, [&d] {
      // The values shown come from `Selection::defaults()`: row 1 is already selected with
      // quantity 2 and the rail article, while an unused row such as row 3 shows its own widget
      // name as description and 0 as quantity.
      QCOMPARE(child<QCheckBox>(&d, u"SpNr1"_s)->isChecked(), true);
      QCOMPARE(child<QLineEdit>(&d, u"Aantal1"_s)->text(), u"2"_s);
      QCOMPARE(child<QLineEdit>(&d, u"ArtNr1"_s)->text(), bom::railDefault().articleNumber);
      QCOMPARE(child<QLineEdit>(&d, u"Price1"_s)->text(), u"9,40"_s);
      QCOMPARE(child<QLineEdit>(&d, u"specification3"_s)->text(), u"specification3"_s);
      QCOMPARE(child<QLineEdit>(&d, u"Aantal3"_s)->text(), u"0"_s);
      // Row 2 of the Network list; the page made current next, index 3, is the page of that same
      // list.
      child<QListWidget>(&d, u"Optie_Ne"_s)->item(2)->setCheckState(Qt::Checked);
      child<QTabWidget>(&d, u"PageControl1"_s)->setCurrentIndex(3);
      child<QLineEdit>(&d, u"Price2"_s)->setText(u"12,5"_s);
      QTest::mouseClick(child<QPushButton>(&d, u"Back"_s), Qt::LeftButton);
    });
    // "Back" makes `edit` return false, yet the selection passed in has been updated. Callers must
    // read false as "stop the command", not as "nothing changed".
    QVERIFY(!d.edit(s));
    // Group 3, row 2 is the item ticked by the hand. Comparing the whole list also proves that the
    // defaults tick no article.
    QCOMPARE(s.tickedArticleIds(), QStringList{bom::articleId(bom::optionRowTexts()[3][2])});
    // The specials count from 0, so the text typed into Price2 arrives in `specials[1]`, kept as
    // typed with its decimal comma.
    QCOMPARE(s.specials[1].price, u"12,5"_s);

    // The same dialog object is opened a second time: the page is remembered by the dialog, the
    // tick is in the selection passed back in.
    whenShown(&d, [&d] {
      QCOMPARE(child<QTabWidget>(&d, u"PageControl1"_s)->currentIndex(), 3);
      QCOMPARE(child<QListWidget>(&d, u"Optie_Ne"_s)->item(2)->checkState(), Qt::Checked);
      QTest::mouseClick(child<QPushButton>(&d, u"OKBtn"_s), Qt::LeftButton);
    });
    QVERIFY(d.edit(s));
  }

  void resetAllUnticksAndLeavesTheSpecialRows() {
    ScriptedUserInterface ui;
    TBomOpt d(ui);
    bom::Selection s = bom::Selection::defaults();
    s.tick(u"TR63"_s);
    s.tick(u"EMB1-8"_s);
    // Makes row 1 differ from its default quantity of 2. If "Reset All" put the defaults back
    // instead of leaving the rows alone, the comparison with the copy below would fail.
    s.specials[0].quantity = u"3"_s;
    const auto specials = s.specials;
    whenShown(&d, [&d] {
      auto* resAll = child<QPushButton>(&d, u"ResAll"_s);
      QTest::mouseClick(resAll, Qt::LeftButton);
      QTest::mouseClick(resAll, Qt::LeftButton);  // nothing ticked: the message all the same
      QCOMPARE(child<QListWidget>(&d, u"Optie_Tr"_s)->item(0)->checkState(), Qt::Unchecked);
      QTest::mouseClick(child<QPushButton>(&d, u"OKBtn"_s), Qt::LeftButton);
    });
    QVERIFY(d.edit(s));
    QVERIFY(s.tickedArticleIds().isEmpty());
    QCOMPARE(s.specials, specials);
    QCOMPARE(ui.messages(),
             (QStringList{u"The selections are removed !"_s, u"The selections are removed !"_s}));
  }

  // The message of "Reset All" stands over the options dialog, not over the main window (which
  // would come up in front of the dialog).
  void resetAllMessageOverTheOptionsDialog() {
    // A real user interface with a shown parent window is needed here, since the scripted one only
    // records messages and has no box whose parent could be checked.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtUserInterface ui(&window);
    TBomOpt d(ui);
    bom::Selection s = bom::Selection::defaults();
    QWidget* boxParent = nullptr;
    bool seen = false;
    whenShown(&d, [&] {
      // Armed before the click because the message box is modal: the click does not return until
      // the box is closed, so the box must already have someone to close it.
      whenModal<QMessageBox>(
          [&](QMessageBox* box) {
            boxParent = box->parentWidget();
            box->accept();
          },
          &seen);
      QTest::mouseClick(child<QPushButton>(&d, u"ResAll"_s), Qt::LeftButton);
      d.reject();
    });
    // The result does not matter here; the hand closes the dialog with `reject` once the message
    // has been dealt with.
    d.edit(s);
    QVERIFY(seen);
    QCOMPARE(boxParent, &d);
  }

  void projectDialog() {
    TPrjInfo d;
    QCOMPARE(d.windowTitle(), u"Project information"_s);
    QCOMPARE(d.size(), QSize(411, 349));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(child<QFrame>(&d, u"Bevel1"_s)->geometry(), QRect(13, 16, 386, 273));
    // Object name, caption and top of each edit. The label belonging to an edit is found by adding
    // "Label" to the name, as in PrjNaamLabel.
    const std::vector<std::tuple<QString, QString, int>> edits = {
        {u"PrjNaam"_s, u"Project Name"_s, 72},
        {u"PrjKlant"_s, u"Customer"_s, 136},
        {u"PrjAuteur"_s, u"Author"_s, 200}};
    for (const auto& [name, caption, y] : edits) {
      auto* edit = child<QLineEdit>(&d, name);
      QVERIFY(edit);
      QCOMPARE(edit->geometry(), QRect(40, y, 313, 27));
      QCOMPARE(edit->maxLength(), 50);
      QCOMPARE(edit->font().family(), u"Tahoma"_s);
      QCOMPARE(edit->font().pixelSize(), 16);
      QCOMPARE(edit->accessibleName(), caption);
      auto* label = child<QLabel>(&d, name + u"Label"_s);
      QCOMPARE(label->text(), caption);
      // The label must end above the top of its edit, so the two never overlap; its exact position
      // is left free.
      QVERIFY(label->geometry().bottom() < y);
      QCOMPARE(label->font().family(), u"Arial"_s);
      QCOMPARE(label->font().pixelSize(), 13);
    }
    auto* ok = child<QPushButton>(&d, u"OKBtn"_s);
    auto* cancel = child<QPushButton>(&d, u"CancelBtn"_s);
    QCOMPARE(ok->geometry(), QRect(324, 310, 75, 25));
    QCOMPARE(cancel->geometry(), QRect(13, 310, 75, 25));
    QVERIFY(ok->isDefault());

    bom::ProjectInfo p;
    // A default `ProjectInfo` already carries a project name, customer and author, and the hand
    // checks these before typing over the name.
    whenShown(&d, [&d, cancel] {
      QCOMPARE(child<QLineEdit>(&d, u"PrjNaam"_s)->text(), u"Kest Tavrix"_s);
      QCOMPARE(child<QLineEdit>(&d, u"PrjKlant"_s)->text(), u"Velta bv"_s);
      QCOMPARE(child<QLineEdit>(&d, u"PrjAuteur"_s)->text(), u"Technical Product Support"_s);
      auto* naam = child<QLineEdit>(&d, u"PrjNaam"_s);
      naam->clear();
      QTest::keyClicks(naam, QString(60, u'x'));  // at most 50 characters
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    // Closed with "Cancel", the dialog still writes its texts to the project information; the same
    // holds for Escape below.
    d.edit(p);
    QCOMPARE(p.naam, QString(50, u'x'));
    whenShown(&d, [&d] {
      QCOMPARE(child<QLineEdit>(&d, u"PrjNaam"_s)->text(), QString(50, u'x'));
      child<QLineEdit>(&d, u"PrjKlant"_s)->setText(u"Acme"_s);
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    d.edit(p);
    QCOMPARE(p.klant, u"Acme"_s);
  }

  // The program's own boxes: the document reaches the dialogs created at start, and the print
  // dialog, cancelled, prints nothing.
  void theDialogsOfTheRun() {
    WindowFixture f;
    QVERIFY(f.enter());
    bool seen = false;
    // The box comes up while `AppWindows` is being constructed, so the answer has to be armed
    // before that line, and the station file written before it too.
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, &seen);
    testdata::write(f.dir(), {u"BN-PN"_s});
    QtUserInterface ui;  // the program's own message boxes
    AppWindows windows(ui);
    QVERIFY(seen);
    StationDocument& doc = windows.main().document();
    windows.main().show();
    // The store is not necessarily open when `show` returns, so the test waits for it, at most
    // five seconds, before using any command.
    QVERIFY(QTest::qWaitFor([&doc] { return doc.store().isOpen(); }, 5000));

    whenModal<TBomOpt>(
        [](TBomOpt* d) {
          child<QListWidget>(d, u"Optie_Ps"_s)->item(0)->setCheckState(Qt::Checked);
          QTest::mouseClick(child<QPushButton>(d, u"OKBtn"_s), Qt::LeftButton);
        },
        &seen);
    windows.main().findChild<QAction*>(u"SelectoptionsfortheBOM1"_s)->trigger();
    QVERIFY(seen);
    // Group 1 holds the power supplies; row 0 is the item ticked above. Reading it from the
    // document shows that the dialog edits the document's own selection.
    QCOMPARE(doc.bomSelection().tickedArticleIds(),
             QStringList{bom::articleId(bom::optionRowTexts()[1][0])});

    whenModal<TPrjInfo>(
        [](TPrjInfo* d) {
          child<QLineEdit>(d, u"PrjAuteur"_s)->setText(u"J. Doe"_s);
          QTest::mouseClick(child<QPushButton>(d, u"CancelBtn"_s), Qt::LeftButton);
        },
        &seen);
    QTest::mouseClick(windows.main().findChild<QToolButton*>(u"ToolButton6"_s), Qt::LeftButton);
    QVERIFY(seen);
    QCOMPARE(doc.projectInfo().auteur, u"J. Doe"_s);

    // The print dialog follows the options; cancelled, it prints nothing.
    bool printSeen = false;
    // The two dialogs come one after the other, so the hand for the print dialog is armed inside
    // the hand for the options, just before the click on "OK" that leads to it.
    whenModal<TBomOpt>(
        [&printSeen](TBomOpt* d) {
          whenModal<QPrintDialog>([](QPrintDialog* p) { p->reject(); }, &printSeen);
          QTest::mouseClick(child<QPushButton>(d, u"OKBtn"_s), Qt::LeftButton);
        },
        &seen);
    windows.main().findChild<QAction*>(u"Printsystem"_s)->trigger();
    QVERIFY(seen);
    QVERIFY(printSeen);
    f.leave();
  }

  // "Back" in the options dialog keeps what was ticked and ends the command: no file, no print
  // dialog, no file dialog. A station that cannot be listed is said after the options, and no
  // file dialog follows.
  void backOnTheOptionsEndsTheCommand() {
    WindowFixture f;
    QVERIFY(f.enter());
    testdata::write(f.dir(), {u"BN-PN"_s, u"DI8"_s});
    f.start();
    // Drops what was recorded during start, so that the check for no entries below covers the
    // three commands alone.
    f.ui.clear();
    const QString ticked = bom::articleId(bom::optionRowTexts()[1][0]);
    for (const char* command : {"GenerateBOMinaCSVfile1", "Printsystem", "ExportOrderList1"}) {
      bool seen = false;
      whenModal<TBomOpt>(
          [](TBomOpt* d) {
            child<QListWidget>(d, u"Optie_Ps"_s)->item(0)->setCheckState(Qt::Checked);
            QTest::mouseClick(child<QPushButton>(d, u"Back"_s), Qt::LeftButton);
          },
          &seen);
      // No save dialog is expected; this is armed so that one would be noticed through
      // `file->seen`.
      const auto file = answerSaveFile(std::nullopt);
      f.action(command)->trigger();
      QVERIFY2(seen, command);
      QVERIFY2(!file->seen, command);
      // The item is ticked again on each of the three turns, and the list must still hold it
      // exactly once.
      QCOMPARE(f.window().document().bomSelection().tickedArticleIds(), QStringList{ticked});
    }
    QVERIFY(!QFile::exists(QDir(f.dir()).filePath(u"Tavrix.csv"_s)));
    QCOMPARE(f.ui.printDialogsShown, 0);
    QVERIFY(f.ui.entries().empty());

    // A new system leaves nothing to list, so the commands now get past the options with "OK" and
    // stop at the message instead.
    f.window().document().newSystem();
    for (const char* command : {"GenerateBOMinaCSVfile1", "Printsystem", "ExportOrderList1"}) {
      // Cleared on every turn so that the comparison requires exactly one message from each
      // command.
      f.ui.clear();
      bool seen = false;
      whenModal<TBomOpt>(
          [](TBomOpt* d) { QTest::mouseClick(child<QPushButton>(d, u"OKBtn"_s), Qt::LeftButton); },
          &seen);
      const auto file = answerSaveFile(std::nullopt);
      f.action(command)->trigger();
      QVERIFY2(seen, command);
      QVERIFY2(!file->seen, command);
      QCOMPARE(f.ui.messages(),
               QStringList{u"There is no data, please create a valid configuration!"_s});
    }
    QCOMPARE(f.ui.printDialogsShown, 0);
    f.leave();
  }

  // The Report menu and the tool buttons reach the document's commands.
  void menuAndToolButtons() {
    WindowFixture f;
    QVERIFY(f.enter());
    testdata::write(f.dir(), {u"BN-PN"_s, u"DI8"_s});
    TTavrix& w = f.start();
    f.ui.clear();
    for (const char* name : {"Printsystem", "SelectoptionsfortheBOM1", "GenerateBOMinaCSVfile1"})
      QVERIFY2(f.action(name)->isEnabled(), name);
    QCOMPARE(f.action("Printsystem")->shortcut(), QKeySequence(u"Ctrl+P"_s));
    // Shared by the commands below that first ask for the options; it accepts them unchanged.
    const auto ok = [](TBomOpt* d) {
      QTest::mouseClick(child<QPushButton>(d, u"OKBtn"_s), Qt::LeftButton);
    };
    bool seen = false;
    whenModal<TBomOpt>(ok, &seen);
    // Ctrl+B opens the options dialog by itself. The list of opened files further down, holding
    // the CSV file only, shows that this shortcut produced none.
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(seen);
    whenModal<TBomOpt>(ok, &seen);
    f.action("GenerateBOMinaCSVfile1")->trigger();
    QVERIFY(seen);
    QCOMPARE(f.ui.opened(), QStringList{u"Tavrix.csv"_s});

    auto* print = f.control<QToolButton>("ToolButton4");
    QCOMPARE(print->toolTip(), u"Print the B.O.M."_s);
    QCOMPARE(print->statusTip(), u"Print the B.O.M."_s);
    whenModal<TBomOpt>(ok, &seen);
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(seen);
    // The count is 1 because this click is the first print command of the test; the enabled and
    // shortcut checks above did not trigger it.
    QCOMPARE(f.ui.printDialogsShown, 1);
    auto* project = f.control<QToolButton>("ToolButton6");
    QCOMPARE(project->toolTip(), u"Enter the name of the project"_s);
    whenModal<TPrjInfo>([](TPrjInfo* d) { d->reject(); }, &seen);
    QTest::mouseClick(project, Qt::LeftButton);
    QVERIFY(seen);
    auto* price = f.control<QToolButton>("ToolButton11");
    QCOMPARE(price->toolTip(), u"System list price"_s);
    QCOMPARE(price->text(), u"Listprice"_s);
    QTest::mouseClick(price, Qt::LeftButton);
    // The list holds this message alone, so the earlier commands in this test, run on a filled
    // station, gave none.
    QCOMPARE(f.ui.messages(), QStringList{u"The price of the system ex. options is \u20AC 20"_s});
    f.leave();
  }
};

// Supplies a `main` with an application object, which the widgets need. The moc include after it
// is required because the `Q_OBJECT` class is defined in a source file, not a header.
QTEST_MAIN(BomDialogsTest)
#include "bomdialogs_test.moc"
