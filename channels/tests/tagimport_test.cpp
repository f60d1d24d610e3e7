/*
 * Checks how tags and comments are read from a CSV file or workbook and matched with the channels
 * of a station. Bytes become SourceRows through csvRows, xlsxRows or importRows, and matchTags
 * compares these with the list and sorts them into edits and refused rows. A row that changes
 * nothing appears in neither. A bad row is refused alone and the rest goes on, whereas a file
 * without the needed columns throws CommandError.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "base/commanderror.h"
#include "channels/channellist.h"
#include "channels/exports.h"
#include "channels/tagimport.h"
#include "channels/tests/channelstation.h"

namespace channels {

// gtest finds PrintTo through the namespace of its argument, so both overloads have to stand in
// channels. The comment is cut because one in the test station has 10240 characters.
void PrintTo(const ChannelEdit& e, std::ostream* os) {
  *os << e.position << "." << e.channel << " tag \"" << e.tag.toStdString() << "\" comment \""
      << e.comment.left(40).toStdString() << "\"";
}

void PrintTo(const RefusedRow& r, std::ostream* os) {
  *os << "line " << r.line << ": " << r.reason.toStdString();
}

}  // namespace channels

namespace {

using channels::ChannelEdit;
using channels::ChannelList;
using channels::RefusedRow;

class TagImportTest : public DataFileTest {
 protected:
  void SetUp() override { openWith(channeltest::contents()); }

  // 1 DI4, 2 AI2_U, 3 DO2 on a Modbus TCP node; the DI4's first channel typed "Motor", the
  // DO2's second "Lamp", comments of every kind.
  ChannelList list() {
    channels::StationEntries s = channeltest::station({"BN-MB", "DI4", "AI2_U", "DO2"});
    s.entries[1].texts = {{1, QStringLiteral("Motor"), QStringLiteral("=HYPERLINK(\"x\")")},
                          {2, {}, QStringLiteral("two\r\nlines; \"quoted\", <b>")},
                          {3, {}, QString(10240, u'y')}};
    s.entries[3].texts = {{2, QStringLiteral("Lamp"), QStringLiteral("'@lamp")}};
    return channels::channelList(store.catalogue(), s, {channels::Layout::PerModule, true}, {});
  }

  channels::TagImport importCsv(const char* text) {
    return channels::matchTags(list(), channels::csvRows(QByteArray(text)));
  }
};

TEST_F(TagImportTest, TheExportsOwnFilesReadBackUnchanged) {
  const ChannelList l = list();
  for (QChar sep : {QChar(u';'), QChar(u',')}) {
    // No edits means that the import takes the guard off again: the comment =HYPERLINK("x") is
    // written with an apostrophe and would otherwise come back as a changed text. Default tags in
    // the file must not turn into typed ones either.
    const channels::TagImport t =
        channels::matchTags(l, channels::csvRows(channels::csvBytes(l, sep)));
    EXPECT_TRUE(t.edits.empty()) << sep.toLatin1();
    EXPECT_TRUE(t.refused.empty()) << sep.toLatin1();
  }
  const std::vector<channels::SourceRow> rows =
      channels::xlsxRows(channels::xlsxBytes(l, QDateTime::currentDateTimeUtc()));
  ASSERT_EQ(rows.size(), l.channels.size() + 1);
  EXPECT_EQ(rows[0].line, 1);
  EXPECT_EQ(rows[3].line, 4);
  EXPECT_EQ(rows[1].cells, channels::tableRow(l, l.channels[0]));
  // The workbook has to pass as unchanged too, although its cells break lines at line feeds and
  // one comment of the station holds CR LF.
  const channels::TagImport t = channels::matchTags(l, rows);
  EXPECT_TRUE(t.edits.empty());
  EXPECT_TRUE(t.refused.empty());
}

TEST_F(TagImportTest, RefusedRowsWithTheirLinesAndTheRestApplied) {
  const channels::TagImport t = importCsv(
      "\xEF\xBB\xBFPosition;Channel;Tag;Comment\r\n"
      "1;2;Pump;Runs\r\n"  // 2: typed
      "1;9;X;\r\n"         // 3: no such channel
      "1;3;2bad;\r\n"      // 4: no identifier
      "3;1;LAMP;\r\n"      // 5: the DO2's second channel has it
      "\r\n"
      "\"2\";\"1\";\"Level\";\"a\nb\"\r\n"  // 7 and 8: quoted, a line break
      "1;2;Other;\r\n"                      // 9: named above
      "x;1;A;\r\n"                          // 10: no channel
      "1;1;;\r\n"                           // 11: back to the default, the comment cleared
      "1;3;pump;\r\n"                       // 12: taken by line 2
      "3;2;Lamp;''@lamp\r\n"                // 13: as it is (and as the export guards it)
      "1;4;DI_1_4;Default kept\r\n");       // 14: its default stays a default
  EXPECT_EQ(
      t.refused,
      (std::vector<RefusedRow>{
          {3, QStringLiteral("The station has no channel 9 at position 1.")},
          {4, QStringLiteral("The tag \"2bad\" does not begin with a letter or an underscore.")},
          {5,
           QStringLiteral("The tag \"LAMP\" is the tag of the channel 2 at position 3 already.")},
          {9, QStringLiteral("The channel 2 at position 1 is named in a row above already.")},
          {10, QStringLiteral("The station has no channel 1 at position x.")},
          {12,
           QStringLiteral("The tag \"pump\" is the tag of the channel 2 at position 1 already.")},
      }));
  EXPECT_EQ(t.edits, (std::vector<ChannelEdit>{
                         {1, 2, QStringLiteral("Pump"), QStringLiteral("Runs")},
                         {2, 1, QStringLiteral("Level"), QStringLiteral("a\nb")},
                         {1, 1, QString(), QString()},
                         {1, 4, QString(), QStringLiteral("Default kept")},
                     }));
  EXPECT_EQ(channels::refusalLines(t.refused).front(),
            u"Line 3: The station has no channel 9 at position 1.");
}

TEST_F(TagImportTest, AFreedTagMayBeTakenBelowAndCommasSeparateToo) {
  // The first row renames the channel that was Motor, so the second may use that tag. Columns are
  // found by their header names, here in another order and without Comment.
  const channels::TagImport t = importCsv(
      "Tag,Position,Channel\n"
      "Spare,1,1\n"
      "Motor,3,1\n");
  EXPECT_TRUE(t.refused.empty());
  // Without a comment column the comments stay.
  EXPECT_EQ(t.edits, (std::vector<ChannelEdit>{
                         {1, 1, QStringLiteral("Spare"), QStringLiteral("=HYPERLINK(\"x\")")},
                         {3, 1, QStringLiteral("Motor"), QString()},
                     }));
}

TEST_F(TagImportTest, AFileWithoutTheColumnsIsRefusedWhole) {
  for (const char* text : {"", "Pos;Chan;Name\n1;1;A\n", "Position;Channel\n1;1\n"}) {
    try {
      importCsv(text);
      // Reached only when the import did not throw. The three texts have no header, unknown column
      // names, and no Tag column.
      ADD_FAILURE() << text;
    } catch (const CommandError& e) {
      EXPECT_FALSE(e.text().isEmpty());
    }
  }
  EXPECT_THROW(channels::xlsxRows(QByteArray("not a zip")), CommandError);
  // The ending of the path decides the format, so txt is refused whatever the bytes hold.
  EXPECT_THROW(channels::importRows(QStringLiteral("tags.txt"), QByteArray("Position")),
               CommandError);
}

// A workbook of another writer: openpyxl's, its columns in another order, a number as a text.
TEST_F(TagImportTest, AWorkbookOfAnotherWriter) {
  const QString path = dir.filePath(QStringLiteral("tags.xlsx"));
  QProcess p;
  // openpyxl takes a string that starts with = for a formula, so the script sets the type of A4
  // back to text. The channel '1' is a text and the position 3.0 a number, and both have to match.
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import openpyxl, sys\n"
                          "wb = openpyxl.Workbook(); ws = wb.active; ws.title = 'Mine'\n"
                          "ws.append(['Comment', 'Tag', 'Channel', 'Position'])\n"
                          "ws.append(['Left <b>', 'Valve_1', 2, 1])\n"
                          "ws.append([None, None, None, None])\n"
                          "ws.append(['=not a formula', 'Valve_2', '1', 3.0])\n"
                          "ws['A4'].data_type = 's'\n"
                          "wb.save(sys.argv[1])\n"),
           path});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::vector<channels::SourceRow> rows = channels::importRows(path, f.readAll());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].line, 4);
  const channels::TagImport t = channels::matchTags(list(), rows);
  EXPECT_TRUE(t.refused.empty());
  EXPECT_EQ(t.edits, (std::vector<ChannelEdit>{
                         {1, 2, QStringLiteral("Valve_1"), QStringLiteral("Left <b>")},
                         {3, 1, QStringLiteral("Valve_2"), QStringLiteral("=not a formula")},
                     }));
}

}  // namespace
