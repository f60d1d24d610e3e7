// The captions as a window manager shows them: the application object sets no display name,
// which the platform would append to every caption (" — Velta Tavrix configurator"), so the
// title bars read exactly what the windows set.
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "app/aboutbox.h"
#include "app/appsetup.h"

class CaptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication(*qApp);
  }

  void noDisplayNameIsSet() {
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Velta Tavrix configurator"));
    // Without a display name of its own, the display name follows the application name.
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("probe"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    QApplication::setApplicationName(name);
  }

  void dialogCaptions() {
    TAboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
  }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
