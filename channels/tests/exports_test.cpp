/*
 * Builds channel lists from small stations, exports them as Structured Text, CSV, workbook and
 * PLCopen XML, and checks the bytes. A test fills StationEntries and passes them with the
 * catalogue of the opened data file to channelList. Structured Text is compared directly; the
 * other formats go through write and readBack, so that a Python reader and not the exporter's own
 * code decides what the file holds. The last two tests need no data file and check the format
 * names and the formula guard alone.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "channels/channellist.h"
#include "channels/exports.h"
#include "channels/tests/channelstation.h"
#include "channels/tests/readback.h"
#include "store/wholefile.h"

namespace {

using channels::ChannelList;
using channels::Layout;

// Texts that must stay texts: markup, formula starts, quotes, separators, line breaks, a
// comment end of Structured Text, and ten kilobytes.
const QStringList& hostileTexts() {
  static const QStringList texts{
      QStringLiteral("<b>bold</b> & <script>alert(1)</script>"),
      QStringLiteral("=1+2"),
      QStringLiteral("+SUM(A1:A2)"),
      QStringLiteral("-2+3"),
      QStringLiteral("@cmd"),
      QStringLiteral("'=already guarded"),
      QStringLiteral("\"quoted\"; and, separated"),
      QStringLiteral("two\nlines\r\nand a CR\rend"),
      QStringLiteral("ends the comment *) (* opens one"),
      QStringLiteral("\u00c4rger \u20ac \U0001F600"),
      QString(10240, u'x'),
  };
  return texts;
}

class ExportTest : public DataFileTest {
 protected:
  void SetUp() override { openWith(channeltest::contents()); }

  // BN-MB, DI8, AI2_U, DO4 and AO2_U, with the hostile texts as comments of the DI8's channels
  // and the AI2_U's, and a few typed tags.
  ChannelList hostileList(Layout layout, bool modbus) {
    // Entry 0 is the bus node, so the index of an entry is also the position of its module. The
    // second DI8, at position 5, gets no texts and keeps its default tags.
    channels::StationEntries s =
        channeltest::station({"BN-MB", "DI8", "AI2_U", "DO4", "AO2_U", "DI8"});
    int n = 0;
    for (const QString& text : hostileTexts()) {
      // The DI8 has eight channels, numbered from 1: text 7 goes to channel 8 of position 1, and
      // text 8 to channel 8 - 7 = 1 of position 2.
      const int position = n < 8 ? 1 : 2;
      const int channel = n < 8 ? n + 1 : n - 7;
      s.entries[static_cast<std::size_t>(position)].texts.push_back({channel, {}, text});
      ++n;
    }
    s.entries[1].texts[0].tag = QStringLiteral("Start_Button");
    s.entries[3].texts.push_back({2, QStringLiteral("Valve_1"), QStringLiteral("Valve")});
    return channels::channelList(store.catalogue(), s, {layout, modbus}, {});
  }

  // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
  // function that returns one. The same name gives the same path, so a file has to be read back
  // before the next one is written under its name.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(writeWholeFile(path, bytes).isNull());
    return path;
  }

  // A fixed time instead of the clock, so that two exports can be compared byte for byte and the
  // PLCopen time can be written out.
  static QDateTime created() { return QDateTime(QDate(2027, 1, 4), QTime(12, 30, 5), Qt::UTC); }
};

// Pins down the addresses: the two input bits lie in byte 0, the first input word starts at the
// even byte 2 and the second at 4, while the outputs count from 0 again. A channel without a typed
// tag is named after its kind, position and channel, as DI_1_2.
TEST_F(ExportTest, StructuredTextOfASmallStation) {
  channels::StationEntries s = channeltest::station({"BN-PN", "DI2", "AI2_U", "DO2"});
  s.entries[1].texts = {{1, QStringLiteral("Start"), QStringLiteral("Start (*button*)\nleft")}};
  s.entries[3].texts = {{2, {}, QStringLiteral("Lamp")}};
  const ChannelList list =
      channels::channelList(store.catalogue(), s, {Layout::PerModule, false}, {});
  // A space splits the comment marks inside the text and another replaces the line feed, which
  // keeps the declaration on one line. A channel without a comment gets no marks.
  const char* expected =
      "VAR_GLOBAL\n"
      "    Start AT %IX0.0 : BOOL; (* Start ( *button* ) left *)\n"
      "    DI_1_2 AT %IX0.1 : BOOL;\n"
      "    AI_U_2_1 AT %IW2 : INT;\n"
      "    AI_U_2_2 AT %IW4 : INT;\n"
      "    DO_3_1 AT %QX0.0 : BOOL;\n"
      "    DO_3_2 AT %QX0.1 : BOOL; (* Lamp *)\n"
      "END_VAR\n";
  EXPECT_EQ(channels::stBytes(list), QByteArray(expected));
}

TEST_F(ExportTest, StructuredTextKeepsHostileCommentsInsideTheirComment) {
  const ChannelList list = hostileList(Layout::AnalogueFirst, false);
  const QString text = QString::fromUtf8(channels::stBytes(list));
  const QStringList lines = text.split(u'\n');
  // One line per channel between the two of the block, and an empty one after the end.
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(list.channels.size()) + 3);
  for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
    const QString& line = lines[i];
    const qsizetype open = line.indexOf(QStringLiteral("(*"));
    if (open < 0) continue;
    // A line break left in a comment would fail here, as its first line would lack the closing
    // mark. The length of inner drops both marks: (* Lamp *) has 10 characters and leaves 6.
    EXPECT_TRUE(line.endsWith(QStringLiteral(" *)"))) << line.left(80).toStdString();
    // Nothing between opens or closes another comment.
    const QString inner = line.mid(open + 2, line.size() - open - 4);
    EXPECT_FALSE(inner.contains(QStringLiteral("(*"))) << line.left(80).toStdString();
    EXPECT_FALSE(inner.contains(QStringLiteral("*)"))) << line.left(80).toStdString();
    EXPECT_FALSE(inner.contains(u'\r'));
  }
  EXPECT_TRUE(text.contains(QStringLiteral("(* two lines and a CR end *)")));
  EXPECT_TRUE(text.contains(QStringLiteral("(* ends the comment * ) ( * opens one *)")));
}

TEST_F(ExportTest, CsvReadsBackWithPythonsCsvForBothSeparators) {
  for (bool modbus : {false, true}) {
    const ChannelList list = hostileList(Layout::AnalogueFirst, modbus);
    for (QChar sep : {QChar(u';'), QChar(u',')}) {
      SCOPED_TRACE(QStringLiteral("separator %1, Modbus %2").arg(sep).arg(modbus).toStdString());
      const QString path = write(QStringLiteral("channels.csv"), channels::csvBytes(list, sep));
      const channeltest::ReadBack r = channeltest::readBack(path, QStringLiteral("csv") + sep);
      ASSERT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
      // The reader drops the mark while decoding, so the comparison of the header below would not
      // notice that it is missing.
      EXPECT_TRUE(r.byteOrderMark);
      ASSERT_EQ(r.cells.size(), list.channels.size() + 1);
      EXPECT_EQ(r.cells[0], channels::tableHeader(list));
      for (std::size_t i = 0; i < list.channels.size(); ++i) {
        QStringList expected = channels::tableRow(list, list.channels[i]);
        // Every cell that a spreadsheet would take for a formula has its apostrophe.
        for (QString& cell : expected) cell = channels::guardFormula(cell);
        EXPECT_EQ(r.cells[i + 1], expected);
        // Checked without guardFormula, because a guard that did nothing would alter neither side
        // of the comparison above and so pass it.
        for (const QString& cell : r.cells[i + 1])
          EXPECT_FALSE(cell.startsWith(u'=') || cell.startsWith(u'+') || cell.startsWith(u'-') ||
                       cell.startsWith(u'@'))
              << cell.left(40).toStdString();
      }
    }
  }
  const ChannelList list = hostileList(Layout::AnalogueFirst, true);
  const channels::Channel* first = list.find(1, 1);
  // With analogue channels first, the two words of the AI2_U take bytes 0 to 3 and the DI8 starts
  // at byte 4, although its position is lower. The same bit is offset 0 in Modbus and number
  // 10001, as discrete inputs are counted from there. The row holds the plain texts; csvBytes adds
  // the guard.
  EXPECT_EQ(
      channels::tableRow(list, *first),
      (QStringList{QStringLiteral("1"), QStringLiteral("DI8"), QStringLiteral("VT-63907"),
                   QStringLiteral("1"), QStringLiteral("DI"), QStringLiteral("Input"),
                   QStringLiteral("BOOL"), QStringLiteral("%IX4.0"), QStringLiteral("Start_Button"),
                   hostileTexts()[0], QStringLiteral("Discrete input"), QStringLiteral("0"),
                   QStringLiteral("10001")}));
}

TEST_F(ExportTest, WorkbookReadsBackWithOpenpyxlAndHoldsNoFormula) {
  const ChannelList list = hostileList(Layout::PerModule, true);
  const QByteArray bytes = channels::xlsxBytes(list, created());
  EXPECT_EQ(channels::xlsxBytes(list, created()), bytes) << "the same list, the same bytes";
  const QString path = write(QStringLiteral("channels.xlsx"), bytes);
  const channeltest::ReadBack r = channeltest::readBack(path, QStringLiteral("xlsx"));
  ASSERT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
  EXPECT_EQ(r.sheetTitle, u"Channels");
  ASSERT_EQ(r.cells.size(), list.channels.size() + 1);
  EXPECT_EQ(r.cells[0], channels::tableHeader(list));
  for (std::size_t i = 0; i < list.channels.size(); ++i) {
    // No guard is expected here: the cells are typed as texts, so =1+2 comes back without an
    // apostrophe. CR LF has to be replaced before the lone CR, or it would become two line feeds.
    QStringList expected = channels::tableRow(list, list.channels[i]);
    // A cell breaks its lines at line feeds.
    for (QString& cell : expected)
      cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    EXPECT_EQ(r.cells[i + 1], expected) << i;
  }
  // Every text cell is a text ("s"), none a formula ("f").
  EXPECT_FALSE(r.kinds.isEmpty());
  // The check above keeps this loop from passing on an empty list. The reader leaves numbers and
  // empty cells out of kinds.
  for (const QString& k : r.kinds) EXPECT_EQ(k, u"s");
}

TEST_F(ExportTest, PlcopenFileIsValidAndReadsBack) {
  const ChannelList list = hostileList(Layout::AnalogueFirst, false);
  const QByteArray bytes = channels::plcopenBytes(list, created());
  EXPECT_TRUE(bytes.contains("creationDateTime=\"2027-01-04T12:30:05\""));
  EXPECT_FALSE(bytes.contains("<script>"));
  const QString path = write(QStringLiteral("channels.xml"), bytes);
  const channeltest::ReadBack r = channeltest::readBack(path, QStringLiteral("plcopen"));
  ASSERT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
  ASSERT_EQ(r.cells.size(), list.channels.size());
  for (std::size_t i = 0; i < list.channels.size(); ++i) {
    const channels::Channel& c = list.channels[i];
    QString comment = c.comment;
    comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    EXPECT_EQ(r.cells[i], (QStringList{c.tag, c.address, c.dataType(), comment})) << i;
  }
  // The schema comes last because GTEST_SKIP leaves the test at once; by then the contents have
  // been compared.
  const QString schema = channeltest::tc6Schema();
  if (schema.isEmpty())
    GTEST_SKIP() << "The PLCopen schema folder ../shared/schemas is absent; the file was read "
                    "back but not checked against the schema.";
  EXPECT_EQ(channeltest::schemaFailure(path, schema), QString());
}

TEST_F(ExportTest, PlcopenFileOfA64ModuleStation) {
  channels::StationEntries s = channeltest::station({"BN-PN"});
  const char* types[] = {"DI8", "AI4_I", "DO8", "AO2_U", "DI2", "DO4", "DI4_PARA", "AI2_U"};
  // The eight types repeat eight times over positions 1 to 64. Position 5 comes from i = 4 and is
  // a DI2, which gets the typed tag below.
  for (int i = 0; i < 64; ++i) s.entries.push_back({QString::fromLatin1(types[i % 8]), {}});
  s.entries[5].texts = {{1, QStringLiteral("Level"), QStringLiteral("Tank <1> & \"2\"")}};
  const ChannelList list =
      channels::channelList(store.catalogue(), s, {Layout::PerModule, false}, {});
  ASSERT_EQ(list.channels.size(), 8u * (8 + 4 + 8 + 2 + 2 + 4 + 4 + 2));
  const QString path =
      write(QStringLiteral("station64.xml"), channels::plcopenBytes(list, created()));
  const channeltest::ReadBack r = channeltest::readBack(path, QStringLiteral("plcopen"));
  ASSERT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
  ASSERT_EQ(r.cells.size(), list.channels.size());
  EXPECT_EQ(r.cells.front(), (QStringList{QStringLiteral("DI_1_1"), QStringLiteral("%IX0.0"),
                                          QStringLiteral("BOOL"), QString()}));
  // The expected address is taken from the list, as it depends on the modules before position 5.
  // The variable is searched by its tag, so its place in the file does not matter.
  const channels::Channel* level = list.find(5, 1);
  const auto it = std::find_if(r.cells.begin(), r.cells.end(),
                               [](const QStringList& c) { return c[0] == u"Level"; });
  ASSERT_NE(it, r.cells.end());
  EXPECT_EQ(*it, (QStringList{QStringLiteral("Level"), level->address, QStringLiteral("BOOL"),
                              QStringLiteral("Tank <1> & \"2\"")}));
  const QString schema = channeltest::tc6Schema();
  if (schema.isEmpty()) GTEST_SKIP() << "The PLCopen schema folder ../shared/schemas is absent.";
  EXPECT_EQ(channeltest::schemaFailure(path, schema), QString());
}

TEST(ExportFormat, ByNameAndByExtension) {
  using F = channels::ExportFormat;
  // Case does not matter for names or endings. The two differ for PLCopen, whose name is plcopen
  // and whose files end in xml.
  EXPECT_EQ(channels::formatOfName(QStringLiteral("xlsx")), F::Xlsx);
  EXPECT_EQ(channels::formatOfName(QStringLiteral("CSV")), F::Csv);
  EXPECT_EQ(channels::formatOfName(QStringLiteral("plcopen")), F::PlcOpen);
  EXPECT_EQ(channels::formatOfName(QStringLiteral("st")), F::St);
  EXPECT_EQ(channels::formatOfName(QStringLiteral("pdf")), std::nullopt);
  EXPECT_EQ(channels::formatOfPath(QStringLiteral("/a/b.XLSX")), F::Xlsx);
  EXPECT_EQ(channels::formatOfPath(QStringLiteral("b.xml")), F::PlcOpen);
  EXPECT_EQ(channels::formatOfPath(QStringLiteral("b.st")), F::St);
  EXPECT_EQ(channels::formatOfPath(QStringLiteral("b.csv")), F::Csv);
  EXPECT_EQ(channels::formatOfPath(QStringLiteral("b.txt")), std::nullopt);
  EXPECT_EQ(channels::formatOfPath(QStringLiteral("b")), std::nullopt);
}

TEST(FormulaGuard, GoesOnAndComesOffAgain) {
  // The guard is an apostrophe before =, +, -, @, tab or CR. A text that looks guarded already
  // gets a second one: '=1 becomes ''=1, and taking one off restores it. Without that, unguarding
  // would turn a typed '=1 into =1. 'x and a lone apostrophe cannot be mistaken for guarded texts
  // and stay.
  const struct {
    const char* text;
    const char* guarded;
  } cases[] = {{"=1", "'=1"},   {"+1", "'+1"},   {"-1", "'-1"},   {"@a", "'@a"},
               {"\tx", "'\tx"}, {"\rx", "'\rx"}, {"'=1", "''=1"}, {"'x", "'x"},
               {"x=1", "x=1"},  {"", ""},        {"'", "'"},      {"%IX0.0", "%IX0.0"}};
  for (const auto& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(channels::guardFormula(text), QString::fromLatin1(c.guarded)) << c.text;
    EXPECT_EQ(channels::unguardFormula(channels::guardFormula(text)), text) << c.text;
  }
  // The guard goes on first and the quotes enclose it. Whether a comma needs quotes depends on the
  // separator in use.
  EXPECT_EQ(channels::csvField(QStringLiteral("=a;b"), u';'), u"\"'=a;b\"");
  EXPECT_EQ(channels::csvField(QStringLiteral("a,b"), u';'), u"a,b");
  EXPECT_EQ(channels::csvField(QStringLiteral("a\"b"), u','), u"\"a\"\"b\"");
}

}  // namespace
