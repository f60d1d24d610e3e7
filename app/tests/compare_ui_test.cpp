// File > "Compare with a saved configuration..." and Report > "Export order list..." in the
// windows: the menu entries, the comparison window's choices, list and summary, and the
// exports through the file dialog.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include "app/bomopt.h"
#include "app/tcompare.h"
#include "app/tests/modaldialog.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"

using namespace Qt::StringLiterals;

// Runs the program on a data file written for the test, triggers the two menu entries and checks
// the dialogs they open and the files they write. startWithSlots() prepares the file and starts
// the program; in() and row() read the comparison window by object name and by list row. A modal
// dialog holds up the call that opens it, so the answers and checks are registered as callbacks
// before the entry is triggered. A failed check inside a callback leaves just the callback, which
// is why a flag set at its end is verified afterwards.
class CompareUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  // The current station and slot 1 differ by a DI8 and a DO8; slot 2 is empty. The test
  // catalogue's prices are 10 each.
  void startWithSlots(const char* di8Price = nullptr) {
    datafile::Contents data = testdata::catalogue();
    // Null keeps the catalogue's own price. The price has to be changed before the file is
    // written, since the program is started on that file.
    if (di8Price)
      for (datafile::CatalogueRow& r : data.catalogue)
        if (r.type == u"DI8"_s) r.prijs = QLatin1String(di8Price);
    data.working = {{u"BN-PN"_s, u"DI8"_s, u"DI8"_s, u"DO8"_s}};
    // Index 0 is the slot that the window calls slot 1.
    data.slots[0].naam = u"Line A"_s;
    data.slots[0].fields = {u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DO8"_s};
    datafile::write(QDir(f_.dir()).filePath(u"Tavrix.dat"_s), data);
    f_.start();
  }
  TCompare& compare() { return f_.windows().compare(); }
  template <typename T>
  T* in(const char* name) {
    return compare().findChild<T*>(QLatin1String(name));
  }
  QStringList row(int i) {
    QStringList texts;
    // i must be an existing row: topLevelItem() gives null outside the list.
    QTreeWidgetItem* item = in<QTreeWidget>("Changes")->topLevelItem(i);
    for (int c = 0; c < item->columnCount(); ++c) texts << item->text(c);
    return texts;
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void theMenuEntries() {
    startWithSlots();
    QAction* compareEntry = f_.action("CompareWithSaved1");
    QAction* orderEntry = f_.action("ExportOrderList1");
    QVERIFY(compareEntry && orderEntry);
    QCOMPARE(compareEntry->text(), u"Compare with a saved configuration..."_s);
    QCOMPARE(orderEntry->text(), u"Export order list..."_s);
    QVERIFY(f_.control<QMenu>("File1")->actions().contains(compareEntry));
    QVERIFY(f_.control<QMenu>("Print")->actions().contains(orderEntry));

    const QString path = QDir(f_.dir()).filePath(u"order.xlsx"_s);
    bool options = false;
    // Both answers are set up before trigger(), first for the options dialog and then for the file
    // dialog that follows it.
    whenModal<TBomOpt>([](TBomOpt* d) { d->findChild<QPushButton*>(u"OKBtn"_s)->click(); },
                       &options);
    const auto file = answerSaveFile(path);
    orderEntry->trigger();
    QVERIFY(options);
    QVERIFY(file->seen);
    QCOMPARE(file->caption, u"Export order list"_s);
    QCOMPARE(file->proposed, QDir(f_.dir()).filePath(u"Tavrix-order.xlsx"_s));
    QCOMPARE(file->filters,
             (QStringList{u"Excel workbook (*.xlsx)"_s, u"CSV for spreadsheets (*.csv)"_s}));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // An .xlsx workbook is a ZIP archive, and those begin with the letters PK.
    QVERIFY(written.readAll().startsWith("PK"));
    QCOMPARE(f_.ui.opened(), QStringList{path});
  }

  void theWindowListsWhatIsAddedAndRemoved() {
    startWithSlots();
    bool checked = false;
    WhenModal w(&compare(), [&] {
      auto* before = in<QComboBox>("Before");
      auto* after = in<QComboBox>("After");
      // "Before" offers the ten slots, "After" the current station and then the slots. Slot 2 is
      // therefore index 1 in the first box, and slot 3 is index 3 in the second.
      QCOMPARE(before->count(), 10);
      QCOMPARE(before->itemText(0), u"Line A (slot 1)"_s);
      QCOMPARE(after->itemText(0), u"Current station"_s);
      QCOMPARE(after->count(), 11);
      // Slot 1 against the station: one DI8 more, one DO8 less; the rest unchanged.
      QCOMPARE(in<QTreeWidget>("Changes")->topLevelItemCount(), 4);
      // The second column is left out of the comparison. The rest reads type, count before, count
      // after, added, removed and price difference: DI8 goes from 1 to 2, so 1 is added at 10.00.
      QCOMPARE(row(1).mid(0, 1) + row(1).mid(2),
               (QStringList{u"DI8"_s, u"1"_s, u"2"_s, u"1"_s, u""_s, u"\u20AC 10.00"_s}));
      QCOMPARE(row(2).mid(0, 1) + row(2).mid(2),
               (QStringList{u"DO8"_s, u"2"_s, u"1"_s, u""_s, u"1"_s, u"\u20AC \u221210.00"_s}));
      QCOMPARE(row(0)[4], QString());  // the bus node, unchanged
      QCOMPARE(in<QLabel>("Summary")->text(), u"Price difference: \u20AC 0.00"_s);
      // The sum is zero because +10.00 and -10.00 cancel out, yet there are differences, so the
      // export must stay available.
      QVERIFY(in<QPushButton>("ExportDifference")->isEnabled());

      // An empty slot against the station: everything added.
      before->setCurrentIndex(1);
      QCOMPARE(in<QTreeWidget>("Changes")->topLevelItemCount(), 4);
      QCOMPARE(row(0)[2], u"0"_s);
      // At 10.00 each this is five pieces in four rows: the station's four entries and one more
      // article that the list adds.
      QCOMPARE(in<QLabel>("Summary")->text(), u"Price difference: \u20AC 50.00"_s);

      // Two empty slots: nothing to list and nothing to export.
      after->setCurrentIndex(3);
      QCOMPARE(in<QTreeWidget>("Changes")->topLevelItemCount(), 0);
      QCOMPARE(in<QLabel>("Summary")->text(), u"The two configurations hold the same articles."_s);
      QVERIFY(!in<QPushButton>("ExportDifference")->isEnabled());

      // Slot 1 against the station again, the difference exported.
      before->setCurrentIndex(0);
      after->setCurrentIndex(0);
      const auto file = answerSaveFile(QDir(f_.dir()).filePath(u"difference.csv"_s));
      QTest::mouseClick(in<QPushButton>("ExportDifference"), Qt::LeftButton);
      QVERIFY(file->seen);
      QCOMPARE(file->caption, u"Export the difference as an order list"_s);
      // Closing the window comes last, as the trigger() below returns only once it is closed.
      QTest::mouseClick(in<QPushButton>("CloseButton"), Qt::LeftButton);
      checked = true;
    });
    f_.action("CompareWithSaved1")->trigger();
    QVERIFY(w.seen());
    QVERIFY(checked);
    QVERIFY(!compare().isVisible());
    QFile difference(QDir(f_.dir()).filePath(u"difference.csv"_s));
    QVERIFY(difference.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(difference.readAll()).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 5);
    // The quantity leads the line and carries a sign: 1 for the module the station has more, -1
    // for the one it has less.
    QVERIFY(lines[1].startsWith(u"1;VT-63907;"_s));
    QVERIFY(lines[2].startsWith(u"-1;VT-64007;"_s));
    // Nothing of the station changed.
    QCOMPARE(entriesOf(f_.window().sysInfo()),
             (QStringList{u"BN-PN"_s, u"DI8"_s, u"DI8"_s, u"DO8"_s}));
  }

  // Prices keep at least two decimals and every one they have, up to four.
  void pricesShowTheirDecimals() {
    // The station has one DI8 more and one DO8 less than slot 1, so the summary is the DI8 price
    // minus 10: 72.3456 gives 62.3456, and 0.125 gives -9.875.
    const struct {
      const char* price;
      QString row;
      QString summary;
    } cases[] = {
        {"72.3456", u"\u20AC 72.3456"_s, u"Price difference: \u20AC 62.3456"_s},
        {"12.5", u"\u20AC 12.50"_s, u"Price difference: \u20AC 2.50"_s},
        {"0.125", u"\u20AC 0.125"_s, u"Price difference: \u20AC \u22129.875"_s},
    };
    for (const auto& c : cases) {
      startWithSlots(c.price);
      bool checked = false;
      WhenModal w(&compare(), [&] {
        QCOMPARE(row(1)[0], u"DI8"_s);
        QCOMPARE(row(1)[6], c.row);
        QCOMPARE(in<QLabel>("Summary")->text(), c.summary);
        QTest::mouseClick(in<QPushButton>("CloseButton"), Qt::LeftButton);
        checked = true;
      });
      f_.action("CompareWithSaved1")->trigger();
      QVERIFY(w.seen());
      QVERIFY(checked);
      // Each case needs a fresh start on its own data file. Entering again after the last case
      // leaves the fixture as cleanup() expects it.
      f_.leave();
      QVERIFY(f_.enter());
    }
  }
};

QTEST_MAIN(CompareUiTest)
#include "compare_ui_test.moc"
