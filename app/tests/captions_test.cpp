// The captions as a window manager shows them: the application object sets no display name,
// which the platform would append to every caption (" — Velta Tavrix configurator"), so the
// title bars read exactly what the windows set. The windows' class and icon are the menu
// entry's, so a desktop puts the running window under its menu entry.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include "app/aboutbox.h"
#include "app/appsetup.h"
#include "picture/programicon.h"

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

  void classAndIconAreTheMenuEntrys() {
    QFile file(QStringLiteral(TAVRIX_DESKTOP_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
      if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
        entry.insert(line.left(eq), line.mid(eq + 1));
    // X11 takes the window class from the application name, Wayland the app id from the
    // desktop file name.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QApplication::applicationName());
    const QString id = QFileInfo(file.fileName()).completeBaseName();
    QCOMPARE(QGuiApplication::desktopFileName(), id);
    QCOMPARE(entry.value(QStringLiteral("Icon")), id);

    // Every window carries the program's icon at the theme's sizes, the installed drawing.
    TAboutBox about;
    const QIcon icon = about.windowIcon();
    for (const int size : {16, 32, 48, 256})
      QCOMPARE(icon.pixmap(QSize(size, size), 1.0)
                   .toImage()
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied),
               programicon::image(size));
  }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
