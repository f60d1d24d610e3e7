// The checks of a catalogue folder: one fault each, with its file, line and column; warnings
// that still build; several faults in one run; the password; the program as a command.
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "store/store.h"
#include "testsupport/badpictures.h"
#include "tools/catalogue/tests/toolfixture.h"

using namespace Qt::StringLiterals;

namespace {

struct Fault {
  const char* name;
  const char* file;
  QByteArray from;
  QByteArray to;
  // Where the message must point: the line, the cell of this column (by its header name) on
  // it, and a piece of the message.
  int line;
  const char* column;
  const char* message;
};

// "line:column" of the cell of the named column on that line of the file, the column counted
// from 1 (the lines are ASCII up to that cell).
QString placeOf(const QByteArray& bytes, int line, const char* column) {
  const QList<QByteArray> lines = bytes.split('\n');
  const auto cell = lines.first().split('\t').indexOf(QByteArray(column));
  const QList<QByteArray> cells = lines[line - 1].split('\t');
  qsizetype at = 1;
  for (qsizetype c = 0; c < cell; ++c) at += cells[c].size() + 1;
  return u"%1:%2"_s.arg(line).arg(at);
}

}  // namespace

class FaultTest : public ToolTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(FaultTest, IsReportedAtItsPlaceAndNothingIsWritten) {
  const Fault& f = GetParam();
  const QString file = QLatin1String(f.file);
  if (!f.from.isEmpty()) change(file, f.from, f.to);
  const QString at =
      file + u':' + placeOf(readAll(QDir(folder).filePath(file)), f.line, f.column) + u':';
  const QString outFile = path(u"out.dat"_s);
  EXPECT_EQ(tool({u"build"_s, folder, outFile}), 1);
  // The fault, and the closing count; warnings aside.
  const QStringList lines = errorLines().filter(QRegularExpression(u"^(.*: error: |tavrix)"_s));
  ASSERT_EQ(lines.size(), 2) << err.toStdString();
  EXPECT_TRUE(lines[0].startsWith(at + u" error: "_s))
      << lines[0].toStdString() << " at " << at.toStdString();
  EXPECT_TRUE(lines[0].contains(QLatin1String(f.message))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], u"tavrix-catalogue: 1 error, nothing written"_s);
  EXPECT_FALSE(QFileInfo::exists(outFile));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FaultTest,
    ::testing::Values(
        Fault{"missing_picture", "catalogue.tsv", "pictures/IN16.png", "pictures/gone.png", 3,
              "Afb_0", "the picture is missing"},
        Fault{"picture_not_png", "catalogue.tsv", "pictures/IN16.png\t", "pictures/IN16.jpg\t", 3,
              "Afb_0", "is a JPEG; the picture must be a PNG"},
        Fault{"wire_not_jpeg", "catalogue.tsv", "\tpictures/OUT16.jpg", "\tpictures/OUT16.png", 4,
              "Wire", "is a PNG; the wiring diagram must be a JPEG"},
        Fault{"picture_outside_folder", "catalogue.tsv", "pictures/PM.png", "../PM.png", 5, "Afb_0",
              "relative to the folder"},
        Fault{"negative_width", "catalogue.tsv", "IN16\t102\t", "IN16\t-4\t", 3, "Mw", "negative"},
        Fault{"too_wide", "catalogue.tsv", "IN16\t102\t", "IN16\t20000\t", 3, "Mw",
              "wider than a picture may be"},
        Fault{"width_not_whole", "catalogue.tsv", "IN16\t102\t", "IN16\t10.2\t", 3, "Mw",
              "not a whole number"},
        Fault{"supplier_number_of_a_module", "catalogue.tsv", "\t63907\t", "\t639O7\t", 3, "Levnr",
              "supplier number"},
        Fault{"supplier_number_of_a_bus_node", "catalogue.tsv", "\t63731\t", "\t6373I\t", 2,
              "Levnr", "supplier number"},
        Fault{"duplicate_type", "catalogue.tsv", "\nPM2\t", "\nPM\t", 6, "Type",
              "line 5 has it too"},
        Fault{"type_too_long", "catalogue.tsv", "\n63817\t", "\n63817-END-PLATE-LONG1\t", 8, "Type",
              "21 characters long; it may be at most 20"},
        Fault{"empty_type", "catalogue.tsv", "\n63817\t", "\n\t", 8, "Type", "is empty"},
        Fault{"price_with_a_comma", "catalogue.tsv", "\t88.2\t", "\t88,20\t", 3, "Prijs",
              "write the decimal separator as a point"},
        Fault{"price_not_a_number", "catalogue.tsv", "\t91\t", "\tninety\t", 4, "Prijs",
              "not a decimal"},
        Fault{"price_five_decimals", "catalogue.tsv", "\t3.75\t", "\t3.75001\t", 8, "Prijs",
              "more than 4 decimals"},
        Fault{"line_short_of_cells", "catalogue.tsv", "Rail clamp\t1.1", "Rail clamp", 10, "AO_U",
              "the line has 33 cells, the header 34"},
        Fault{"not_utf8", "catalogue.tsv", "Rail clamp", "\xffRail clamp", 10, "Omsch",
              "not UTF-8"},
        Fault{"tree_node_without_row", "tree.tsv", "IN16 sixteen", "IN99 sixteen", 3, "Node",
              "the article id \"IN99\" is in no row of catalogue.tsv"},
        Fault{"tree_node_with_a_blank_first", "tree.tsv", "\tIN16 sixteen", "\t IN16 sixteen", 3,
              "Node", "begins with a blank"},
        Fault{"tree_group_empty", "tree.tsv", "Input cards\t", "\t", 3, "Group", "group is empty"},
        Fault{"option_without_row", "options.tsv", "PSU24 Power", "PSU99 Power", 2, "Text",
              "the article id \"PSU99\" is in no row"},
        Fault{"option_list_out_of_range", "options.tsv", "5\tCLAMP", "7\tCLAMP", 3, "List",
              "not a number 1 to 6"},
        Fault{"bus_node_layout_unknown", "busnodes.tsv", "per module", "modules", 2, "Layout",
              "the layout \"modules\" is neither \"analogue first\" nor \"per module\""},
        Fault{"bus_node_without_row", "busnodes.tsv", "KX-ETH\t", "KX-ETH2\t", 2, "Type",
              "no row of catalogue.tsv has the type \"KX-ETH2\""},
        Fault{"bus_node_protocol_too_long", "busnodes.tsv", "Modbus TCP",
              "Modbus TCP over a very long wire indeed", 2, "Protocol",
              "the protocol is longer than 30 characters"}),
    [](const auto& p) { return std::string(p.param.name); });

// A column misspelt is two faults: the unknown name and the column missing.
TEST_F(ToolTest, MisspeltColumnSaysBoth) {
  change(u"catalogue.tsv"_s, "\tPrijs\t", "\tPrys\t");
  EXPECT_EQ(tool({u"build"_s, folder, path(u"out.dat"_s)}), 1);
  const QStringList lines = errorLines();
  ASSERT_EQ(lines.size(), 3) << err.toStdString();
  EXPECT_EQ(lines[0], u"catalogue.tsv:1:1: error: the header has no column Prijs"_s);
  EXPECT_TRUE(lines[1].startsWith(u"catalogue.tsv:1:"_s));
  EXPECT_TRUE(lines[1].endsWith(u"error: \"Prys\" is no column of the catalogue"_s));
}

// Pictures the decoders refuse: one that claims to be too large, one cut short.
TEST_F(ToolTest, PicturesTheDecodersRefuse) {
  writeAll(QDir(folder).filePath(u"pictures/IN16.png"_s), testsupport::pngClaiming(20000, 20000));
  QByteArray cut = readAll(QDir(folder).filePath(u"pictures/OUT16.jpg"_s));
  cut.truncate(cut.size() / 2);
  writeAll(QDir(folder).filePath(u"pictures/OUT16.jpg"_s), cut);
  EXPECT_EQ(tool({u"build"_s, folder, path(u"out.dat"_s)}), 1);
  const QStringList lines = errorLines();
  ASSERT_EQ(lines.size(), 3) << err.toStdString();
  EXPECT_TRUE(
      lines[0].startsWith(u"catalogue.tsv:3:10: error: Afb_0 \"pictures/IN16.png\": the "
                          "picture cannot be decoded: The picture is too large"_s))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith(u"catalogue.tsv:4:"_s)) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains(u"\"pictures/OUT16.jpg\": the picture cannot be decoded"_s));
}

// Warnings are said, and the file is written all the same.
TEST_F(ToolTest, WarningsStillBuild) {
  // A module in the first group, the bus-node group; a node whose id is only the beginning of
  // a type; a group whose first word finds a row; PM2, which the program inserts, renamed.
  change(u"tree.tsv"_s, "Input cards\tIN16 sixteen inputs\n",
         "Heads\tIN16 sixteen inputs\nInput cards\tIN1 inputs\nOUT16 cards\t\n");
  change(u"catalogue.tsv"_s, "PM2\t102\tpictures/PM2", "PMX\t102\tpictures/PM2");
  const QString outFile = path(u"out.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, outFile}), 0) << err.toStdString();
  EXPECT_EQ(errorLines(),
            (QStringList{
                u"catalogue.tsv:1:1: warning: no row has the type \"PM2\", which the program names "
                "itself"_s,
                u"catalogue.tsv:3:6: warning: Mw of \"IN16\" is 102, but tree.tsv line 3 shows it "
                "in the group \"Heads\" as a bus node, which is 375 wide"_s,
                u"tree.tsv:4:13: warning: no row has the type \"IN1\"; the lookup finds \"IN16\" "
                "for it"_s,
                u"tree.tsv:5:1: warning: the group \"OUT16 cards\" finds the row \"OUT16\": a "
                "double click on the group adds it"_s,
            }));
  EXPECT_TRUE(QFileInfo::exists(outFile));
}

// Without tree.tsv the fixed tree's nodes are checked against the rows they find.
TEST_F(ToolTest, WidthsAgainstTheFixedTree) {
  QFile::remove(QDir(folder).filePath(u"tree.tsv"_s));
  change(u"catalogue.tsv"_s, "\nIN16\t102\t", "\nDI8\t375\t");
  change(u"catalogue.tsv"_s, "\nKX-ETH\t375\t", "\nBN-PN\t375\t");
  change(u"busnodes.tsv"_s, "\nKX-ETH\t", "\nBN-PN\t");
  ASSERT_EQ(tool({u"build"_s, folder, path(u"out.dat"_s)}), 0) << err.toStdString();
  EXPECT_EQ(errorLines(), QStringList{u"catalogue.tsv:3:5: warning: Mw of \"DI8\" is 375, but the "
                                      "fixed tree (no tree.tsv) shows it in the group \"Digital "
                                      "Inputs\" as a module, which is 102 wide"_s});
}

// Faults in all three files are all reported in one run, and neither a new file nor the file
// to refresh is written.
TEST_F(ToolTest, SeveralFaultsAllReportedNothingWritten) {
  change(u"catalogue.tsv"_s, "\t88.2\t", "\t88,2\t");
  change(u"catalogue.tsv"_s, "pictures/WIS.png", "pictures/tile.png");
  change(u"tree.tsv"_s, "OUT16 sixteen", "OUT61 sixteen");
  change(u"options.tsv"_s, "2\tPSU24", "0\tPSU24");
  const QString existing = path(u"existing.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, existing}), 1);  // nothing built from the broken folder
  EXPECT_FALSE(QFileInfo::exists(existing));

  datafile::write(existing, smallCatalogue());
  const QByteArray before = readAll(existing);
  EXPECT_EQ(tool({u"build"_s, folder, u"--update"_s, existing}), 1);
  const QStringList lines = errorLines();
  ASSERT_EQ(lines.size(), 5) << err.toStdString();
  EXPECT_TRUE(lines[0].startsWith(u"catalogue.tsv:3:"_s));
  EXPECT_TRUE(lines[0].contains(u"Prijs \"88,2\""_s));
  EXPECT_TRUE(lines[1].startsWith(u"catalogue.tsv:7:9: error: Afb_0 \"pictures/tile.png\""_s));
  EXPECT_TRUE(lines[2].startsWith(u"tree.tsv:4:"_s));
  EXPECT_TRUE(lines[3].startsWith(u"options.tsv:2:1: error:"_s));
  EXPECT_EQ(lines[4], u"tavrix-catalogue: 4 errors, nothing written"_s);
  EXPECT_EQ(readAll(existing), before);
}

// The password comes from a file and is never written out; a wrong one is the database
// layer's message.
TEST_F(ToolTest, PasswordFromAFileNeverShown) {
  const QString secret = u"Gr\u00fcn-7431-wren"_s;
  const QString keyFile = path(u"key"_s);
  writeAll(keyFile, secret.toUtf8() + "\n");
  ASSERT_EQ(tool({u"build"_s, folder, path(u"Tavrix.dat"_s), u"--password-file"_s, keyFile}), 0)
      << err.toStdString();
  Store store;
  ASSERT_EQ(store.Open(dir.path(), secret), Store::OpenResult::Opened);
  EXPECT_TRUE(store.catalogue().LookupType(u"KX-ETH"_s));
  store.Close();

  writeAll(keyFile, "wrong-one\n");
  EXPECT_EQ(
      tool({u"export"_s, path(u"Tavrix.dat"_s), path(u"back"_s), u"--password-file"_s, keyFile}),
      1);
  EXPECT_TRUE(err.startsWith(u"tavrix-catalogue: "_s)) << err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path(u"back"_s)));
  for (const QString& text : {out, err}) {
    EXPECT_FALSE(text.contains(secret));
    EXPECT_FALSE(text.contains(u"wrong-one"_s));
  }
  EXPECT_EQ(tool({u"build"_s, folder, path(u"x.dat"_s), u"--password-file"_s, path(u"none"_s)}), 1);
}

// The program itself: its exit codes and its messages on the error stream.
TEST_F(ToolTest, TheCommand) {
  change(u"options.tsv"_s, "PSU24 Power", "PSU99 Power");
  QProcess p;
  p.start(QStringLiteral(TAVRIX_CATALOGUE_TOOL), {u"build"_s, folder, path(u"out.dat"_s)});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
            u"options.tsv:2:3: error: the article id \"PSU99\" is in no row of catalogue.tsv\n"
            "tavrix-catalogue: 1 error, nothing written\n"_s);
  p.start(QStringLiteral(TAVRIX_CATALOGUE_TOOL), {u"build"_s});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_TRUE(p.readAllStandardError().startsWith("usage: tavrix-catalogue build"));
}
