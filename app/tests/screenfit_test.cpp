// Every window within the screen's available area, on a small screen (1366 x 768 pixels) at the
// scale factor the test is run with (QT_SCALE_FACTOR 1, 1.5 and 2): the main window shrinks its
// picture area first, keeping its side panels, and every dialog fits, title bar on the screen.
#include <QDialog>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "app/aboutbox.h"
#include "app/bomopt.h"
#include "app/openbckup.h"
#include "app/prjinfo.h"
#include "app/savebckup.h"
#include "app/tcompare.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "app/toaddnew.h"
#include "app/twire.h"
#include "app/wiznew.h"

using namespace Qt::StringLiterals;

class ScreenFitTest : public QObject {
  Q_OBJECT

  WindowFixture f_;

  static QRect available(const QWidget& w) { return w.screen()->availableGeometry(); }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QFile::remove(AppSettings::filePath());
    QVERIFY(f_.enter());
    testdata::write(f_.dir(), {u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
  }
  void cleanup() {
    f_.leave();
    QFile::remove(AppSettings::filePath());
  }

  void theMainWindowFits() {
    TTavrix& w = f_.start();
    const QRect room = available(w);
    qInfo("scale %s: available %dx%d, window %dx%d", qgetenv("QT_SCALE_FACTOR").constData(),
          room.width(), room.height(), w.width(), w.height());
    QTRY_VERIFY2(room.contains(w.frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(w.frameGeometry().x())
                                .arg(w.frameGeometry().y())
                                .arg(w.frameGeometry().width())
                                .arg(w.frameGeometry().height())));
    // Where the screen has room for the window's first size, it keeps it; else the picture
    // area gives way and the side panels stay as wide as ever.
    const int menu = w.menuBar()->sizeHint().height();
    if (room.width() >= 984 && room.height() >= 714 + menu) {
      QCOMPARE(w.size(), QSize(984, 714 + menu));
    } else {
      QVERIFY(w.width() < 984 || w.height() < 714 + menu);
      QCOMPARE(f_.control("Panel1")->width(), 230);
      QCOMPARE(f_.control("Panel3")->width(), 230);
      QVERIFY(f_.control("ScrollBox1")->width() < 984 - 2 * 230);
    }
  }

  void everyDialogFits() {
    f_.start();
    AppWindows& windows = f_.windows();
    QList<QWidget*> dialogs = {&windows.aboutBox(),  &windows.bomOpt(),   &windows.wizNew(),
                               &windows.prjInfo(),   &windows.wire(),     &windows.openBckUp(),
                               &windows.saveBckUp(), &windows.toAddNew(), &windows.compare()};
    for (QWidget* d : dialogs) {
      d->show();
      QTRY_VERIFY2(available(*d).contains(d->frameGeometry()), qPrintable(d->objectName()));
      d->hide();
    }
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screenfit_test.moc"
