// The sample folder built, exported and built again: the same rows and pictures, byte for byte.
#include <QDirIterator>
#include <QRegularExpression>
#include <map>

#include "data/sample.h"
#include "store/memtable.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "tools/catalogue/tests/toolfixture.h"

using namespace Qt::StringLiterals;

namespace {

// Every table of the file, its columns and every value, as text for a readable difference.
QStringList tablesOf(const QString& path,
                     std::vector<const char*> tables = {schema::kCatalogueTable,
                                                        schema::kWorkingTable, schema::kSlotTable,
                                                        schema::kTreeTable, schema::kOptionTable}) {
  SqliteDb db;
  db.open(path, u"72908"_s);
  QStringList out;
  for (const char* table : tables) {
    MemTable t;
    t.load(db, table);
    out << QLatin1String(table) + u": "_s + t.columns().join(u',');
    for (int r = 0; r < t.rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < t.columns().size(); ++c) {
        const QVariant& v = t.value(r, c);
        cells << (v.typeId() == QMetaType::QByteArray
                      ? u"bytes:"_s + QString::fromLatin1(v.toByteArray().toHex())
                      : QString::fromLatin1(v.typeName()) + u':' + v.toString());
      }
      out << cells.join(u'|');
    }
  }
  return out;
}

// The files of a folder, by their path inside it, with their bytes.
std::map<QString, QByteArray> filesOf(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString p = it.next();
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    files[QDir(folder).relativeFilePath(p)] = f.readAll();
  }
  return files;
}

}  // namespace

TEST_F(ToolTest, SampleFolderRoundTrip) {
  const QString sample = QStringLiteral(TAVRIX_SAMPLE_FOLDER);
  const QString first = path(u"first.dat"_s), back = path(u"back"_s),
                second = path(u"second.dat"_s);
  ASSERT_EQ(tool({u"build"_s, sample, first}), 0) << err.toStdString();
  EXPECT_TRUE(err.isEmpty()) << err.toStdString();  // the sample holds no warning either
  ASSERT_EQ(tool({u"export"_s, first, back}), 0) << err.toStdString();
  ASSERT_EQ(tool({u"build"_s, back, second}), 0) << err.toStdString();

  const QStringList a = tablesOf(first);
  EXPECT_EQ(a, tablesOf(second));
  // The folder came back as it was: every text file and every picture byte for byte.
  const auto original = filesOf(sample);
  for (const char* name :
       {"catalogue.tsv", "tree.tsv", "options.tsv", "busnodes.tsv", "pictures/BN-PN.png"})
    EXPECT_EQ(original.count(QLatin1String(name)), 1u) << name;
  EXPECT_EQ(filesOf(back), original);

  // The folder holds the sample catalogue the tests' data files are made from, with the fixed
  // tree and option lists in tables of their own.
  const QString direct = path(u"direct.dat"_s);
  datafile::Contents contents = sample::contents();
  datafile::write(direct, contents);
  const std::vector<const char*> stations = {schema::kCatalogueTable, schema::kWorkingTable,
                                             schema::kSlotTable};
  EXPECT_EQ(tablesOf(first, stations), tablesOf(direct, stations));
  EXPECT_TRUE(a.contains(u"qlonglong:1|QString:Bus Nodes|QString:BN-DP Tavrix Profibus-Slave"_s));
}

// Exporting into a folder that holds files already is refused, and nothing there is touched.
TEST_F(ToolTest, ExportWantsANewFolder) {
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  const QByteArray before = readAll(QDir(folder).filePath(u"catalogue.tsv"_s));
  EXPECT_EQ(tool({u"export"_s, file, folder}), 1);
  EXPECT_TRUE(err.contains(u"is there already and not an empty folder"_s)) << err.toStdString();
  EXPECT_EQ(readAll(QDir(folder).filePath(u"catalogue.tsv"_s)), before);
  // An old data file without the tree and option tables comes back without their files.
  const QString old = path(u"old.dat"_s);
  datafile::Contents contents = smallCatalogue();
  contents.tree.reset();
  contents.options.reset();
  contents.busNodes.reset();
  datafile::write(old, contents);
  ASSERT_EQ(tool({u"export"_s, old, path(u"fromold/"_s)}), 0) << err.toStdString();
  EXPECT_EQ(QDir(path(u"fromold"_s)).entryList(QDir::Files), QStringList{u"catalogue.tsv"_s});
}
