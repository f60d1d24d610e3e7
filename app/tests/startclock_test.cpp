// The start clock on the real windows, started as the program starts them (the data file
// opened and the station drawn beside them): the disclaimer box answered with Yes once it has
// been painted, the station drawn and painted, then the time since the process started written
// and the main window closed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>
#include <optional>

#include "app/appwindows.h"
#include "app/qtuserinterface.h"
#include "app/startclock.h"
#include "app/tavrixmain.h"
#include "app/tests/testcatalogue.h"
#include "base/execclock.h"
#include "document/startpreparation.h"
#include "document/stationdocument.h"
#include "store/settings.h"
#include "store/workdir.h"

class StartClockTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void answersTheDisclaimerAndReportsAfterTheStationIsPainted() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testdata::write(dir.path(),
                    {QStringLiteral("BN-PN"), QStringLiteral("DI8"), QStringLiteral("DO8")});
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString report = dir.filePath(QStringLiteral("start.ms"));
    qputenv(startclock::kVariable, report.toLocal8Bit());
    // The process started, as its starter says, two seconds ago.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 startNs = qint64{now.tv_sec} * 1000000000 + now.tv_nsec - 2000000000;
    qputenv(execclock::kVariable, QByteArray::number(startNs));
    startclock::installFromEnvironment(*qApp);

    // A box the clock would leave unanswered is closed after a while, failing the test.
    bool boxLeft = false;
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(10000);
    connect(&guard, &QTimer::timeout, this, [&boxLeft] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        boxLeft = true;
        modal->close();
      }
    });
    // As the program starts: the data file opened and the station drawn beside the windows.
    Project project(currentWorkDir());
    StartPreparation preparation(project.workDir(), project.settings().databasePassword);
    project.setPreparation(&preparation);
    QtUserInterface ui;
    StationDocument document(project, ui);
    AppWindows windows(document, ui);  // the main window's creation asks the disclaimer
    QVERIFY(!boxLeft);
    TTavrix& main = windows.main();
    QVERIFY(main.disclaimerAccepted());

    // Whether the report was there when the drawn station was first painted.
    bool drawn = false;
    std::optional<bool> reportAtFirstPaint;
    connect(&main.document(), &StationDocument::infoPanelChanged, this, [&] { drawn = true; });
    auto* image = main.findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(image);
    PaintWatch watch([&] {
      if (drawn && !reportAtFirstPaint) reportAtFirstPaint = QFile::exists(report);
    });
    image->installEventFilter(&watch);

    main.show();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report) && !main.isVisible(), 10000);
    QCOMPARE(reportAtFirstPaint, std::optional<bool>(false));
    QCOMPARE(main.document().sysInfo().count(), 3);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool number = false;
    const double ms = file.readAll().trimmed().toDouble(&number);
    QVERIFY(number);
    QVERIFY2(ms >= 2000 && ms < 2000 + 60000, QByteArray::number(ms));

    qunsetenv(startclock::kVariable);
    qunsetenv(execclock::kVariable);
    QDir::setCurrent(saved);
  }

 private:
  class PaintWatch : public QObject {
   public:
    explicit PaintWatch(std::function<void()> painted) : painted_(std::move(painted)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted_();
      return QObject::eventFilter(watched, event);
    }

   private:
    std::function<void()> painted_;
  };
};

QTEST_MAIN(StartClockTest)
#include "startclock_test.moc"
