// The budget band below the station picture: its View menu entry, off at the first start and
// remembered, the window exactly as before while it is off, and the band's place, columns, tool
// tips and accessible texts while it is on.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include "app/railband.h"
#include "app/stationimage.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "picture/canvas.h"

using namespace Qt::StringLiterals;

class RailBandUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  // The test catalogue with currents: DO8 draws 4 A from the I/O supply, so the third DO8 of a
  // BN-PN gets a "PM" in front of it when the placement runs.
  void writeStation(const QStringList& working) {
    datafile::Contents data = testdata::catalogue();
    for (auto& row : data.catalogue)
      if (row.type == u"DO8"_s) row.verbIO = u"4"_s;
    data.working = {working};
    datafile::write(QDir(f_.dir()).filePath(u"Tavrix.dat"_s), data);
  }

  QAction* entry() { return f_.action("BudgetAlongTheRail1"); }
  RailBand* band() { return f_.control<RailBand>("RailBand"); }
  StationImage* image() { return f_.control<StationImage>("Image1"); }
  QScrollArea* area() { return f_.control<QScrollArea>("ScrollBox1"); }
  QRect inWindow(const QWidget* w) { return QRect(w->mapTo(&f_.window(), QPoint()), w->size()); }
  QRect bandInWindow() { return inWindow(band()); }
  QRect areaInWindow() { return inWindow(area()); }
  QRect viewportInWindow() { return inWindow(area()->viewport()); }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QFile::remove(AppSettings::filePath());
    QVERIFY(f_.enter());
  }
  void cleanup() {
    f_.leave();
    QFile::remove(AppSettings::filePath());
  }

  void offAtTheFirstStartAndTheWindowAsBefore() {
    writeStation({u"BN-PN"_s, u"DI8"_s});
    f_.start();
    QAction* action = entry();
    QVERIFY(action);
    QCOMPARE(action->text(), u"Budget along the rail"_s);
    QVERIFY(action->isCheckable());
    QVERIFY(!action->isChecked());
    auto* view = f_.control<QMenu>("View1");
    QVERIFY(view && view->actions().contains(action));
    QVERIFY(band() && band()->isHidden());
    QCOMPARE(image()->size(), canvas::kControlSize);
    // The picture area still holds the picture control itself.
    QCOMPARE(f_.control<QScrollArea>("ScrollBox1")->widget(), image());
  }

  void turnedOnItStaysOnUntilTurnedOff() {
    writeStation({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    f_.start();
    entry()->trigger();
    QVERIFY(entry()->isChecked());
    QVERIFY(band()->isVisible());
    QCOMPARE(band()->budget().positions.size(), 3u);
    // Below the picture area, in view, at the picture's own left edge.
    QCOMPARE(bandInWindow().top(), areaInWindow().bottom() + 1);
    QCOMPARE(bandInWindow().left(), viewportInWindow().left());
    QCOMPARE(image()->size(), canvas::kControlSize);

    f_.restart();
    QVERIFY(entry()->isChecked());
    QVERIFY(band()->isVisible());
    QCOMPARE(band()->budget().positions.size(), 3u);

    entry()->trigger();
    QVERIFY(band()->isHidden());
    QCOMPARE(image()->size(), canvas::kControlSize);
    f_.restart();
    QVERIFY(!entry()->isChecked());
    QVERIFY(band()->isHidden());
  }

  void followsTheStationAndTheZoom() {
    writeStation({u"BN-PN"_s, u"DO8"_s});
    f_.start();
    entry()->trigger();
    // Two more DO8 through the catalogue: the placement puts a PM in front of the third.
    for (int i = 0; i < 2; ++i) f_.window().document().addFromCatalogue(u"DO8 Digital output"_s);
    QCOMPARE(entriesOf(f_.window().sysInfo()),
             (QStringList{u"BN-PN"_s, u"DO8"_s, u"DO8"_s, u"PM"_s, u"DO8"_s}));
    const RailBudget& budget = band()->budget();
    QCOMPARE(budget.positions.size(), 5u);
    QCOMPARE(budget.positions[3].reason,
             u"PM: the I/O supply would have fallen to \u22122 A at DO8, position 4"_s.replace(
                 u'.', QLocale::system().decimalPoint()));

    // Each position has a child with its figures as tool tip and accessible name.
    auto* pm = band()->findChild<QWidget*>(u"RailPosition3"_s);
    QVERIFY(pm);
    QVERIFY(pm->toolTip().startsWith(budget.positions[3].reason + u'\n'));
    QVERIFY(pm->accessibleName().startsWith(u"Position 3, PM: system supply"_s));
    QCOMPARE(pm->geometry(), QRect(375 + 2 * 102, 0, 102, RailBand::kHeight));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(pm);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), pm->accessibleName());

    // At half size the band stays below the picture area, its columns half as wide.
    f_.window().document().MsliderChange(50);
    QCOMPARE(bandInWindow().top(), areaInWindow().bottom() + 1);
    // 579 and 681 pixels at full size, halved with halves to the even neighbour.
    QCOMPARE(pm->geometry(), QRect(290, 0, 340 - 290, RailBand::kHeight));
    QCOMPARE(image()->size(), canvas::kControlSize);
  }

  // However far the picture scrolls down, the band stays in view below the picture area; it
  // follows the picture's horizontal scroll, so each column stays under its module.
  void keptInViewWhileThePictureScrolls() {
    writeStation({u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DI8"_s, u"DO8"_s, u"DI8"_s, u"DO8"_s});
    f_.start();
    f_.window().resize(800, 500);
    entry()->trigger();
    QCoreApplication::processEvents();
    QVERIFY(area()->verticalScrollBar()->maximum() > 0);
    const QRect view = viewportInWindow();
    for (int y :
         {0, area()->verticalScrollBar()->maximum() / 2, area()->verticalScrollBar()->maximum()}) {
      area()->verticalScrollBar()->setValue(y);
      QCOMPARE(bandInWindow().top(), areaInWindow().bottom() + 1);
      QVERIFY(f_.window().rect().contains(bandInWindow().topLeft()));
      QVERIFY(bandInWindow().top() + RailBand::kHeight <= f_.window().height());
    }
    QScrollBar* across = area()->horizontalScrollBar();
    for (int x : {0, 300, 700}) {
      across->setValue(x);
      QCOMPARE(across->value(), x);
      // The band's column of position 1 stands under the picture's position 1.
      const QWidget* first = band()->findChild<QWidget*>(u"RailPosition1"_s);
      QCOMPARE(first->mapTo(&f_.window(), QPoint()).x(),
               image()->mapTo(&f_.window(), QPoint(375, 0)).x());
      QCOMPARE(band()->parentWidget()->mapTo(&f_.window(), QPoint()).x(), view.left());
    }
  }

  // A label on each row, left of the band, and the legend of its colours right of it.
  void rowLabelsAndLegend() {
    writeStation({u"BN-PN"_s, u"DI8"_s});
    f_.start();
    entry()->trigger();
    const QStringList labels = {u"System supply left"_s, u"I/O supply left"_s,
                                u"Process image bits"_s};
    const int rows[] = {RailBand::kSystemTop, RailBand::kIoTop, RailBand::kLinesTop};
    for (int i = 0; i < 3; ++i) {
      auto* label = f_.control<QLabel>(qPrintable(u"RailBandRowLabel%1"_s.arg(i)));
      QVERIFY(label && label->isVisible());
      QCOMPARE(label->text(), labels[i]);
      QCOMPARE(label->textFormat(), Qt::PlainText);
      const QRect at = inWindow(label);
      QCOMPARE(at.top(), bandInWindow().top() + rows[i]);
      QVERIFY(at.right() < viewportInWindow().left());
      QVERIFY(at.width() > 100);
    }
    auto* legend = f_.control<QWidget>("RailBandLegend");
    QVERIFY(legend && legend->isVisible());
    QVERIFY(inWindow(legend).left() > viewportInWindow().right());
    QVERIFY(inWindow(legend).width() > 150);
    QStringList texts;
    for (const RailBand::LegendEntry& e : RailBand::legend()) texts << e.text;
    QCOMPARE(texts.size(), 7);
    QCOMPARE(legend->accessibleDescription(), texts.join(u'\n'));
    // Its marks are drawn: the legend is not blank.
    const QImage shot = legend->grab().toImage();
    QVERIFY(shot.pixelColor(6 + 2, 2 + 4) != shot.pixelColor(shot.width() - 2, 2));

    entry()->trigger();
    QVERIFY(!f_.control<QWidget>("RailBandStrip")->isVisible());
  }

  void aPressOnTheBandIsNoClickOnThePicture() {
    writeStation({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    f_.start();
    entry()->trigger();
    int popups = 0;
    connect(&f_.window().editingTool(), &EditingTool::popupRequested, this, [&] { ++popups; });
    QTest::mouseClick(band(), Qt::LeftButton, {}, QPoint(400, 30));
    QTest::mouseClick(band()->findChild<QWidget*>(u"RailPosition1"_s), Qt::RightButton, {},
                      QPoint(5, 5));
    QCOMPARE(popups, 0);
    QTest::mouseClick(image(), Qt::LeftButton, {}, QPoint(400, 30));
    QCOMPARE(popups, 1);
  }
};

QTEST_MAIN(RailBandUiTest)
#include "railband_ui_test.moc"
