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
