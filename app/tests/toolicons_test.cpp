// The drawn tool bar icons: painted for the device pixel ratio asked for, and visible on a dark
// palette as on a light one.
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "app/toolicons.h"

namespace {

const ToolIcon kAll[] = {ToolIcon::New,    ToolIcon::Open,        ToolIcon::Save,
                         ToolIcon::Print,  ToolIcon::ProjectName, ToolIcon::ListPrice,
                         ToolIcon::Wizard, ToolIcon::AddIO};

// The number of the icon's pixels that stand out from the window colour behind them.
int standingOut(const QIcon& icon, const QColor& window) {
  const QImage img =
      icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
  QImage over(img.size(), QImage::Format_ARGB32);
  over.fill(window);
  QPainter(&over).drawImage(0, 0, img);
  int standing = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (std::abs(QColor(over.pixel(x, y)).lightness() - window.lightness()) >= 40) ++standing;
  return standing;
}

}  // namespace

class ToolIconsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void drawnForTheDevicePixelRatio() {
    for (const ToolIcon which : kAll) {
      const QIcon icon = drawnToolIcon(which);
      for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QPixmap pm = icon.pixmap(QSize(16, 16), scale);
        QCOMPARE(pm.size(), QSize(qRound(16 * scale), qRound(16 * scale)));
        QCOMPARE(pm.devicePixelRatio(), scale);
        QVERIFY(!pm.toImage().isNull());
      }
      // A disabled icon is drawn at the same size too.
      QCOMPARE(icon.pixmap(QSize(16, 16), 2.0, QIcon::Disabled).size(), QSize(32, 32));
    }
  }

  // As much of every icon stands out from a dark window as from a light one.
  void visibleOnADarkPalette() {
    const QPalette saved = QGuiApplication::palette();
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::WindowText, Qt::black);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x33));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe8, 0xeb));
    for (const ToolIcon which : kAll) {
      QApplication::setPalette(light);
      const int onLight = standingOut(drawnToolIcon(which), light.color(QPalette::Window));
      QApplication::setPalette(dark);
      const int onDark = standingOut(drawnToolIcon(which), dark.color(QPalette::Window));
      QVERIFY2(onLight > 0 && onDark >= 0.8 * onLight,
               qPrintable(QStringLiteral("icon %1: %2 pixels stand out on light, %3 on dark")
                              .arg(int(which))
                              .arg(onLight)
                              .arg(onDark)));
    }
    QApplication::setPalette(saved);
  }
};

QTEST_MAIN(ToolIconsTest)
#include "toolicons_test.moc"
