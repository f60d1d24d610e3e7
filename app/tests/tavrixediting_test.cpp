// Editing the station by clicks on its picture, and the item menu, the help menu, the logo and
// the about box, on the real windows under the offscreen platform. The station is "BN-PN",
// "DI8", "DO8", "AI4_U" of a catalogue whose modules draw no current, so the power module
// placement leaves it as it is: the bus node spans x 0 to 374, DI8 376 to 476, DO8 477 to 578,
// AI4_U 579 to 680, and the free place right of it 681 to 782.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "editing/editops.h"
#include "picture/clipboard.h"
#include "store/settings.h"

using namespace Qt::StringLiterals;

namespace {
const QStringList kStation{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"AI4_U"_s};
}  // namespace

class TavrixEditingTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  TTavrix& startOnTheStation() {
    testdata::write(f_.dir(), kStation);
    TTavrix& w = f_.start();
    f_.ui.clear();
    return w;
  }

  QLabel* topText() { return f_.control<QLabel>("TopText"); }

  // A press and release of a button on the picture at x (y in the middle of the modules).
  void press(Qt::MouseButton button, int x) {
    QWidget* image1 = f_.control("Image1");
    QTest::mousePress(image1, button, {}, QPoint(x, 300));
    QTest::mouseRelease(image1, button, {}, QPoint(x, 300));
  }

  // The popup menu is open; its item is chosen, which closes the menu first.
  bool choose(const char* menuName, const char* item) {
    auto* menu = f_.control<QMenu>(menuName);
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return false;
    QAction* action = menu->findChild<QAction*>(QLatin1String(item));
    if (!action || !action->isEnabled()) return false;
    menu->close();
    action->trigger();
    return true;
  }

  bool popupOpen() const { return QApplication::activePopupWidget() != nullptr; }

  QStringList station() { return entriesOf(f_.window().sysInfo()); }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    f_.leave();
  }

  void modes_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("rightClickCompletes");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    auto row = [&](const char* name, const char* item, int from, int to, QStringList expected,
                   bool right = false, bool yes = true, QStringList messages = {}) {
      QTest::newRow(name) << QString::fromLatin1(item) << from << to << right << yes << expected
                          << messages;
    };
    row("cut AI4_U, insert before DI8", "Insertmodulebefore1", 600, 400,
        {u"BN-PN"_s, u"AI4_U"_s, u"DI8"_s, u"DO8"_s});
    row("cut DI8, insert after AI4_U", "Cutmoduleandinsertafter1", 400, 600,
        {u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI8"_s});
    row("cut DI8, insert before itself", "Insertmodulebefore1", 400, 450, kStation);
    row("cut DI8, insert after itself", "Cutmoduleandinsertafter1", 400, 450,
        {u"BN-PN"_s, u"DO8"_s, u"DI8"_s, u"AI4_U"_s});
    row("copy DO8, insert before the free place", "Copymoduleandinsertmodulebefore1", 500, 700,
        kStation + QStringList{u"DO8"_s});
    row("copy DO8, insert after AI4_U", "Copymoduleandinsertmoduleafter1", 500, 600,
        kStation + QStringList{u"DO8"_s});
    row("exchange DI8 with AI4_U", "MenuItem5", 400, 600,
        {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s});
    row("a right click completes", "MenuItem5", 400, 600,
        {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}, true);
    row("range AI4_U to DI8", "Removearangefromthesystem1", 600, 400, {u"BN-PN"_s});
    row("range DI8 to AI4_U", "Removearangefromthesystem1", 400, 600, {u"BN-PN"_s});
    row("range from the bus node's right edge", "Removearangefromthesystem1", 350, 600,
        {u"BN-PN"_s});
    row("range answered No", "Removearangefromthesystem1", 400, 600, kStation, false, false);
    row("range of one module", "Removearangefromthesystem1", 400, 450, kStation, false, true,
        {editing::singleModuleRangeMessage()});
  }
  void modes() {
    QFETCH(QString, item);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, rightClickCompletes);
    QFETCH(bool, yes);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);
    TTavrix& w = startOnTheStation();
    f_.ui.answer({yes});

    press(Qt::LeftButton, from);
    QVERIFY(topText()->isVisible());
    QCOMPARE(topText()->text(), editing::leftButtonText());
    QVERIFY(choose("PM3", item.toLatin1().constData()));
    QVERIFY(topText()->isVisible());
    QVERIFY(topText()->text().startsWith(u"  "_s));
    QVERIFY(topText()->text() != editing::leftButtonText());
    QCOMPARE(station(), kStation);

    press(rightClickCompletes ? Qt::RightButton : Qt::LeftButton, to);
    QVERIFY(!popupOpen());
    QCOMPARE(station(), expected);
    QVERIFY(!topText()->isVisible());
    QCOMPARE(f_.ui.messages(), messages);
    QCOMPARE(f_.ui.confirmations(), item == u"Removearangefromthesystem1"_s
                                        ? QStringList{editing::rangeQuestion()}
                                        : QStringList());
    QVERIFY(f_.ui.errors().isEmpty());

    // The mode has ended: the next left click opens the editing menu again.
    press(Qt::LeftButton, 400);
    QVERIFY(choose("PM3", "Cancel3"));
    QCOMPARE(station(), expected);
    QCOMPARE(entriesOf(w.sysInfo()), expected);
  }

  void removeOneModule() {
    startOnTheStation();
    press(Qt::LeftButton, 500);
    QVERIFY(choose("PM3", "MenuItem3"));
    QCOMPARE(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s}));
    QVERIFY(!topText()->isVisible());
    // Right of the last module nothing stands to be removed.
    press(Qt::LeftButton, 750);
    QVERIFY(choose("PM3", "MenuItem3"));
    QCOMPARE(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s}));
    QVERIFY(f_.ui.entries().empty());
  }

  void theBusNodeIsRefused() {
    startOnTheStation();
    const struct {
      const char* item;
      int x;
      QString message;
    } cases[] = {
        {"MenuItem3", 200, editing::busNodeMessage()},
        {"MenuItem5", 375, editing::busNodeMessage()},
        {"Insertmodulebefore1", 100, editing::busNodeMessage()},
        {"Copymoduleandinsertmoduleafter1", 300, editing::busNodeMessage()},
        {"Removearangefromthesystem1", 343, editing::couplerMessage()},
    };
    for (const auto& c : cases) {
      f_.ui.clear();
      press(Qt::LeftButton, c.x);
      QVERIFY2(choose("PM3", c.item), c.item);
      QCOMPARE(f_.ui.messages(), QStringList{c.message});
      QCOMPARE(topText()->text(), editing::leftButtonText());  // no mode started
      QCOMPARE(station(), kStation);
    }
    QVERIFY(editing::busNodeMessage().contains(u'\n'));
  }

  // A pending mode survives clicks left of its limit and clicks on the zoomed picture.
  void aPendingModeWaits() {
    startOnTheStation();
    press(Qt::LeftButton, 400);
    QVERIFY(choose("PM3", "MenuItem5"));
    const QString pending = topText()->text();
    QCOMPARE(pending, editing::modeText(editing::EditMode::Exchange));

    press(Qt::LeftButton, 375);
    QVERIFY(!popupOpen());
    QCOMPARE(topText()->text(), pending);
    QVERIFY(topText()->isVisible());

    auto* mslider = f_.control<QSlider>("Mslider");
    mslider->setValue(50);
    press(Qt::LeftButton, 600);
    QCOMPARE(mslider->value(), 100);
    QVERIFY(!popupOpen());
    QCOMPARE(topText()->text(), pending);
    QCOMPARE(station(), kStation);

    press(Qt::LeftButton, 600);
    QCOMPARE(station(), (QStringList{u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}));
    QVERIFY(f_.ui.entries().empty());
  }

  // The scissors marker lies on the picture until the next redraw, which "Cancel" runs.
  void markerAndCancel() {
    TTavrix& w = startOnTheStation();
    const QImage drawn = w.view().picture;
    press(Qt::LeftButton, 450);
    QVERIFY(w.view().picture != drawn);
    QVERIFY(choose("PM3", "Cancel3"));
    QVERIFY(!topText()->isVisible());
    QCOMPARE(w.view().picture, drawn);

    // "Cancel" of the item menu hides the label and leaves a pending mode pending.
    press(Qt::LeftButton, 450);
    QVERIFY(choose("PM3", "MenuItem5"));
    f_.action("Cancel2")->trigger();
    QVERIFY(!topText()->isVisible());
    press(Qt::LeftButton, 600);
    QCOMPARE(station(), (QStringList{u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}));
  }

  void itemInformation() {
    startOnTheStation();
    press(Qt::RightButton, 200);
    QVERIFY(!topText()->isVisible());
    QVERIFY(choose("PM1", "Informationonitem1"));
    QCOMPARE(f_.ui.messages(), QStringList{u"63729 / BN-PN\r\nPROFINET bus node"_s});

    // Right of the last module: nothing to tell, and no technical documents either.
    f_.ui.clear();
    press(Qt::RightButton, 750);
    QVERIFY(choose("PM1", "Informationonitem1"));
    QVERIFY(f_.ui.entries().empty());
    press(Qt::RightButton, 750);
    QVERIFY(choose("PM1", "WebTechnicaldocs1"));
    QCOMPARE(f_.ui.errors().size(), 1);
    QVERIFY(f_.ui.opened().isEmpty());
  }

  void technicalDocumentsAddress() {
    startOnTheStation();
    press(Qt::RightButton, 400);
    QVERIFY(choose("PM1", "WebTechnicaldocs1"));
    QCOMPARE(f_.ui.opened(),
             QStringList{AppSettings::load().makerShopSite +
                         u"/mediandoweb/index.php?sLanguage=English&BEGIN=1&AKTIV=1&pageturning=10"
                         "&queryp=63907&x=13&y=9"_s});
  }

  void helpWebLinksAndLogo() {
    startOnTheStation();
    const AppSettings s = AppSettings::load();
    for (const char* item :
         {"Specifications1", "GotoVeltawebsite1", "GotoVeltaForum1", "GotoKestwebsite1"})
      f_.action(item)->trigger();
    QWidget* logo = f_.control("Image3");
    QTest::mouseClick(logo, Qt::LeftButton, {}, logo->rect().center());
    QCOMPARE(
        f_.ui.opened(),
        (QStringList{u"help.html"_s, s.firmInfoSite + u"/industrie"_s, s.firmShopSite, s.makerSite,
                     s.firmInfoSite + u"/index.php/industrie/remote-io/200-industrie/remote-io/"
                                      "399-kest-tavrix"_s}));
    // Whether the desktop opened them is the user interface's to say: none of the document's.
    QVERIFY(f_.ui.messages().isEmpty());
    QVERIFY(f_.ui.errors().isEmpty());
  }

  void copyToClipboardAndAbout() {
    TTavrix& w = startOnTheStation();
    press(Qt::RightButton, 400);
    QVERIFY(choose("PM1", "Copyimagetoclipboard1"));
    QCOMPARE(f_.ui.messages(), QStringList{kImageCopiedMessage.toString()});
    QCOMPARE(QGuiApplication::clipboard()->image().size(), w.view().picture.size());

    QString shown;
    QTimer::singleShot(0, this, [&shown] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        shown = box->objectName();
        box->close();
      }
    });
    f_.action("HelpAboutItem")->trigger();
    QCOMPARE(shown, u"AboutBox"_s);
    QCOMPARE(station(), kStation);
  }
};

QTEST_MAIN(TavrixEditingTest)
#include "tavrixediting_test.moc"
