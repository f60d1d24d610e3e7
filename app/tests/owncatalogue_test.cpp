// The program on a catalogue of a firm's own, built by the catalogue tool: its tree, an add
// from it, its option lists in the options dialog, and the CSV bill of material with its prices.
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include "app/bomopt.h"
#include "app/tests/modaldialog.h"
#include "app/tests/windowfixture.h"
#include "bom/tests/csvreader.h"
#include "testsupport/cataloguerow.h"
#include "testsupport/encode.h"
#include "tools/catalogue/cataloguetool.h"
#include "tools/catalogue/folderwrite.h"

using namespace Qt::StringLiterals;

namespace {

datafile::CatalogueRow row(const QString& type, int mw, const QString& levnr, const QString& omsch,
                           const QString& prijs, QRgb colour) {
  datafile::CatalogueRow r = testsupport::catalogueRow(type, mw, levnr, omsch);
  r.velnr = u"KS-"_s + levnr;
  r.prijs = prijs;
  r.verbSys = u"0"_s;
  r.verbIO = u"0"_s;
  if (mw > 0) r.afb0 = testsupport::png(QSize(mw, 120), colour);
  return r;
}

// Two heads, three cards and the rows the program names itself; two accessories offered in the
// second and the fifth option list.
datafile::Contents wrenCatalogue() {
  datafile::Contents c;
  c.catalogue = {
      row(u"KX-ETH"_s, 375, u"63731"_s, u"Wren Ethernet head"_s, u"412.5"_s, 0xff207040),
      row(u"KX-FLD"_s, 375, u"63727"_s, u"Wren fieldbus head"_s, u"377"_s, 0xff205070),
      row(u"IN16"_s, 102, u"63907"_s, u"Sixteen inputs"_s, u"88.2"_s, 0xffc0a020),
      row(u"OUT16"_s, 102, u"64007"_s, u"Sixteen outputs"_s, u"91"_s, 0xffa03030),
      row(u"AN4"_s, 102, u"63888"_s, u"Four analogue inputs"_s, u"140.05"_s, 0xff6060c0),
      row(u"PM"_s, 102, u"63757"_s, u"Power feed"_s, u"40"_s, 0xff3030a0),
      row(u"PM2"_s, 102, u"63758"_s, u"Power feed 2"_s, u"45"_s, 0xff3060a0),
      row(u"WIS"_s, 102, u"0"_s, u"Rail"_s, u"0"_s, 0xffd0d0d0),
      row(u"63817"_s, 102, u"63817"_s, u"End plate"_s, u"3.75"_s, 0xff505050),
      row(u"PSU24"_s, 0, u"PS 24-5"_s, u"Power supply 24 V 5 A"_s, u"120"_s, 0),
      row(u"FLT1"_s, 0, u"FL 1"_s, u"Mains filter 1 A"_s, u"18.9"_s, 0),
  };
  c.catalogue[7].afb0 = testsupport::png(QSize(102, 850), 0xffd8d8d8);
  c.tree = cataloguelists::Tree{
      {u"Head stations"_s, {u"KX-ETH Ethernet head"_s, u"KX-FLD Fieldbus head"_s}},
      {u"Cards"_s, {u"IN16 sixteen inputs"_s, u"OUT16 sixteen outputs"_s, u"AN4 four analogue"_s}},
      {u"Feeds"_s, {u"PM power feed"_s}},
  };
  cataloguelists::OptionLists options;
  options[1] << u"PSU24 Power supply 24 V 5 A"_s;
  options[4] << u"FLT1 Mains filter 1 A"_s;
  c.options = options;
  return c;
}

// Runs the hand on the modal dialog as soon as it shows; it must close it.
void whenShown(QDialog* dialog, std::function<void()> hand) {
  QTimer::singleShot(0, dialog, [dialog, hand] {
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 2000));
    hand();
  });
}

}  // namespace

class OwnCatalogueTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;
  QTreeWidget* tree() { return f_.control<QTreeWidget>("Catalogus"); }
  QTreeWidgetItem* node(const QString& text) {
    const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  void doubleClick(QTreeWidgetItem* item) {
    QVERIFY(item);
    if (item->parent()) item->parent()->setExpanded(true);
    tree()->scrollToItem(item);
    const QPoint at = tree()->visualItemRect(item).center();
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, at);
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QVERIFY(f_.enter());
    const QString folder = f_.dir() + u"/wren"_s;
    cataloguetool::writeFolder(wrenCatalogue(), folder);
    QString errors;
    QTextStream err(&errors);
    QVERIFY(cataloguetool::build(folder, f_.dir() + u"/Tavrix.dat"_s, datafile::Contents(), err));
    QCOMPARE(errors, QString());
  }
  void cleanup() { f_.leave(); }

  void treeAddOptionsAndCsv() {
    TTavrix& w = f_.start();
    // The file's groups and nodes, collapsed at start.
    QCOMPARE(tree()->topLevelItemCount(), 3);
    const cataloguelists::Tree groups = *wrenCatalogue().tree;
    for (int g = 0; g < 3; ++g) {
      QTreeWidgetItem* group = tree()->topLevelItem(g);
      QCOMPARE(group->text(0), groups[static_cast<std::size_t>(g)].text);
      QVERIFY(!group->isExpanded());
      QStringList nodes;
      for (int n = 0; n < group->childCount(); ++n) nodes << group->child(n)->text(0);
      QCOMPARE(nodes, groups[static_cast<std::size_t>(g)].nodes);
    }

    // Adds from it: a module first asks for a head and opens the first group; then a head and
    // two cards, by double click and by "Add to system".
    doubleClick(node(u"IN16 sixteen inputs"_s));
    QCOMPARE(f_.ui.messages(), QStringList{u"Please add a bus node first !"_s});
    QVERIFY(tree()->topLevelItem(0)->isExpanded());
    doubleClick(node(u"KX-ETH Ethernet head"_s));
    doubleClick(node(u"IN16 sixteen inputs"_s));
    tree()->setCurrentItem(node(u"AN4 four analogue"_s));
    f_.action("Addtosystem1")->trigger();
    QCOMPARE(entriesOf(w.sysInfo()), (QStringList{u"KX-ETH"_s, u"IN16"_s, u"AN4"_s}));
    QCOMPARE(f_.ui.errors(), QStringList());

    // The options dialog shows the file's own lists; the supply is ticked. The hand only reads
    // and ticks, and always closes the dialog.
    TBomOpt options(f_.ui);
    std::vector<QStringList> shown;
    whenShown(&options, [&options, &shown] {
      for (const char* name :
           {"Optie_Tr", "Optie_Ps", "Optie_Prot", "Optie_Ne", "Optie_EMC", "Optie_EMC_B"}) {
        auto* list = options.findChild<QListWidget*>(QLatin1String(name));
        QStringList texts;
        for (int r = 0; list && r < list->count(); ++r) texts << list->item(r)->text();
        shown.push_back(texts);
        if (list && list->objectName() == u"Optie_Ps"_s && list->count() > 0)
          list->item(0)->setCheckState(Qt::Checked);
      }
      QTest::mouseClick(options.findChild<QPushButton*>(u"OKBtn"_s), Qt::LeftButton);
    });
    bom::Selection selection = w.document().bomSelection();
    QVERIFY(options.edit(selection));
    w.document().setBomSelection(selection);
    const cataloguelists::OptionLists lists = *wrenCatalogue().options;
    QCOMPARE(shown, std::vector<QStringList>(lists.begin(), lists.end()));
    QCOMPARE(w.document().bomSelection().tickedArticleIds(), QStringList{u"PSU24"_s});

    // The bill of material with the file's prices.
    bool optionsSeen = false;
    whenModal<TBomOpt>([](TBomOpt* d) { d->findChild<QPushButton*>(u"OKBtn"_s)->click(); },
                       &optionsSeen);
    f_.action("GenerateBOMinaCSVfile1")->trigger();
    QVERIFY(optionsSeen);
    QFile csv(f_.dir() + u"/Tavrix.csv"_s);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString point = QLocale::system().decimalPoint();
    const QList<QStringList> lines = csvtest::readCsv(csv.readAll());
    const QList<QStringList> expected = {
        {u"Pos"_s, u"Velta"_s, u"Supplier"_s, u"Type"_s, u"Discription"_s, u"Listprice"_s},
        {u"1"_s, u"KS-63731"_s, u"63731"_s, u"KX-ETH"_s, u"Wren Ethernet head"_s,
         u"\u20ac 412"_s + point + u"5"_s},
        {u"2"_s, u"KS-63907"_s, u"63907"_s, u"IN16"_s, u"Sixteen inputs"_s,
         u"\u20ac 88"_s + point + u"2"_s},
        {u"3"_s, u"KS-63888"_s, u"63888"_s, u"AN4"_s, u"Four analogue inputs"_s,
         u"\u20ac 140"_s + point + u"05"_s},
        {u"4"_s, u"KS-63817"_s, u"63817"_s, u"63817"_s, u"End plate"_s,
         u"\u20ac 3"_s + point + u"75"_s},
        {u" - "_s, u"KS-PS 24-5"_s, u"PS 24-5"_s, u"PSU24"_s, u"Power supply 24 V 5 A"_s,
         u"\u20ac 120"_s},
    };
    QCOMPARE(lines, expected);
  }
};

QTEST_MAIN(OwnCatalogueTest)
#include "owncatalogue_test.moc"
