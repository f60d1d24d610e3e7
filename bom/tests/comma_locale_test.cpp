// Amounts under a decimal-comma locale. The locale comes from the environment, set before
// anything asks Qt for the system locale, so this file has its own main.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bom/csvexport.h"
#include "bom/listprice.h"
#include "bom/reportlayout.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"

namespace {

// Opens a data file of four priced articles. The prices are written with a point here, so a comma
// in any result comes from the locale.
class CommaLocale : public DataFileTest {
 protected:
  void SetUp() override {
    datafile::Contents c;
    for (const auto& [type, price] : std::vector<std::pair<const char*, const char*>>{
             {"BN-MB", "10.25"}, {"DO2", "0.5"}, {"63817", "9.4"}, {"TR63", "1234.50"}}) {
      c.catalogue.push_back(row(QLatin1String(type)));
      c.catalogue.back().prijs = QLatin1String(price);
    }
    openWith(c);
  }
};

TEST_F(CommaLocale, PricesUseTheDecimalComma) {
  // Stops the test if the Dutch locale did not take effect, since every text below depends on it.
  ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
  const SysInfo station = stationOf({"BN-MB", "DO2"});
  EXPECT_EQ(bom::listPriceMessage(bom::listPrice(store.catalogue(), station)),
            QStringLiteral("The price of the system ex. options is \u20AC 10,75"));

  bom::Selection s = bom::Selection::defaults();
  s.tick(QStringLiteral("TR63"));
  const bom::CsvLines csv = bom::csvLines(store.catalogue(), station, s);
  ASSERT_TRUE(csv.complete());
  ASSERT_EQ(csv.lines.size(), 5);
  EXPECT_TRUE(csv.lines[3].endsWith(QStringLiteral(";\u20AC 9,4"))) << csv.lines[3].toStdString();
  EXPECT_TRUE(csv.lines[4].endsWith(QStringLiteral(";\u20AC 1234,5")));
  // The euro sign is the single byte 0x80 in Windows-1252.
  EXPECT_TRUE(bom::csvBytes(csv.lines).contains("\x80 9,4\r\n"));

  const bom::ReportRows rows = bom::reportRows(store.catalogue(), station, s);
  EXPECT_EQ(rows.bill[0].column3, QStringLiteral("\u20AC 10,25"));
  EXPECT_EQ(rows.bill[1].column3, QStringLiteral("\u20AC 0,5"));
}

}  // namespace

int main(int argc, char** argv) {
  // The last argument overwrites a value already set, so the result does not depend on the user's
  // own environment. LC_ALL takes precedence over the other locale variables.
  setenv("LC_ALL", "nl_NL.UTF-8", 1);
  setenv("LANG", "nl_NL.UTF-8", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
