// The info panel as the window shows it: the page control's fixed tabs, the two fixed columns,
// and lists that show what the panel data holds, also after a calculation that stopped.
#include <QHeaderView>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "calc/infopanel.h"

using namespace Qt::StringLiterals;

class InfoPanelUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  // Every row of the window's list against the panel data's list.
  void compareList(const char* name, const KeyValueList& data) {
    auto* table = f_.control<QTableWidget>(name);
    QVERIFY2(table, name);
    QCOMPARE(table->rowCount(), static_cast<int>(data.rows().size()));
    for (int r = 0; r < table->rowCount(); ++r) {
      const KeyValueRow& row = data.rows()[static_cast<std::size_t>(r)];
      QCOMPARE(table->item(r, 0)->text(), row.key);
      QCOMPARE(table->item(r, 1)->text(), row.value);
    }
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void tabsAndColumns() {
    testdata::write(f_.dir(), {u"BN-PN"_s, u"DI8"_s});
    f_.start();
    auto* pages = f_.control<QTabWidget>("InfoPages");
    QVERIFY(pages);
    QCOMPARE(pages->count(), 5);
    QCOMPARE(pages->currentIndex(), 0);
    for (int i = 0; i < pages->count(); ++i) {
      QCOMPARE(pages->tabBar()->tabRect(i).width(), 43);
      QCOMPARE(pages->tabBar()->tabText(i),
               (QStringList{u"Info"_s, u"DI"_s, u"DO"_s, u"AI"_s, u"AO"_s})[i]);
    }
    for (const char* name : {"INFlist", "DIlist", "DOlist", "AIlist", "AOlist"}) {
      auto* table = f_.control<QTableWidget>(name);
      QVERIFY2(table, name);
      QVERIFY(!table->horizontalHeader()->stretchLastSection());
      QCOMPARE(table->columnWidth(0), 149);
      QCOMPARE(table->columnWidth(1), 65);
    }
    // The widths stay when the window grows.
    f_.window().resize(f_.window().width() + 200, f_.window().height() + 100);
    QTest::qWait(50);
    QCOMPARE(f_.control<QTableWidget>("INFlist")->columnWidth(1), 65);
  }

  // A supplier number that is no whole number stops the calculation at that module: the rows
  // written before it hold their new values, and the lists show exactly that.
  void listsShowTheDataAfterAStoppedCalculation() {
    datafile::Contents data = testdata::catalogue();
    for (auto& r : data.catalogue)
      if (r.type == u"DO8"_s) r.levnr = u"64A07"_s;
    data.working = {{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}};
    datafile::write(QDir(f_.dir()).filePath(u"Tavrix.dat"_s), data);
    TTavrix& w = f_.start();
    QCOMPARE(f_.ui.errors(), QStringList{u"'64A07' is not a valid supplier number."_s});
    const InfoPanel& panel = w.infoPanel();
    QCOMPARE(panel.INFlist.value(u"Image_Inputs_bits"_s), u"8192"_s);
    QCOMPARE(panel.INFlist.value(u"PII_Used"_s), u"8"_s);
    QCOMPARE(panel.INFlist.value(u"PII_Result"_s), u"0"_s);  // not reached
    QCOMPARE(panel.DIlist.value(u"DI8"_s), u"8"_s);
    compareList("INFlist", panel.INFlist);
    compareList("DIlist", panel.DIlist);
    compareList("DOlist", panel.DOlist);
    compareList("AIlist", panel.AIlist);
    compareList("AOlist", panel.AOlist);
  }
};

QTEST_MAIN(InfoPanelUiTest)
#include "infopanel_ui_test.moc"
