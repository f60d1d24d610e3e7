// The controls on screen: the wiring window TWire, the picture control Image1 and the
// clipboard copy, run offscreen.
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/stationimage.h"
#include "app/twire.h"
#include "base/commanderror.h"
#include "calc/infopanel.h"
#include "document/reimage.h"
#include "picture/clipboard.h"
#include "picture/compose.h"
#include "picture/tests/block_catalogue.h"
#include "picture/wiring.h"
#include "picture/zoom.h"
#include "store/store.h"

using namespace picturetest;

// Renders one small station from a catalogue written to a temporary directory, then checks the
// widgets and the clipboard copy that present it. Qt Test runs initTestCase first, which opens the
// store, builds the station and fills the view; the test slots then share these members. The
// clipboard test zooms the shared view and sets it back to 100, so that the slots do not depend on
// one another's order.
class PictureUiTest : public QObject {
  Q_OBJECT

 private:
  // Declared before store, so it is destroyed after it: the directory outlives the store opened in
  // it.
  QTemporaryDir dir;
  Store store;
  SysInfo sysInfo;
  // The picture controls get a pointer to this view. They live in scroll areas local to a test, so
  // the view outlives them.
  StationView view;
  InfoPanel panel;

  // Runs check on the modal window as soon as one shows, then closes it; fails the test when
  // none appears.
  static void whenModal(std::function<void(QWidget*)> check, bool* seen) {
    // The timer only queues the check and returns. It fires once, inside the event loop that the
    // modal call starts, so whenModal has to come before that call and seen has to outlive it.
    QTimer::singleShot(0, qApp, [check, seen] {
      QWidget* modal = QApplication::activeModalWidget();
      *seen = modal != nullptr;
      if (!modal) return;
      check(modal);
      // Closing ends the modal loop; without it the call that showed the window would not return.
      modal->close();
    });
  }

 private Q_SLOTS:
  void initTestCase() {
    // Keeps the standard paths away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    const datafile::Contents contents = blockCatalogue();
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    QCOMPARE(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
    sysInfo = stationOf({"BN-PN", "DI8", "DO8"});
    // Comes last, as it needs the opened store and the finished station.
    ReImage(store, sysInfo, view, panel);
  }

  void wiringWindowLooksAsItShould() {
    TWire wire;
    QCOMPARE(wire.windowTitle(), QStringLiteral("Wiring diagram"));
    QCOMPARE(wire.size(), QSize(480, 420));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(wire.minimumSize(), QSize(480, 420));
    QCOMPARE(wire.maximumSize(), QSize(480, 420));
    const Qt::WindowFlags flags = wire.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(wire.bitmap().isNull());  // made at the first use
    QWidget* wimage = wire.findChild<QWidget*>(QStringLiteral("Wimage"));
    QCOMPARE(wimage, wire.Wimage());
  }

  void wiringWindowShowsTheDiagramModallyAndCentred() {
    TWire wire;
    QImage bitmap;
    drawWiringDiagram(store.catalogue(), sysInfo, 450, bitmap);
    bool seen = false;
    QRect frame;
    QImage shown;
    whenModal(
        [&](QWidget* modal) {
          // A failing comparison leaves only this lambda, so whenModal still closes the window.
          QCOMPARE(modal, &wire);
          frame = wire.frameGeometry();
          QCOMPARE(wire.Wimage()->geometry(), QRect(0, 0, 480, 420));
          shown = wire.Wimage()->grab().toImage();
        },
        &seen);
    // Blocks until the queued check has closed the window; frame and shown are filled by then.
    wire.showBitmap(bitmap);
    QVERIFY(seen);
    QCOMPARE(wire.bitmap().size(), QSize(480, 420));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centred before the window had its frame: off by the frame's few pixels at most.
    QVERIFY2((frame.center() - centre).manhattanLength() <= 8, "not centred");
    // What Wimage shows is its bitmap, one to one.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             wire.bitmap().convertToFormat(QImage::Format_RGB32));
    // A sample of the drawing itself, since two blank images would also compare equal.
    QVERIFY(near(shown.pixel(240, 20), kWireDi8, 3));
  }

  void pictureControlShowsThePictureUnscaled() {
    QScrollArea scroll;
    // The scroll area takes ownership in setWidget, so nothing deletes the control here.
    auto* image = new StationImage(&view);
    scroll.setWidget(image);
    scroll.resize(800, 600);
    scroll.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scroll));
    QCOMPARE(image->objectName(), QStringLiteral("Image1"));
    QCOMPARE(image->size(), QSize(6905, 855));
    QCOMPARE(scroll.findChild<StationImage*>(QStringLiteral("Image1")), image);
    // The picture is 686 by 850, so this also takes in 14 columns to its right and 5 rows below
    // it.
    const QImage shown = image->grab(QRect(0, 0, 700, 855)).toImage();
    // The last point lies in the picture's last column, 685.
    for (const QPoint p : {QPoint(10, 10), QPoint(380, 250), QPoint(420, 320), QPoint(685, 700)})
      QCOMPARE(shown.pixel(p), view.picture.pixel(p));
    // Right of and below the picture: the window colour.
    const QRgb window = image->palette().color(QPalette::Window).rgb();
    QCOMPARE(shown.pixel(690, 10), window);
    QCOMPARE(shown.pixel(10, 852), window);
  }

  void pictureControlReportsPressesAtPictureCoordinates() {
    QScrollArea scroll;
    auto* image = new StationImage(&view);
    scroll.setWidget(image);
    scroll.resize(800, 600);
    scroll.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scroll));
    // Scrolled by 1000, the press at 1500 lies 500 from the left edge of the visible part; the
    // signal must still say 1500.
    scroll.horizontalScrollBar()->setValue(1000);  // picture coordinates, not the view's
    QSignalSpy pressed(image, &StationImage::mousePressed);
    QSignalSpy doubled(image, &StationImage::doubleClicked);

    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(1500, 40));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(pressed.at(0).at(1).toInt(), 1500);
    QCOMPARE(pressed.at(0).at(2).toInt(), 40);
    QCOMPARE(doubled.count(), 0);

    pressed.clear();
    QTest::mouseDClick(image, Qt::LeftButton, {}, QPoint(1200, 77));
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(doubled.at(0).at(1).toInt(), 1200);
    QCOMPARE(doubled.at(0).at(2).toInt(), 77);
    // A double click starts with an ordinary press, so at least one is reported; the exact number
    // is left open.
    QVERIFY(pressed.count() >= 1);
    QCOMPARE(pressed.last().at(1).toInt(), 1200);
  }

  void clipboardHoldsWhatIsShown() {
    QCOMPARE(
        kImageCopiedMessage.toString(),
        QStringLiteral("A graphical representation of the system is copied to the clipboard."));
    // Text put there first shows that the copy replaces the old contents: the text must be gone
    // afterwards.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    copyPictureToClipboard(view);
    QImage held = QGuiApplication::clipboard()->image();
    QCOMPARE(held.size(), QSize(686, 850));
    // Both sides are converted to one format, so that the pixels decide and not how the clipboard
    // stores them.
    QCOMPARE(held.convertToFormat(QImage::Format_RGB32),
             view.picture.convertToFormat(QImage::Format_RGB32));
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

    // Zoomed: the zoomed view is what is copied.
    zoomPicture(store.catalogue(), view, 50);
    copyPictureToClipboard(view);
    held = QGuiApplication::clipboard()->image();
    QCOMPARE(held.convertToFormat(QImage::Format_RGB32),
             view.picture.convertToFormat(QImage::Format_RGB32));
    zoomPicture(store.catalogue(), view, 100);
  }
};

// The macro creates the QApplication before the test object. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PictureUiTest)
#include "picture_ui_test.moc"
