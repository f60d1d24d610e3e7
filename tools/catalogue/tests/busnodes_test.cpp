// busnodes.tsv through the tool: built into the data file's table of its own, written back out
// by export, replaced (or taken away) by a refresh with --update, and a warning for a row that
// is no bus node.
#include "store/busnodeimages.h"
#include "store/sqlitedb.h"
#include "tools/catalogue/datafileread.h"
#include "tools/catalogue/tests/toolfixture.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<busnodeimages::Rows> busNodesOf(const QString& path) {
  return cataloguetool::readDataFile(path, u"72908"_s).busNodes;
}

TEST_F(ToolTest, BusNodeLayoutsBuiltExportedAndRefreshed) {
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  const busnodeimages::Rows rows{{u"KX-ETH"_s, u"per module"_s, u"Modbus TCP"_s}};
  EXPECT_EQ(busNodesOf(file), rows);

  const QString back = path(u"back"_s);
  ASSERT_EQ(tool({u"export"_s, file, back}), 0) << err.toStdString();
  EXPECT_EQ(readAll(QDir(back).filePath(u"busnodes.tsv"_s)),
            QByteArray("Type\tLayout\tProtocol\nKX-ETH\tper module\tModbus TCP\n"));

  // A refresh takes the folder's layouts, and none from a folder without the file.
  change(u"busnodes.tsv"_s, "per module", "analogue first");
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, file}), 0) << err.toStdString();
  EXPECT_EQ(busNodesOf(file),
            (busnodeimages::Rows{{u"KX-ETH"_s, u"analogue first"_s, u"Modbus TCP"_s}}));
  QFile::remove(QDir(folder).filePath(u"busnodes.tsv"_s));
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, file}), 0) << err.toStdString();
  EXPECT_EQ(busNodesOf(file), std::nullopt);
}

TEST_F(ToolTest, ABusNodeRowThatIsNoBusNodeIsAWarning) {
  writeAll(QDir(folder).filePath(u"busnodes.tsv"_s), "Layout\tType\nper module\tIN16\n\tKX-ETH\n");
  ASSERT_EQ(tool({u"build"_s, folder, path(u"out.dat"_s)}), 0) << err.toStdString();
  EXPECT_EQ(errorLines(),
            QStringList{u"busnodes.tsv:2:12: warning: the row \"IN16\" is no bus node (its Mw is "
                        "102, not 375)"_s});
  EXPECT_EQ(busNodesOf(path(u"out.dat"_s)),
            (busnodeimages::Rows{{u"IN16"_s, u"per module"_s, QString()},
                                 {u"KX-ETH"_s, QString(), QString()}}));
}

}  // namespace
