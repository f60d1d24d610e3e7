#include <gtest/gtest.h>

#include "bom/csvexport.h"
#include "bom/tests/csvreader.h"

namespace {

// A field holding ";" or a double quote is quoted as spreadsheet programs read it; every other
// field is written exactly as the catalogue holds it.
TEST(CsvField, OnlyASemicolonOrAQuoteIsQuoted) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"Tavrix DI8, 8 x DC 24 V", "Tavrix DI8, 8 x DC 24 V"},
      {"  63 907 ", "  63 907 "},
      {"", ""},
      {" - ", " - "},
      {"Filter; 3-ph", "\"Filter; 3-ph\""},
      {"Rail 19\" rack", "\"Rail 19\"\" rack\""},
      {"\"", "\"\"\"\""},
      {";\";", "\";\"\";\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bom::csvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.written)) << c.text;
}

// A line break keeps its field on one line of the file by quoting it; other control characters
// become blanks; a tab and text beyond ASCII stay as they are.
TEST(CsvField, LineBreaksAreQuotedAndControlsBlanked) {
  const struct {
    const char16_t* text;
    const char16_t* written;
  } cases[] = {
      {u"DI8\nDC 24 V", u"\"DI8\nDC 24 V\""},
      {u"DI8\r\nDC 24 V", u"\"DI8\r\nDC 24 V\""},
      {u"\r", u"\"\r\""},
      {u"say \"hi\"\n", u"\"say \"\"hi\"\"\n\""},
      {u"a\tb", u"a\tb"},
      {u"bell\a esc\x1b del\x7f c1\x85.", u"bell  esc  del  c1 ."},
      {u"nul\x01;\x02", u"\"nul ; \""},
      {u"\u00e9 \u20ac \u00a0 \u0178", u"\u00e9 \u20ac \u00a0 \u0178"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bom::csvField(QString::fromUtf16(c.text)), QString::fromUtf16(c.written))
        << QString::fromUtf16(c.text).toStdString();
}

// A catalogue text with line breaks in the middle of a line: every line still reads as the six
// fields it was written with.
TEST(CsvField, ARowWithLineBreaksReadsAsOneRow) {
  const QStringList fields = {QStringLiteral("2"),         QStringLiteral("VT\r\n1"),
                              QStringLiteral("63907"),     QStringLiteral("DI8\n"),
                              QStringLiteral("\rDigital"), QStringLiteral("\u20AC 9")};
  QStringList written;
  for (const QString& f : fields) written << bom::csvField(f);
  const auto rows = csvtest::readCsv(bom::csvBytes(
      {QStringLiteral("Pos;a;b;c;d;e"), written.join(u';'), QStringLiteral("3;;;;;")}));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1], fields);
  for (const QStringList& row : rows) EXPECT_EQ(row.size(), 6);
}

TEST(CsvField, QuotedFieldsReadBackIntoTheirColumns) {
  const QStringList fields = {QStringLiteral("1"), QStringLiteral("VT;1"),
                              QStringLiteral("a \"b\" c"), QStringLiteral("\";\"")};
  QStringList written;
  for (const QString& f : fields) written << bom::csvField(f);
  const auto rows = csvtest::readCsv(bom::csvBytes({written.join(u';'), QStringLiteral("x;y")}));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], fields);
  EXPECT_EQ(rows[1], (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
}

}  // namespace
