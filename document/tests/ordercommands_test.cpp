// Report > "Export order list..." and two configurations compared, on the sample catalogue.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

#include "base/commanderror.h"
#include "bom/tests/orderreader.h"
#include "document/tests/document_fixture.h"

namespace {

using namespace Qt::StringLiterals;

// Exports order lists and compares configurations on sample stations, then checks the files read
// back and the messages, errors and opened paths recorded by the test's user interface. Each test
// starts a station first, as the document works on that. The comparison tests also fill saved
// slots and compare them by number, with std::nullopt for the working configuration. A file that
// cannot be opened reads as empty here, so a test that relies on equal contents must also know
// that the file held something.
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using OrderCommands = DocumentTest;

TEST_F(OrderCommands, TheFileWrittenThenOpened) {
  startSample({u"BN-PN"_s, u"DI8"_s, u"DI8"_s, u"DO8"_s});
  const QString path = dir.filePath(u"my order.csv"_s);
  EXPECT_EQ(doc->proposedOrderFile(), dir.filePath(u"Tavrix-order.xlsx"_s));
  EXPECT_TRUE(doc->orderListPossible());
  doc->exportOrderList(path);
  EXPECT_EQ(ui.opened(), QStringList{path});
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  const QByteArray bytes = contentsOf(path);
  // The CSV starts with the UTF-8 byte order mark.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const QString csv = QString::fromUtf8(bytes);
  // A row starts with its quantity and article number, so two DI8 entries become one row with
  // quantity 2.
  EXPECT_TRUE(csv.contains(u"\r\n2;VT-10210;"_s)) << csv.toStdString();  // the two DI8
  // The bill of material of one line per entry is not written.
  EXPECT_FALSE(QFile::exists(csvPath()));
}

TEST_F(OrderCommands, ANameWithoutExtensionIsAWorkbook) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  doc->exportOrderList(dir.filePath(u"order"_s));
  EXPECT_TRUE(contentsOf(dir.filePath(u"order.xlsx"_s)).startsWith("PK"));
  EXPECT_EQ(ui.opened(), QStringList{dir.filePath(u"order.xlsx"_s)});
}

TEST_F(OrderCommands, TheWorkbookSaysTheProjectInformationAndTheDay) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  doc->setProjectInfo({u"Hall B"_s, u"Acme Packaging"_s, u"J. Doe"_s});
  const QString path = dir.filePath(u"order.xlsx"_s);
  // The day is read before and after the export, and either is accepted below, so a run across
  // midnight still passes.
  const QDate before = QDate::currentDate();
  doc->exportOrderList(path);
  const QDate after = QDate::currentDate();
  const ordertest::ReadBack back = ordertest::readBack(path, true);
  ASSERT_TRUE(back.failure.isEmpty()) << back.failure.toStdString();
  // The four heading rows are indexed below, so a shorter table has to end the test here.
  ASSERT_GE(back.cells.size(), 4u);
  EXPECT_EQ(back.cells[0].mid(0, 2), (QStringList{u"Project"_s, u"Hall B"_s}));
  EXPECT_EQ(back.cells[1].mid(0, 2), (QStringList{u"Customer"_s, u"Acme Packaging"_s}));
  EXPECT_EQ(back.cells[2].mid(0, 2), (QStringList{u"Author"_s, u"J. Doe"_s}));
  EXPECT_EQ(back.cells[3][0], u"Date"_s);
  EXPECT_TRUE(back.cells[3][1] == before.toString(Qt::ISODate) ||
              back.cells[3][1] == after.toString(Qt::ISODate))
      << back.cells[3][1].toStdString();
}

TEST_F(OrderCommands, NothingIsWrittenWhenTheListCannotBeMade) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  editOptions([](bom::Selection& s) { s.specials[0].quantity = u"x"_s; });
  const QString refusal =
      u"Special row 1: the quantity \"x\" is not a whole number of 0 or more."_s;
  EXPECT_FALSE(doc->orderListPossible());
  EXPECT_EQ(ui.messages(), QStringList{refusal});
  doc->exportOrderList(dir.filePath(u"order.csv"_s));
  // The question whether a list is possible and the export itself each report the refusal, hence
  // the same message twice.
  EXPECT_EQ(ui.messages(), (QStringList{refusal, refusal}));
  EXPECT_TRUE(ui.opened().isEmpty());
  // The data file and, while the program runs, its lock: nothing written.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            (QStringList{u"Tavrix.dat"_s, u"Tavrix.dat.lock"_s}));
}

TEST_F(OrderCommands, AFileThatCannotBeWrittenIsSaidAndTheEarlierOneKept) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  const QString path = dir.filePath(u"kept.csv"_s);
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier");
  }
  // Only the file loses its write permission. The folder stays writable, so the refusal cannot
  // come from the folder.
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  doc->exportOrderList(path);
  doc->exportOrderList(dir.filePath(u"no such folder/order.xlsx"_s));
  ASSERT_EQ(ui.errors().size(), 2);
  EXPECT_TRUE(ui.errors()[0].startsWith(u"Cannot create file"_s));
  EXPECT_TRUE(ui.errors()[1].startsWith(u"Cannot create file"_s));
  // A refused export must leave the earlier bytes in place, neither emptied nor partly replaced.
  EXPECT_EQ(contentsOf(path), QByteArray("earlier"));
  EXPECT_TRUE(ui.opened().isEmpty());
}

// The data file in use and its lock are nobody's output, under whatever name the dialog hands
// over (after its replace question): a message, and both as they were.
TEST_F(OrderCommands, NeverOverTheDataFileInUseOrItsLock) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  const QString data = dir.filePath(u"Tavrix.dat"_s);
  const QString lock = dir.filePath(u"Tavrix.dat.lock"_s);
  // The link and the path through "sub" reach the data file under other names, so comparing path
  // texts alone would not catch them. The folder "sub" has to exist for "sub/.." to resolve.
  ASSERT_TRUE(QFile::link(data, dir.filePath(u"link.xlsx"_s)));
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
  const QByteArray dataBytes = contentsOf(data);
  const QByteArray lockBytes = contentsOf(lock);
  // An unreadable lock would read as empty, and the comparison in the loop would then pass with
  // nothing compared.
  ASSERT_FALSE(lockBytes.isEmpty());
  const QString targets[] = {data, lock, dir.filePath(u"link.xlsx"_s),
                             dir.filePath(u"sub/../Tavrix.dat"_s)};
  int refused = 0;
  for (const QString& target : targets) {
    SCOPED_TRACE(target.toStdString());
    doc->exportOrderList(target);
    // Each target must add exactly one error; the count also makes sure that last() below is this
    // target's error and not an earlier one.
    ASSERT_EQ(ui.errors().size(), ++refused);
    EXPECT_TRUE(ui.errors().last().startsWith(u"Cannot create file"_s));
    EXPECT_TRUE(ui.errors().last().contains(u"in use"_s)) << ui.errors().last().toStdString();
    EXPECT_EQ(contentsOf(data), dataBytes);
    EXPECT_EQ(contentsOf(lock), lockBytes);
  }
  EXPECT_TRUE(ui.opened().isEmpty());
  // The document goes on with its file: a later export and the store at the close succeed.
  doc->exportOrderList(dir.filePath(u"order.csv"_s));
  // Still the four refusals: the ordinary export after them added no error.
  EXPECT_EQ(ui.errors().size(), refused);
}

// Catalogue texts that begin like a formula or hold control characters are text cells of the
// order list as a spreadsheet reads it (Python's csv here); numbers stay numbers. Tavrix.csv
// keeps the bytes its format defines.
TEST_F(OrderCommands, TextCellsNeverStartAFormula) {
  datafile::Contents c = sample::contents();
  for (datafile::CatalogueRow& row : c.catalogue) {
    if (row.type == u"DI8"_s) {
      row.omsch = u"=HYPERLINK(\"http://example.invalid\";\"x\")"_s;
      row.velnr = u"@SUM(A1)"_s;
    }
    if (row.type == u"DO8"_s) {
      // Besides the leading minus, this text holds three control characters between two spaces.
      // Each becomes a space, which gives the five spaces expected after "A0" below.
      row.omsch = u"-cmd|' /C calc'!A0 \a\x1b\r end"_s;
      row.velnr = u"+VT"_s;
    }
  }
  c.working = {QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}};
  startWith(c);
  const QString path = dir.filePath(u"order.csv"_s);
  doc->exportOrderList(path);
  ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  QProcess python;
  // The reader decodes with utf-8-sig, which drops the byte order mark, and joins the cells with
  // "|", so the checks see the cell values without CSV quoting. Without python3 the wait below
  // returns false and the test fails.
  python.start(u"python3"_s,
               {u"-c"_s,
                u"import csv,sys\n"
                "for r in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''),"
                " delimiter=';'):\n"
                "  print('|'.join(r))"_s,
                path});
  ASSERT_TRUE(python.waitForFinished(30000));
  const QStringList rows = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
  ASSERT_GE(rows.size(), 4) << rows.join(u'\n').toStdString();
  // value(0) gives an empty string when no row matches, so a missing row fails the checks below
  // instead of being indexed out of range.
  const QString di8 = rows.filter(u"HYPERLINK"_s).value(0);
  const QString do8 = rows.filter(u"calc"_s).value(0);
  // A leading apostrophe is what turns the formula start into text; the quantity before it stays a
  // bare number.
  EXPECT_TRUE(di8.startsWith(u"1|'@SUM(A1)|"_s)) << di8.toStdString();
  EXPECT_TRUE(di8.contains(u"|'=HYPERLINK(\"http://example.invalid\";\"x\")|"_s))
      << di8.toStdString();
  EXPECT_TRUE(do8.startsWith(u"1|'+VT|"_s)) << do8.toStdString();
  EXPECT_TRUE(do8.contains(u"|'-cmd|' /C calc'!A0     end|"_s)) << do8.toStdString();
  EXPECT_TRUE(di8.endsWith(u"|58.90|58.90"_s)) << di8.toStdString();  // numbers as numbers

  // The bill of material's own format: the description as the catalogue holds it.
  ASSERT_TRUE(doc->exportCsv(csvPath()));
  const QByteArray bom = contentsOf(csvPath());
  // The field opens with its quote and then "=" at once: no apostrophe is added in this format.
  EXPECT_TRUE(bom.contains(";\"=HYPERLINK(")) << bom.toStdString();
  EXPECT_TRUE(bom.contains("\r\n2;@SUM(A1);")) << bom.toStdString();
}

// Slot 1 holds a station; slot 2 stays empty; slot 3 the same station as slot 1.
class CompareFlow : public DocumentTest {
 protected:
  // The slots array counts from 0 and compareConfigurations from 1, so slots[0] is slot 1 and
  // slots[2] is slot 3. The empty field between the two DI8 of slot 3 is the only difference
  // between them.
  void startWithSlots(const QStringList& current) {
    startSample(current, [](datafile::Contents& c) {
      c.slots[0].fields = {u"BN-PN"_s, u"DI8"_s, u"DI8"_s, u"DO8"_s, u"PM"_s};
      c.slots[2].fields = {u"BN-PN"_s, u"DI8"_s, u""_s, u"DI8"_s, u"DO8"_s, u"PM"_s};
    });
  }
  // The result points into the comparison passed in, so that object must outlive it; a temporary
  // would leave it dangling. It is null when no article has the type.
  static const bom::OrderChange* article(const bom::OrderComparison& c, const char* type) {
    for (const bom::OrderChange& a : c.articles)
      if (a.article.type == QLatin1String(type)) return &a;
    return nullptr;
  }
};

TEST_F(CompareFlow, AddedRemovedAndUnchangedArticles) {
  startWithSlots({u"BN-MB"_s, u"DI8"_s, u"DO8"_s, u"DO8"_s, u"DO8"_s});
  // The first argument gives the "before" counts and the second the "after" counts.
  const bom::OrderComparison c = doc->compareConfigurations(1, std::nullopt);
  struct Expect {
    const char* type;
    qint64 before, after;
  };
  // 63817 is named in neither station; the order list adds it once on each side, so it is listed
  // with equal counts.
  for (const Expect& e : {Expect{"BN-PN", 1, 0}, Expect{"DI8", 2, 1}, Expect{"DO8", 1, 3},
                          Expect{"PM", 1, 0}, Expect{"63817", 1, 1}, Expect{"BN-MB", 0, 1}}) {
    SCOPED_TRACE(e.type);
    const bom::OrderChange* a = article(c, e.type);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->before, e.before);
    EXPECT_EQ(a->after, e.after);
  }
  EXPECT_EQ(c.articles.size(), 6u);
  EXPECT_FALSE(c.identical());
  // -389 - 58.90 + 2 x 72.40 - 38.50 + 299 (the Modbus bus node)
  EXPECT_EQ(c.priceChange(), *Amount::parse(u"-42.6"_s));
  // The difference drops articles with equal counts, so six compared articles leave five rows,
  // with negative quantities for what was removed.
  const bom::OrderList d = c.difference();
  EXPECT_EQ(d.rows.size(), 5u);  // the end plate is unchanged
  EXPECT_EQ(d.total(), c.priceChange());
  // The station and the working configuration are as they were.
  EXPECT_EQ(doc->sysInfo().count(), 5);
  EXPECT_EQ(doc->store().workingField(u"BN"_s), u"BN-MB"_s);
}

TEST_F(CompareFlow, EmptySlotsAndIdenticalStations) {
  startWithSlots({u"BN-PN"_s, u"DI8"_s, u"DI8"_s, u"DO8"_s, u"PM"_s});
  EXPECT_TRUE(doc->compareConfigurations(1, std::nullopt).identical());
  EXPECT_TRUE(doc->compareConfigurations(1, 3).identical());  // an empty position passed over
  EXPECT_TRUE(doc->compareConfigurations(2, 4).identical());  // two empty slots
  EXPECT_TRUE(doc->compareConfigurations(2, 4).articles.empty());

  const bom::OrderComparison fromEmpty = doc->compareConfigurations(2, 1);
  // Four types from slot 1, with the two DI8 counted as one article, plus the added 63817.
  ASSERT_EQ(fromEmpty.articles.size(), 5u);
  for (const bom::OrderChange& a : fromEmpty.articles) EXPECT_EQ(a.before, 0);
  const bom::OrderComparison toEmpty = doc->compareConfigurations(std::nullopt, 2);
  for (const bom::OrderChange& a : toEmpty.articles) EXPECT_EQ(a.after, 0);
  // The working configuration equals slot 1 here, so going to an empty slot must cost exactly the
  // opposite of coming from one.
  EXPECT_EQ(toEmpty.priceChange(), Amount() - fromEmpty.priceChange());

  // A slot number out of range throws; it is not taken for an empty slot.
  EXPECT_THROW(doc->compareConfigurations(11, std::nullopt), CommandError);
}

TEST_F(CompareFlow, TheDifferenceExportedAsAnOrderList) {
  startWithSlots({u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DO8"_s, u"PM"_s});
  const QString path = dir.filePath(u"difference.csv"_s);
  const bom::OrderComparison difference = doc->compareConfigurations(1, std::nullopt);
  EXPECT_TRUE(doc->differencePossible(difference));
  doc->exportOrderDifference(difference, path);
  EXPECT_EQ(ui.opened(), QStringList{path});
  const QStringList lines = QString::fromUtf8(contentsOf(path)).split(u"\r\n"_s);
  ASSERT_EQ(lines.size(), 5) << lines.join(u'|').toStdString();  // header, 2 rows, total, ""
  EXPECT_TRUE(lines[1].startsWith(u"-1;VT-10210;"_s)) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith(u"1;"_s)) << lines[2].toStdString();
  // One DI8 less and one DO8 more: 72.40 - 58.90 = 13.50.
  EXPECT_TRUE(lines[3].endsWith(u";Total;;13.50"_s)) << lines[3].toStdString();

  const QString none = dir.filePath(u"none.csv"_s);
  // A slot against itself leaves no rows, so the export gives a message and creates no file.
  doc->exportOrderDifference(doc->compareConfigurations(1, 1), none);
  EXPECT_EQ(ui.messages(), QStringList{u"The two configurations hold the same articles."_s});
  EXPECT_FALSE(QFile::exists(none));
}

}  // namespace

int main(int argc, char** argv) {
  // The locale is set before the application object exists, because Qt takes it from the
  // environment; the texts and numbers expected above then do not depend on the machine's
  // settings.
  setenv("LC_ALL", "en_US.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  // Test mode sends QStandardPaths to separate test locations, away from the user's own settings
  // and data.
  QStandardPaths::setTestModeEnabled(true);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
