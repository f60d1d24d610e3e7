/*
 * Checks the summed list price of a station and the message that shows it, with the point and
 * comma locales passed in explicitly so that the system locale plays no part.
 */
#include <gtest/gtest.h>

#include "bom/listprice.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"

namespace {

class ListPrice : public DataFileTest {
 protected:
  void SetUp() override {
    datafile::Contents c;
    const std::vector<std::pair<const char*, const char*>> prices = {
        {"BN-PN", "295"}, {"DI8", "61.5"}, {"BN-MB", "10.25"}, {"DO2", "0.5"}, {"63817", "9.8"}};
    for (const auto& [type, price] : prices) {
      c.catalogue.push_back(row(QLatin1String(type)));
      c.catalogue.back().prijs = QLatin1String(price);
    }
    openWith(c);
  }
};

TEST_F(ListPrice, TheExactSumOfTheKnownEntriesInEitherLocale) {
  const QLocale point(QLocale::English, QLocale::UnitedStates);
  const QLocale comma(QLocale::Dutch, QLocale::Netherlands);
  const struct {
    SysInfo station;
    const char16_t* pointText;
    const char16_t* commaText;
  } cases[] = {
      {stationOf({"BN-PN", "DI8", "DI8"}), u"418", u"418"},
      {stationOf({"BN-MB", "DO2"}), u"10.75", u"10,75"},
      {stationOf({"BN-MB", "NOPE", "DO2"}), u"10.75", u"10,75"},  // unknown types add nothing
      {SysInfo(), u"0", u"0"},                                    // no end plate either
  };
  // The sum is taken once per station and only then formatted, so both texts show the same amount.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.station.toString().toStdString());
    const Amount sum = bom::listPrice(store.catalogue(), c.station);
    const QString prefix = QStringLiteral("The price of the system ex. options is \u20AC ");
    EXPECT_EQ(bom::listPriceMessage(sum, point), prefix + QString::fromUtf16(c.pointText));
    EXPECT_EQ(bom::listPriceMessage(sum, comma), prefix + QString::fromUtf16(c.commaText));
  }
  // Many small terms add without loss.
  SysInfo many = stationOf({"BN-MB"});
  for (int i = 0; i < 64; ++i) many.append(QStringLiteral("DO2"));
  // Raw amounts count ten-thousandths: 10.25 is 102500 and each 0.5 is 5000, so the sum is 422500,
  // or 42.25.
  EXPECT_EQ(bom::listPrice(store.catalogue(), many), Amount::fromRaw(102500 + 64 * 5000));
}

}  // namespace
