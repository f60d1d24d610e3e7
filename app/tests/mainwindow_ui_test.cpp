// The main window as a new user meets it, offscreen: Tab walks every control group and comes
// round, the picture keeps showing the station after a shorter one, every command has a menu
// entry and every tool button a tool tip, the status bar says what was saved or written where,
// the position numbers over the picture on screen only, the window as it was left, the
// catalogue filter, and tool tips that show catalogue texts as text.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include "app/catalogustree.h"
#include "app/prjinfo.h"
#include "app/railband.h"
#include "app/stationimage.h"
#include "app/tests/modaldialog.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "app/windowstate.h"
#include "configs/backup.h"

using namespace Qt::StringLiterals;

namespace {

QStringList modules(const QString& type, int n) {
  QStringList list;
  for (int i = 0; i < n; ++i) list << type;
  return list;
}

}  // namespace

class MainWindowUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  void writeStation(const QStringList& working, datafile::Contents data = testdata::catalogue()) {
    data.working = {working};
    datafile::write(QDir(f_.dir()).filePath(u"Tavrix.dat"_s), data);
  }
  StationDocument& doc() { return f_.window().document(); }
  QScrollArea* area() { return f_.control<QScrollArea>("ScrollBox1"); }
  CatalogusTree* tree() { return f_.control<CatalogusTree>("Catalogus"); }
  QLineEdit* filter() { return f_.control<QLineEdit>("CatalogueFilter"); }
  QString status() { return f_.window().statusBar()->currentMessage(); }
  QTreeWidgetItem* group(const QString& text) {
    const auto found = tree()->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
  }

  // The focus moved on by a key from whatever holds it.
  QWidget* press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* from = QApplication::focusWidget();
    if (!from) return nullptr;
    QTest::keyClick(from, key, modifiers);
    return QApplication::focusWidget();
  }
  bool focusOn(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
  }
  // The control group of a focused widget: the tool bar, the info pages, the picture area or
  // the catalogue panel.
  QString groupOf(const QWidget* w) {
    for (const char* name : {"ToolBar1", "Panel1", "ScrollBox1", "Panel3"})
      for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->objectName() == QLatin1String(name)) return QLatin1String(name);
    return w ? w->objectName() : u"nothing"_s;
  }

  // The text the tool tip shows now, as a reader sees it.
  QString shownToolTip(QWidget* w) {
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &help);
    QLabel* tip = nullptr;
    (void)QTest::qWaitFor(
        [&] {
          for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == u"qtooltip_label"_s && top->isVisible())
              tip = qobject_cast<QLabel*>(top);
          return tip != nullptr;
        },
        2000);
    if (!tip) return u"(no tool tip)"_s;
    QString text = tip->text();
    const bool rich = tip->textFormat() == Qt::RichText ||
                      (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
      QTextDocument rendered;
      rendered.setHtml(text);
      text = rendered.toPlainText().replace(QChar::LineSeparator, u'\n');
    }
    QToolTip::hideText();
    return text;
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QFile::remove(AppSettings::filePath());
    QVERIFY(f_.enter());
  }
  void cleanup() {
    f_.leave();
    QFile::remove(AppSettings::filePath());
    QFile::remove(windowstate::filePath());
  }

  // Tab and Shift+Tab walk the tool bar, the info pages, the picture area and the catalogue
  // panel and come round again; the info table takes neither Tab nor Ctrl+Tab for its cells.
  void tabWalksEveryControlGroupAndComesRound() {
    writeStation({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    TTavrix& w = f_.start();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget* first = f_.control("ToolButton9");
    QVERIFY(focusOn(first));
    QStringList groups;
    QStringList names;
    QWidget* at = first;
    for (int i = 0; i < 40; ++i) {
      at = press(Qt::Key_Tab);
      QVERIFY(at);
      if (at == first) break;
      names << at->objectName();
      if (groups.isEmpty() || groups.last() != groupOf(at)) groups << groupOf(at);
    }
    QCOMPARE(at, first);
    QCOMPARE(groups, (QStringList{u"ToolBar1"_s, u"Panel1"_s, u"ScrollBox1"_s, u"Panel3"_s}));
    for (const char* name :
         {"Mslider", "INFlist", "ScrollBox1", "Splitter", "CatalogueFilter", "Catalogus"})
      QVERIFY2(names.contains(QLatin1String(name)), name);

    // Backwards the same way round.
    QStringList back;
    for (int i = 0; i < 40; ++i) {
      at = press(Qt::Key_Backtab, Qt::ShiftModifier);
      if (at == first) break;
      back.prepend(at->objectName());
    }
    QCOMPARE(back, names);

    // Ctrl+Tab and Ctrl+Shift+Tab leave the table too.
    QWidget* table = f_.control("INFlist");
    QVERIFY(focusOn(table));
    QCOMPARE(press(Qt::Key_Tab, Qt::ControlModifier), f_.control("ScrollBox1"));
    QVERIFY(focusOn(table));
    QVERIFY(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier) != table);
    QVERIFY(focusOn(table));
    QCOMPARE(press(Qt::Key_Tab), f_.control("ScrollBox1"));
  }

  // After a shorter station the picture keeps its horizontal scroll where that still shows the
  // station, else shows the station's end.
  void scrollShowsTheStationAfterAShorterOne_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("command");
    QTest::newRow("wizard, from the far end") << 99999 << u"wizard"_s;
    QTest::newRow("new, from the far end") << 99999 << u"new"_s;
    QTest::newRow("open, from the far end") << 99999 << u"open"_s;
    QTest::newRow("a range removed, scroll kept") << 300 << u"range"_s;
  }
  void scrollShowsTheStationAfterAShorterOne() {
    QFETCH(int, from);
    QFETCH(QString, command);
    datafile::Contents data = testdata::catalogue();
    data.slots[0].naam = u"Short"_s;
    data.slots[0].fields = {u"BN-PN"_s, u"DI8"_s, u"DO8"_s};
    writeStation(QStringList{u"BN-PN"_s} + modules(u"DI8"_s, 40), data);
    f_.start();
    QScrollBar* bar = area()->horizontalScrollBar();
    bar->setValue(std::min(from, doc().view().picture.width() - 100));
    const int before = bar->value();
    QVERIFY(before > 0);
    if (command == u"wizard"_s) {
      wizards::ChannelCounts counts;
      counts.DI_U = 8;
      doc().newFromWizard(wizards::Network::Profinet, counts);
    } else if (command == u"new"_s) {
      doc().newSystem();
    } else if (command == u"open"_s) {
      doc().openSlot(data.slots[0].id);
    } else {
      doc().removeRange(20, 40);
    }
    QVERIFY(f_.ui.errors().isEmpty());
    const int width = doc().view().picture.width();
    const int end = std::max(0, width - area()->viewport()->width());
    QVERIFY2(bar->value() < std::max(1, width),
             qPrintable(u"%1 of %2"_s.arg(bar->value()).arg(width)));
    QCOMPARE(bar->value(), std::min(before, end));
  }

  // The wizard, the bulk add, the project information and the list price have menu entries
  // with access keys beside their kin; every tool button has a tool tip.
  void everyCommandInAMenu() {
    writeStation({u"BN-PN"_s, u"DI8"_s});
    TTavrix& w = f_.start();
    const struct {
      const char* menu;
      const char* entry;
      QString text;
    } entries[] = {
        {"File1", "Wizard1", u"New system with the &wizard..."_s},
        {"File1", "AddMultipleIO1", u"Add multiple &I/O..."_s},
        {"Print", "ProjectInformation1", u"Project &information..."_s},
        {"Print", "ListPrice1", u"&List price"_s},
    };
    for (const auto& e : entries) {
      auto* menu = f_.control<QMenu>(e.menu);
      QAction* a = f_.action(e.entry);
      QVERIFY2(menu && a && menu->actions().contains(a), e.entry);
      QCOMPARE(a->text(), e.text);
    }
    // No access key twice in one menu.
    for (const char* name : {"File1", "Print", "View1"}) {
      QList<QChar> keys;
      for (const QAction* a : f_.control<QMenu>(name)->actions()) {
        const qsizetype amp = a->text().indexOf(u'&');
        if (amp < 0 || amp + 1 >= a->text().size()) continue;
        const QChar key = a->text().at(amp + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(a->text()));
        keys << key;
      }
    }
    for (auto* button : f_.control<QToolBar>("ToolBar1")->findChildren<QToolButton*>()) {
      if (button->objectName() == u"qt_toolbar_ext_button"_s) continue;  // the tool bar's own
      QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
    }
    f_.action("ListPrice1")->trigger();
    QCOMPARE(f_.ui.messages().size(), 1);
    QVERIFY(f_.ui.messages().first().startsWith(u"The price of the system"_s));
    bool seen = false;
    whenModal<TPrjInfo>([](TPrjInfo* d) { d->reject(); }, &seen);
    f_.action("ProjectInformation1")->trigger();
    QVERIFY(seen);
    (void)w;
  }

  // The status bar says what a Save into a slot, the CSV file and the order list wrote where.
  void statusBarSaysWhatWasWritten() {
    writeStation({u"BN-PN"_s, u"DI8"_s});
    f_.start();
    doc().saveIntoSlot(configs::saveInto(doc().slotNames(), 2, u"Hall B"_s));
    QCOMPARE(status(), u"Saved into slot 2 \"Hall B\""_s);
    doc().exportCsvAndShow();
    QCOMPARE(status(), u"Bill of material written to %1"_s.arg(
                           QDir::toNativeSeparators(QDir(f_.dir()).filePath(u"Tavrix.csv"_s))));
    const QString order = QDir(f_.dir()).filePath(u"order.xlsx"_s);
    doc().exportOrderList(order);
    QCOMPARE(status(), u"Order list written to %1"_s.arg(QDir::toNativeSeparators(order)));
    // Nothing written, nothing said: a station without a bus node.
    f_.window().statusBar()->clearMessage();
    doc().newSystem();
    doc().exportOrderList(order);
    QVERIFY(status().isEmpty());
  }

  // View > "Position numbers": off at first and remembered; drawn over the picture on screen,
  // never into the picture itself nor its clipboard copy.
  void positionNumbersOnScreenOnly() {
    writeStation({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    f_.start();
    QAction* entry = f_.action("PositionNumbers1");
    QVERIFY(entry && entry->isCheckable() && !entry->isChecked());
    QVERIFY(f_.control<QMenu>("View1")->actions().contains(entry));
    QCOMPARE(entry->text(), u"&Position numbers"_s);
    auto* image = f_.control<StationImage>("Image1");
    const QImage picture = doc().view().picture.copy();
    const QRect shown = picture.rect();
    auto onScreen = [&] { return image->grab(shown).toImage().convertToFormat(picture.format()); };
    QCOMPARE(onScreen(), picture);

    entry->trigger();
    QVERIFY(image->positionNumbersShown());
    const QImage numbered = onScreen();
    QVERIFY(numbered != picture);
    // The numbers stand at the top of each position's column: 0 over the bus node, 1 and 2
    // over the modules.
    for (const int x : {375 / 2, 375 + 51, 375 + 102 + 51}) {
      bool differs = false;
      for (int y = 0; y < 30 && !differs; ++y)
        differs = numbered.pixel(x, y) != picture.pixel(x, y);
      QVERIFY2(differs, qPrintable(QString::number(x)));
    }
    // Below the labels the picture is as drawn.
    QCOMPARE(numbered.copy(0, 40, shown.width(), shown.height() - 40),
             picture.copy(0, 40, shown.width(), shown.height() - 40));
    // The document's picture and its clipboard copy are without them.
    QCOMPARE(doc().view().picture, picture);
    doc().copyPicture();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(picture.format()), picture);
    // Nor the picture of the command line, the setting on or not.
    QTemporaryDir cliDir;
    const QString data = cliDir.filePath(u"Tavrix.dat"_s);
    datafile::write(data, testdata::catalogue());  // a file of its own: the window's is open
    QProcess cli;
    const QString png = cliDir.filePath(u"p.png"_s);
    cli.start(QStringLiteral(TAVRIX_CLI), {u"picture"_s, u"--png"_s, png, u"--station"_s,
                                           u"BN-PN,DI8,DO8"_s, u"--data"_s, data});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QImage(png).convertToFormat(picture.format()), picture);

    f_.restart();
    QVERIFY(f_.action("PositionNumbers1")->isChecked());
    QVERIFY(f_.control<StationImage>("Image1")->positionNumbersShown());
    f_.action("PositionNumbers1")->trigger();
    f_.restart();
    QVERIFY(!f_.action("PositionNumbers1")->isChecked());
  }

  // The window comes back as it was left: place, size, catalogue width, open groups and zoom.
  void theWindowAsItWasLeft() {
    writeStation({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    // The program's own settings, which it only reads, stay as the user wrote them.
    const QByteArray own = "FirmInfoSite = https://www.example.com/a,b\n";
    QVERIFY(QDir().mkpath(QFileInfo(AppSettings::filePath()).path()));
    QFile settings(AppSettings::filePath());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(own);
    settings.close();
    TTavrix& w = f_.start();
    // A first start: the window as the program sets it up.
    QCOMPARE(w.size().width(), 984);
    QVERIFY(!group(u"Digital Inputs"_s)->isExpanded());
    w.setGeometry(QRect(120, 90, 900, 640));
    f_.control<QSlider>("Splitter")->setValue(320);
    group(u"Digital Inputs"_s)->setExpanded(true);
    group(u"Analog Output"_s)->setExpanded(true);
    f_.control<QSlider>("Mslider")->setValue(50);
    QCOMPARE(doc().zoomPercent(), 50);

    TTavrix& again = f_.restart();
    QTRY_COMPARE(again.geometry(), QRect(120, 90, 900, 640));
    QCOMPARE(f_.control<QSlider>("Splitter")->value(), 320);
    QCOMPARE(f_.control<QWidget>("Panel3")->width(), 320);
    QTRY_COMPARE(f_.control<QSlider>("Mslider")->value(), 50);
    QCOMPARE(doc().zoomPercent(), 50);
    QVERIFY(group(u"Digital Inputs"_s)->isExpanded());
    QVERIFY(group(u"Analog Output"_s)->isExpanded());
    QVERIFY(!group(u"Digital Outputs"_s)->isExpanded());

    // A window left off the screen comes back on it, its title bar in reach.
    again.setGeometry(QRect(5000, 4000, 900, 640));
    TTavrix& onScreen = f_.restart();
    const QRect available = onScreen.screen()->availableGeometry();
    QTRY_VERIFY(available.contains(onScreen.frameGeometry()));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), own);
  }

  // The filter narrows the tree to the nodes whose type or text holds what is typed, their
  // groups kept and opened; Escape shows the whole tree again as it was; what is added from
  // the filtered tree is the node chosen there.
  void theCatalogueFilter() {
    writeStation({u"BN-PN"_s});
    f_.start();
    QVERIFY(filter() && filter()->isVisible());
    QVERIFY(filter()->geometry().bottom() < tree()->geometry().top());
    group(u"Analog Output"_s)->setExpanded(true);
    QTreeWidgetItem* di8 =
        tree()->findItems(u"DI8 "_s, Qt::MatchStartsWith | Qt::MatchRecursive)[0];
    tree()->setCurrentItem(di8);
    QCOMPARE(tree()->selectedText(), di8->text(0));
    QStringList openBefore;
    for (int g = 0; g < tree()->topLevelItemCount(); ++g)
      if (tree()->topLevelItem(g)->isExpanded()) openBefore << tree()->topLevelItem(g)->text(0);
    QVERIFY(openBefore.contains(u"Analog Output"_s));

    QTest::keyClicks(filter(), u"do8"_s);
    QCOMPARE(tree()->filter(), u"do8"_s);
    int shownNodes = 0;
    for (int g = 0; g < tree()->topLevelItemCount(); ++g) {
      QTreeWidgetItem* top = tree()->topLevelItem(g);
      const bool holds = top->text(0) == u"Digital Outputs"_s;
      QCOMPARE(top->isHidden(), !holds);
      QCOMPARE(top->isExpanded(), holds);
      for (int n = 0; n < top->childCount(); ++n) {
        QTreeWidgetItem* node = top->child(n);
        QCOMPARE(!node->isHidden(), node->text(0).contains(u"DO8"_s, Qt::CaseInsensitive));
        shownNodes += node->isHidden() ? 0 : 1;
      }
    }
    QVERIFY(shownNodes >= 2);  // "DO8 Tavrix DO8", "DO8_NPN Tavrix DO8 NPN"
    // The node selected before is hidden, so no longer selected: Add adds nothing.
    QCOMPARE(tree()->selectedText(), QString());
    f_.action("Addtosystem1")->trigger();
    QCOMPARE(entriesOf(f_.window().sysInfo()), QStringList{u"BN-PN"_s});

    // A node of the filtered tree added by a double click, as from the full tree.
    QTreeWidgetItem* do8 =
        tree()->findItems(u"DO8 "_s, Qt::MatchStartsWith | Qt::MatchRecursive)[0];
    tree()->scrollToItem(do8);
    const QPoint at = tree()->visualItemRect(do8).center();
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(entriesOf(f_.window().sysInfo()), (QStringList{u"BN-PN"_s, u"DO8"_s}));

    // By the type, whatever the case; by a word of the text.
    filter()->setText(u"ai4_U"_s);
    QVERIFY(!group(u"Analog Inputs"_s)->isHidden());
    QVERIFY(group(u"Digital Outputs"_s)->isHidden());
    filter()->setText(u"nothing has this"_s);
    for (int g = 0; g < tree()->topLevelItemCount(); ++g)
      QVERIFY(tree()->topLevelItem(g)->isHidden());

    // Escape clears it: every group shown again, open as before the filter.
    filter()->setFocus();
    QTest::keyClick(filter(), Qt::Key_Escape);
    QVERIFY(filter()->text().isEmpty());
    for (int g = 0; g < tree()->topLevelItemCount(); ++g) {
      QTreeWidgetItem* top = tree()->topLevelItem(g);
      QVERIFY(!top->isHidden());
      QCOMPARE(top->isExpanded(), openBefore.contains(top->text(0)));
      for (int n = 0; n < top->childCount(); ++n) QVERIFY(!top->child(n)->isHidden());
    }
  }

  // A catalogue type that looks like markup shows as typed in the band's tool tip and in the
  // Undo and Redo buttons' tool tips.
  void toolTipsArePlainText() {
    const QString hostile = u"<h1>x</h1>"_s;
    datafile::Contents data = testdata::catalogue();
    data.catalogue.push_back(testdata::row(hostile, 102, u"63908"_s, u"<b>bold</b> module"_s));
    writeStation({u"BN-PN"_s}, data);
    f_.start();
    doc().addFromCatalogue(hostile + u" <b>bold</b> module"_s);
    QCOMPARE(entriesOf(f_.window().sysInfo()), (QStringList{u"BN-PN"_s, hostile}));
    f_.action("BudgetAlongTheRail1")->trigger();

    auto* undo = f_.control<QToolButton>("UndoButton");
    QVERIFY(undo->toolTip().contains(hostile));
    QCOMPARE(shownToolTip(undo), undo->toolTip());
    auto* position = f_.control<RailBand>("RailBand")->findChild<QWidget*>(u"RailPosition1"_s);
    QVERIFY(position->toolTip().contains(hostile));
    QCOMPARE(shownToolTip(position), position->toolTip());
    doc().undo();
    auto* redo = f_.control<QToolButton>("RedoButton");
    QVERIFY(redo->toolTip().contains(hostile));
    QCOMPARE(shownToolTip(redo), redo->toolTip());
    // A plain tool tip is shown as Qt shows it.
    auto* print = f_.control<QToolButton>("ToolButton4");
    QCOMPARE(shownToolTip(print), u"Print the B.O.M."_s);
  }
};

QTEST_MAIN(MainWindowUiTest)
#include "mainwindow_ui_test.moc"
