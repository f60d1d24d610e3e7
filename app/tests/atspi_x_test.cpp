// The station picture as a screen reader reads it through AT-SPI: the real window on an X
// server, a reader (atspi_tree.py, on pyatspi) in a process of its own asking over the
// accessibility bus, while the window goes on answering. Run by atspi_run.sh, which starts the
// X server, the window manager and the buses; without them the test is skipped. With
// TAVRIX_ATSPI_DUMP set, the whole tree of the window over a station of ten modules is written
// to that file, for a person to read.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "app/stationimage.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"

using namespace Qt::StringLiterals;

namespace {

// The bus node and ten modules.
const QStringList kStation{u"BN-PN"_s, u"DI8"_s,      u"DI8"_s,     u"DO8"_s, u"DO8"_s,  u"AI4_U"_s,
                           u"DI2"_s,   u"DI4_PARA"_s, u"DI4_NPN"_s, u"DO8"_s, u"AI4_U"_s};

struct Item {
  QString role;
  QString name;
  QString states;
};

}  // namespace

class AtspiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  StationImage* image() { return f_.control<StationImage>("Image1"); }

  // What the reader prints, asked while the window's events go on.
  QString read(const QString& what) {
    QProcess reader;
    reader.setProgram(qEnvironmentVariable("TAVRIX_ATSPI_PYTHON", u"python3"_s));
    reader.setArguments({QStringLiteral(TAVRIX_ATSPI_TREE),
                         QString::number(QCoreApplication::applicationPid()), what});
    QElapsedTimer clock;
    clock.start();
    reader.start();
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 25000)) {
      reader.kill();
      reader.waitForFinished();
      qWarning("the reader did not finish");
      return {};
    }
    if (qEnvironmentVariableIsSet("TAVRIX_ATSPI_TIMES"))
      qInfo("reader %s: %lld ms", qPrintable(what), clock.elapsed());
    const QString errors = QString::fromUtf8(reader.readAllStandardError());
    if (reader.exitCode() != 0) qWarning("reader: %s", qPrintable(errors));
    return QString::fromUtf8(reader.readAllStandardOutput());
  }
  QList<Item> items() {
    QList<Item> found;
    for (const QString& line : read(u"picture"_s).split(u'\n', Qt::SkipEmptyParts)) {
      const QStringList cells = line.split(u'\t');
      found << Item{cells.value(0), cells.value(1), cells.value(2)};
    }
    return found;
  }
  QStringList names(const QList<Item>& list) {
    QStringList n;
    for (const Item& i : list) n << i.name;
    return n;
  }

 private Q_SLOTS:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    if (QGuiApplication::platformName() != u"xcb"_s) QSKIP("not on an X server (atspi_run.sh)");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no session bus");
  }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void theItemsAfterAnAddARemoveAndAnUndo() {
    testdata::write(f_.dir(), kStation);
    TTavrix& w = f_.start();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    image()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(image(), Qt::Key_Right);
    QTest::keyClick(image(), Qt::Key_Right);

    QList<Item> seen = items();
    QCOMPARE(seen.size(), 11);
    QCOMPARE(seen[0].role, u"list item"_s);
    QCOMPARE(seen[0].name, u"Position 0: BN-PN, PROFINET bus node"_s);
    QCOMPARE(seen[2].name, u"Position 2: DI8, Digital input module 8 x DC 24 V"_s);
    QCOMPARE(seen[10].name, u"Position 10: AI4_U, Analogue input module 4 x 0..10 V"_s);
    QVERIFY2(seen[2].states.contains(u"focused"_s), qPrintable(seen[2].states));
    QVERIFY(seen[2].states.contains(u"selected"_s));
    QVERIFY(!seen[1].states.contains(u"focused"_s));
    QVERIFY(!seen[1].states.contains(u"selected"_s));
    const QStringList before = names(seen);

    if (const QString path = qEnvironmentVariable("TAVRIX_ATSPI_DUMP"); !path.isEmpty()) {
      f_.action("BudgetAlongTheRail1")->setChecked(true);
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
      out.write(read(u"tree"_s).toUtf8());
    }

    // Added from the catalogue tree with Enter.
    f_.window().document().addFromCatalogue(u"DO8 "_s);
    seen = items();
    QCOMPARE(seen.size(), 12);
    QCOMPARE(seen[11].name, u"Position 11: DO8, Digital output module 8 x DC 24 V"_s);
    // The focused one removed with Delete.
    QTest::keyClick(image(), Qt::Key_Delete);
    seen = items();
    QCOMPARE(seen.size(), 11);
    QCOMPARE(seen[2].name, u"Position 2: DO8, Digital output module 8 x DC 24 V"_s);
    QCOMPARE(seen[10].name, u"Position 10: DO8, Digital output module 8 x DC 24 V"_s);
    // Both undone.
    QTest::keyClick(image(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(items().size(), 12);
    QTest::keyClick(image(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(names(items()), before);
    QVERIFY(f_.ui.errors().isEmpty());
  }
};

QTEST_MAIN(AtspiTest)
#include "atspi_x_test.moc"
