// The order list under the decimal-point locale the tests run in.
#include "bom/tests/orderlist_cases.h"

namespace {

using ordertest::OrderListTest;

// Nothing here sets the locale, so this fails when the environment gives another decimal sign; the
// comma run sets LC_ALL in its own main.
TEST_F(OrderListTest, RunsUnderADecimalPoint) {
  EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
}

// Each case starts from the default selection and must give its exact refusal text with no rows at
// all, so a refused order never comes back half filled.
TEST_F(OrderListTest, RefusesWhatCannotBeOrdered) {
  struct Case {
    const char* name;
    SysInfo station;
    // Left empty where the station alone causes the refusal; calling an empty std::function
    // throws, hence the test before the call.
    std::function<void(bom::Selection&)> change;
    QString refusal;
  };
  const Case cases[] = {
      {"an empty station", SysInfo(), {}, bom::kNoDataMessage.toString()},
      {"a station of empty entries", stationOf({""}), {}, bom::kNoDataMessage.toString()},
      {"a module the catalogue lacks",
       stationOf({"BN-MB", "XX9"}),
       {},
       QStringLiteral("Error: XX9 not found in the database.")},
      {"an option the catalogue lacks", stationOf({"BN-MB"}),
       [](bom::Selection& s) { s.tick(QStringLiteral("PSU1-24-2.5")); },
       QStringLiteral("Error: PSU1-24-2.5 not found in the database.")},
      {"a quantity that is no whole number", stationOf({"BN-MB"}),
       [](bom::Selection& s) { s.specials[0].quantity = QStringLiteral("two"); },
       QStringLiteral("Special row 1: the quantity \"two\" is not a whole number of 0 or more.")},
      {"a negative quantity", stationOf({"BN-MB"}),
       [](bom::Selection& s) { s.specials[0].quantity = QStringLiteral("-1"); },
       QStringLiteral("Special row 1: the quantity \"-1\" is not a whole number of 0 or more.")},
      {"a price that is no amount", stationOf({"BN-MB"}),
       [](bom::Selection& s) {
         // Index 1 is "row 2" in the message, which counts from 1. The price keeps its default
         // text "Price2", which is refused once the row is selected with a quantity.
         s.specials[1].selected = true, s.specials[1].quantity = QStringLiteral("1");
       },
       QStringLiteral("Special row 2: the price \"Price2\" is not an amount.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bom::Selection s = bom::Selection::defaults();
    if (c.change) c.change(s);
    const bom::OrderList list = bom::orderList(store.catalogue(), c.station, s);
    EXPECT_EQ(list.refusal, c.refusal);
    EXPECT_TRUE(list.rows.empty());
  }
}

// The two DO2 entries share one row, TR63 counts 2 (one in the station, one ticked), and 63817
// comes last although the station does not list it.
TEST_F(OrderListTest, EmptyEntriesOrderNothingAndAnOptionJoinsItsArticle) {
  bom::Selection s = bom::Selection::defaults();
  // Selected by default, so it is switched off to leave only the station and the ticked option.
  s.specials[0].selected = false;
  s.tick(QStringLiteral("TR63"));
  const bom::OrderList list =
      bom::orderList(store.catalogue(), stationOf({"", "DO2", "TR63", "DO2"}), s);
  ASSERT_TRUE(list.complete());
  // ASSERT stops the test here, since the indexing below needs three rows.
  ASSERT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(list.rows[0].type, QStringLiteral("DO2"));
  EXPECT_EQ(list.rows[1].type, QStringLiteral("TR63"));
  EXPECT_EQ(list.rows[1].quantity, 2);
  EXPECT_EQ(list.rows[2].type, QStringLiteral("63817"));
}

// Only the last extension counts, in either case: "csv" has none and "a.csv.xlsx" ends in another,
// so both give a workbook.
TEST_F(OrderListTest, TheFileNameChoosesTheFormat) {
  for (const char* name : {"a.csv", "/x/Order.CSV", "b.Csv"})
    EXPECT_EQ(bom::orderFormatOf(QLatin1String(name)), bom::OrderFormat::Csv) << name;
  for (const char* name : {"Tavrix-order.xlsx", "order", "csv", "a.csv.xlsx"})
    EXPECT_EQ(bom::orderFormatOf(QLatin1String(name)), bom::OrderFormat::Workbook) << name;
  // Raw amounts count ten-thousandths: 9,40 is 94000.
  EXPECT_EQ(bom::typedAmount(QStringLiteral(" 9,40 ")), Amount::fromRaw(94000));
  EXPECT_EQ(bom::typedAmount(QStringLiteral("\u20AC 12.5")), Amount::fromRaw(125000));
  EXPECT_FALSE(bom::typedAmount(QStringLiteral("1.234,50")));
}

}  // namespace
