// The station picture from the keyboard and as a screen reader sees it, on the real windows
// under the offscreen platform. The station is "BN-PN", "DI8", "DO8", "AI4_U" (positions 0 to
// 3) of a catalogue whose modules draw no current, so the power module placement leaves it as
// it is.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/accesskeys.h"
#include "app/catalogustree.h"
#include "app/stationimage.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "document/weblinks.h"
#include "editing/editops.h"
#include "store/station.h"
#include "store/store.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kStation{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"AI4_U"_s};

QStringList storedStation(const QString& dir) {
  Store store;
  if (store.Open(dir, QStringLiteral("72908")) != Store::OpenResult::Opened) return {};
  SysInfo s;
  station::load(store, s);
  return entriesOf(s);
}

QString info(const char* levnr, const char* type, const char* description) {
  return weblinks::itemInformation(QLatin1String(levnr), QLatin1String(type),
                                   QLatin1String(description));
}

}  // namespace

class KeyboardUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  StationImage* image() { return f_.control<StationImage>("Image1"); }
  QLabel* topText() { return f_.control<QLabel>("TopText"); }
  QStringList station() { return entriesOf(f_.window().sysInfo()); }

  TTavrix& startOnTheStation(const QStringList& working = kStation) {
    testdata::write(f_.dir(), working);
    TTavrix& w = f_.start();
    f_.ui.clear();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the window did not become active");
    return w;
  }
  bool focusPicture() {
    image()->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([this] { return QApplication::focusWidget() == image(); }, 2000);
  }

  // The keys of a sequence, one word each: Left Right Home End Enter Space Delete Escape, Menu
  // (Shift+F10), MenuKey (the menu key), ItemMenu (Ctrl+Shift+F10), pick:NAME, the entry of
  // the open popup menu chosen by its object name, and Close, Escape in the open popup menu.
  bool type(const QString& sequence) {
    for (const QString& word : sequence.split(u' ', Qt::SkipEmptyParts)) {
      if (word == u"Close"_s) {  // Escape in the open popup menu
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu) return false;
        QTest::keyClick(menu, Qt::Key_Escape);
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000)) return false;
        continue;
      }
      if (word.startsWith(u"pick:"_s)) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return false;
        QAction* entry = menu->findChild<QAction*>(word.mid(5));
        if (!entry) return false;
        menu->close();
        entry->trigger();
        continue;
      }
      static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
          {u"Left"_s, {Qt::Key_Left, {}}},
          {u"Right"_s, {Qt::Key_Right, {}}},
          {u"Home"_s, {Qt::Key_Home, {}}},
          {u"End"_s, {Qt::Key_End, {}}},
          {u"Enter"_s, {Qt::Key_Return, {}}},
          {u"Space"_s, {Qt::Key_Space, {}}},
          {u"Delete"_s, {Qt::Key_Delete, {}}},
          {u"Escape"_s, {Qt::Key_Escape, {}}},
          {u"Menu"_s, {Qt::Key_F10, Qt::ShiftModifier}},
          {u"MenuKey"_s, {Qt::Key_Menu, {}}},
          {u"ItemMenu"_s, {Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier}},
      };
      const auto key = keys.find(word);
      if (key == keys.end()) return false;
      QWidget* target = QApplication::focusWidget();
      if (target != image()) return false;  // every key of a sequence goes to the picture
      QTest::keyClick(target, key->first, key->second);
    }
    return true;
  }

  QAccessibleInterface* accessiblePicture() {
    return QAccessible::queryAccessibleInterface(image());
  }
  QStringList accessibleNames() {
    QStringList names;
    QAccessibleInterface* list = accessiblePicture();
    for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
    return names;
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    f_.leave();
  }

  // Tab reaches the picture right after the picture area, which keeps its own place.
  void tabReachesThePicture() {
    startOnTheStation();
    auto* area = f_.control<QScrollArea>("ScrollBox1");
    area->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([area] { return QApplication::focusWidget() == area; }, 2000));
    QTest::keyClick(area, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(image()));
    QTest::keyClick(image(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f_.control("Splitter"));
    QTest::keyClick(f_.control("Splitter"), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(image()));
  }

  // Tab into the picture leaves the scroll where it was (the scroll area alone would centre
  // the whole picture); the focused position moved by keys stays in view.
  void theFocusedPositionInView() {
    startOnTheStation(QStringList{u"BN-PN"_s} + QStringList(40, u"DI8"_s));
    auto* area = f_.control<QScrollArea>("ScrollBox1");
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    across->setValue(0);
    down->setValue(0);
    area->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([area] { return QApplication::focusWidget() == area; }, 2000));
    QTest::keyClick(area, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(image()));
    QTest::qWait(50);
    QCOMPARE(across->value(), 0);
    QCOMPARE(down->value(), 0);
    const auto shown = [&](int position) {
      const QRect column = image()->columnOf(position);
      const QRect seen(QPoint(across->value(), down->value()), area->viewport()->size());
      return column.left() >= seen.left() && column.right() <= seen.right();
    };
    QVERIFY(type(u"End"_s));
    QVERIFY(QTest::qWaitFor([&] { return shown(40); }, 2000));
    QCOMPARE(down->value(), 0);
    QVERIFY(type(u"Home Right"_s));
    QVERIFY(QTest::qWaitFor([&] { return shown(1); }, 2000));
  }

  void keySequences_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("confirmations");
    QTest::addColumn<int>("focused");
    QTest::addColumn<bool>("pending");
    const QStringList none;
    const QStringList range{editing::rangeQuestion()};
    auto row = [&](const char* name, const char* keys, QStringList expected, int focused,
                   QStringList messages = {}, QStringList confirmations = {}, bool yes = true,
                   bool pending = false) {
      QTest::newRow(name) << QString::fromLatin1(keys) << yes << expected << messages
                          << confirmations << focused << pending;
    };
    row("focus starts at the bus node", "", kStation, 0);
    row("Left stops at the bus node, Right at the last module",
        "Left Right Right Right Right Right Left Left Left Left Left Right Right Right Right",
        kStation, 3);
    row("Home and End", "End Home End", kStation, 3);
    row("Enter shows the item information", "Right Enter", kStation, 1,
        {info("63907", "DI8", "Digital input module 8 x DC 24 V")});
    row("Space shows it on the bus node", "Space", kStation, 0,
        {info("63729", "BN-PN", "PROFINET bus node")});
    row("Delete removes the focused module", "Right Right Delete",
        {u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s}, 2);
    row("Delete of the last module moves the focus back", "End Delete",
        {u"BN-PN"_s, u"DI8"_s, u"DO8"_s}, 2);
    row("Delete on the bus node is refused", "Home Delete", kStation, 0,
        {editing::busNodeMessage()});
    row("exchange completes with Enter at the target", "Right Menu pick:MenuItem5 End Enter",
        {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}, 3);
    row("the menu key opens the same menu", "Right MenuKey pick:MenuItem5 End Enter",
        {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}, 3);
    row("Enter on the bus node leaves the exchange pending", "Right Menu pick:MenuItem5 Home Enter",
        kStation, 0, {}, {}, true, true);
    row("Escape cancels the exchange", "Right Menu pick:MenuItem5 Escape End Enter", kStation, 3,
        {info("63888", "AI4_U", "Analogue input module 4 x 0..10 V")});
    row("Escape after the editing menu closed unchosen", "Right Menu Close Escape", kStation, 1);
    row("no Delete while a mode is pending", "Right Menu pick:MenuItem5 Delete", kStation, 1, {},
        {}, true, true);
    row("cut and insert before", "End Menu pick:Insertmodulebefore1 Home Right Enter",
        {u"BN-PN"_s, u"AI4_U"_s, u"DI8"_s, u"DO8"_s}, 1);
    row("cut and insert after", "Right Menu pick:Cutmoduleandinsertafter1 End Enter",
        {u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI8"_s}, 3);
    row("copy and insert before",
        "Right Right Menu pick:Copymoduleandinsertmodulebefore1 "
        "Right Enter",
        {u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DO8"_s, u"AI4_U"_s}, 3);
    row("copy and insert after", "Right Menu pick:Copymoduleandinsertmoduleafter1 End Enter",
        kStation + QStringList{u"DI8"_s}, 3);
    row("a range removed after Yes", "Right Menu pick:Removearangefromthesystem1 End Enter",
        {u"BN-PN"_s}, 0, {}, range);
    row("a range answered No", "Right Menu pick:Removearangefromthesystem1 End Enter", kStation, 3,
        {}, range, false);
    row("Cancel of the editing menu", "Right Right Menu pick:Cancel3 Enter", kStation, 2,
        {info("64007", "DO8", "Digital output module 8 x DC 24 V")});
    row("the item menu's information", "End ItemMenu pick:Informationonitem1", kStation, 3,
        {info("63888", "AI4_U", "Analogue input module 4 x 0..10 V")});
  }
  void keySequences() {
    QFETCH(QString, keys);
    QFETCH(bool, yes);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, confirmations);
    QFETCH(int, focused);
    QFETCH(bool, pending);
    startOnTheStation();
    f_.ui.answer({yes});
    QVERIFY(focusPicture());
    QVERIFY2(type(keys), qPrintable(keys));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(station(), expected);
    QCOMPARE(storedStation(f_.dir()), expected);
    QCOMPARE(f_.ui.messages(), messages);
    QCOMPARE(f_.ui.confirmations(), confirmations);
    QVERIFY(f_.ui.errors().isEmpty());
    QCOMPARE(image()->focusedPosition(), focused);
    QCOMPARE(f_.window().editingTool().editMode() != editing::EditMode::None, pending);
    QCOMPARE(topText()->isVisible(), pending);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(image()));
  }

  // The context menu key marks the module as a left click at its place does: the same red
  // label, the same scissors on the same picture, and the editing menu opens at the position.
  void theMarkerAsWithTheMouse() {
    startOnTheStation();
    QVERIFY(focusPicture());
    QVERIFY(type(u"Right Right Menu"_s));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), u"PM3"_s);
    const QRect column = image()->columnOf(2);
    const QPoint columnOnScreen = image()->mapToGlobal(column.topLeft());
    QVERIFY2(
        menu->pos().x() >= columnOnScreen.x() &&
            menu->pos().x() <= columnOnScreen.x() + column.width(),
        qPrintable(u"menu at %1, column from %2"_s.arg(menu->pos().x()).arg(columnOnScreen.x())));
    QCOMPARE(topText()->text(), editing::leftButtonText());
    QVERIFY(topText()->isVisible());
    const QImage byKey = f_.window().view().picture.copy();
    menu->close();
    f_.window().editingTool().cancelEditMenu();
    QVERIFY(f_.window().view().picture != byKey);  // the redraw took the scissors away

    const QPoint click(EditingTool::xOfPosition(2), 300);
    QTest::mousePress(image(), Qt::LeftButton, {}, click);
    QTest::mouseRelease(image(), Qt::LeftButton, {}, click);
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(f_.window().view().picture, byKey);
    QApplication::activePopupWidget()->close();
    f_.window().editingTool().cancelEditMenu();

    // A click moves the focused position to the clicked one.
    const QPoint last(EditingTool::xOfPosition(3), 300);
    QTest::mousePress(image(), Qt::RightButton, {}, last);
    QTest::mouseRelease(image(), Qt::RightButton, {}, last);
    QApplication::activePopupWidget()->close();
    QCOMPARE(image()->focusedPosition(), 3);
  }

  // On the zoomed picture the menu key brings the picture to full size first, then marks.
  void theMenuKeyOnTheZoomedPicture() {
    startOnTheStation();
    f_.control<QSlider>("Mslider")->setValue(50);
    QCOMPARE(f_.window().document().zoomPercent(), 50);
    QVERIFY(focusPicture());
    QVERIFY(type(u"End Menu"_s));
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(f_.window().document().zoomPercent(), 100);
    QCOMPARE(f_.control<QSlider>("Mslider")->value(), 100);
    QVERIFY(type(u"pick:MenuItem3"_s));
    QCOMPARE(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
  }

  // Enter on a node of the catalogue adds it as a double click does.
  void enterInTheCatalogueAdds() {
    startOnTheStation();
    auto* tree = f_.control<CatalogusTree>("Catalogus");
    const auto found = tree->findItems(u"DO8 "_s, Qt::MatchStartsWith | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // A group node opens and closes with Enter, and adds nothing.
    QTreeWidgetItem* group = tree->topLevelItem(1);
    QVERIFY(group && group->childCount() > 0 && !group->isExpanded());
    tree->setFocus(Qt::TabFocusReason);
    tree->setCurrentItem(group);
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(group->isExpanded());
    QCOMPARE(station(), kStation);
    tree->setFocus(Qt::TabFocusReason);
    tree->setCurrentItem(found.first());
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(station(), kStation + QStringList{u"DO8"_s});
    QTest::keyClick(tree, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(station(), (kStation + QStringList{u"DO8"_s, u"DO8"_s}));
    QCOMPARE(storedStation(f_.dir()), (kStation + QStringList{u"DO8"_s, u"DO8"_s}));
  }

  // A letter in an open menu chooses the one entry that begins with it, or walks those that
  // do; an entry's own access key stays the menu's.
  void lettersChooseMenuEntries() {
    startOnTheStation();
    QVERIFY(focusPicture());
    QVERIFY(type(u"Right Menu"_s));
    auto* pm3 = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(pm3);
    QTest::keyClick(pm3, Qt::Key_C);
    QCOMPARE(pm3->activeAction(), pm3->findChild<QAction*>(u"Insertmodulebefore1"_s));
    QTest::keyClick(pm3, Qt::Key_C);
    QCOMPARE(pm3->activeAction(), pm3->findChild<QAction*>(u"Cutmoduleandinsertafter1"_s));
    QVERIFY(pm3->isVisible());
    QTest::keyClick(pm3, Qt::Key_E);  // "Exchange module with", the only one
    QVERIFY(QTest::qWaitFor([pm3] { return !pm3->isVisible(); }, 2000));
    QCOMPARE(f_.window().editingTool().editMode(), editing::EditMode::Exchange);
    QCOMPARE(topText()->text(), editing::modeText(editing::EditMode::Exchange));
    QVERIFY(type(u"End Enter"_s));
    QCOMPARE(station(), (QStringList{u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}));

    // "&Edit" keeps its own key; the View menu's "&Position numbers" too.
    auto* view = f_.control<QMenu>("View1");
    QVERIFY(!MenuAccessKeys::typeLetter(view, u'p'));
    QVERIFY(MenuAccessKeys::typeLetter(view, u'b'));  // "Budget along the rail"
    // Every entry of every menu of the window can be reached so.
    for (QMenu* menu : f_.window().findChildren<QMenu*>()) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator() || a->text().isEmpty()) continue;
        const bool own = a->text().contains(QRegularExpression(u"&[^&]"_s));
        bool first = false;
        for (const QChar c : a->text())
          if (c.isLetterOrNumber()) {
            first = true;
            break;
          }
        QVERIFY2(own || first, qPrintable(menu->objectName() + u": "_s + a->text()));
      }
    }
  }

  // One list item per position, named from the catalogue, focused and selected where the
  // keyboard is; after an add, a remove and an undo the items follow the station.
  void accessibleChildren() {
    startOnTheStation();
    QAccessibleInterface* list = accessiblePicture();
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), u"Station picture"_s);
    const QStringList names{
        u"Position 0: BN-PN, PROFINET bus node"_s,
        u"Position 1: DI8, Digital input module 8 x DC 24 V"_s,
        u"Position 2: DO8, Digital output module 8 x DC 24 V"_s,
        u"Position 3: AI4_U, Analogue input module 4 x 0..10 V"_s,
    };
    QCOMPARE(accessibleNames(), names);
    for (int i = 0; i < list->childCount(); ++i) {
      QAccessibleInterface* item = list->child(i);
      QCOMPARE(item->role(), QAccessible::ListItem);
      QCOMPARE(item->parent(), list);
      QCOMPARE(list->indexOfChild(item), i);
      QVERIFY(item->state().focusable);
      QCOMPARE(item->state().selected, i == 0);
      QVERIFY(!item->state().focused);  // the picture has no focus yet
      const QRect r = item->rect();
      QCOMPARE(list->childAt(r.center().x(), r.center().y()), item);
    }
    QVERIFY(!list->focusChild());

    QVERIFY(focusPicture());
    QVERIFY(type(u"Right Right"_s));
    QCOMPARE(list->focusChild(), list->child(2));
    QVERIFY(list->child(2)->state().focused);
    QVERIFY(list->child(2)->state().selected);
    QVERIFY(!list->child(1)->state().selected);

    // Added from the catalogue.
    f_.window().document().addFromCatalogue(u"DI8"_s);
    QCOMPARE(list->childCount(), 5);
    QCOMPARE(list->child(4)->text(QAccessible::Name),
             u"Position 4: DI8, Digital input module 8 x DC 24 V"_s);
    // Removed by Delete.
    QVERIFY(type(u"Delete"_s));
    QCOMPARE(accessibleNames(),
             (QStringList{names[0], names[1],
                          u"Position 2: AI4_U, Analogue input module 4 x "
                          u"0..10 V"_s,
                          u"Position 3: DI8, Digital input module 8 x DC 24 V"_s}));
    QAccessibleInterface* lastBefore = list->child(3);
    QVERIFY(lastBefore->isValid());
    // Undone twice: the station as it was.
    f_.window().document().undo();
    QCOMPARE(list->childCount(), 5);
    f_.window().document().undo();
    QCOMPARE(accessibleNames(), names);
    QVERIFY(f_.ui.errors().isEmpty());
  }

  // Every tool button that shows an icon alone has a name a screen reader reads.
  void iconButtonsHaveNames() {
    startOnTheStation();
    f_.control<QLineEdit>("CatalogueFilter")->setText(u"DI"_s);  // shows its clear button
    int checked = 0;
    for (QToolButton* button : f_.window().findChildren<QToolButton*>()) {
      if (button->icon().isNull() || button->toolButtonStyle() != Qt::ToolButtonIconOnly) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
      QVERIFY(a);
      QVERIFY2(
          !a->text(QAccessible::Name).trimmed().isEmpty(),
          qPrintable(button->objectName() + u" in "_s +
                     (button->parentWidget() ? button->parentWidget()->objectName() : QString())));
      ++checked;
    }
    QVERIFY(checked >= 10);
  }
};

QTEST_MAIN(KeyboardUiTest)
#include "keyboard_ui_test.moc"
