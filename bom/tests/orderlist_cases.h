/*
 * Builds an order list from a fixed catalogue, station and selection and checks it in memory, as a
 * workbook and as a CSV file. Both file tests write the bytes into the fixture's directory, read
 * them back and compare the cells with expectedRows(), whose numbers are written with a point. The
 * tests are defined in this header, so only one source file of a program may include it.
 */
#pragma once

// The order list and its two files, read back. Included by a test program that runs under a
// decimal-point locale and by one that runs under a decimal-comma locale; the figures are the
// same, only the CSV file's decimal separator follows the locale.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "bom/csvexport.h"
#include "bom/orderlist.h"
#include "bom/selection.h"
#include "bom/tests/orderreader.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"

namespace ordertest {

using namespace Qt::StringLiterals;

class OrderListTest : public DataFileTest {
 protected:
  void SetUp() override {
    datafile::Contents c;
    // The order matters, as the lines after the loop change entries 0 and 1 by index. TR630 is
    // ticked only in the last test, where its 0.0125 needs four decimals.
    for (const auto& [type, price] :
         std::vector<std::pair<const char*, const char*>>{{"BN-MB", "10.25"},
                                                          {"DO2", "0.5"},
                                                          {"DI8", "20"},
                                                          {"PM2", "86"},
                                                          {"63817", "9.4"},
                                                          {"TR63", "1234.50"},
                                                          {"PSU1-24-1", "99.99"},
                                                          {"TR630", "0.0125"}}) {
      c.catalogue.push_back(row(QLatin1String(type)));
      c.catalogue.back().prijs = QLatin1String(price);
      // Gives each article a number different from its type, so that a mix-up of the two columns
      // shows.
      c.catalogue.back().velnr = QStringLiteral("VT-") + QLatin1String(type);
    }
    c.catalogue[0].mw = 375;
    // A supplier number of its own for BN-MB; the other articles keep the 63907 that row() gives
    // them.
    c.catalogue[0].levnr = QStringLiteral("63731");
    // The semicolon and the quotes force the CSV field to be quoted, and the plus-minus sign tests
    // the encoding.
    c.catalogue[1].omsch = QStringLiteral("Digital output; 2 x \"24 V\" \u00B1 5 %");
    openWith(c);
  }

  // Repeated modules, two options, the rail of special row 1 (2 at "9,40"), a special row of
  // our own and one of quantity 0.
  static bom::Selection selection() {
    bom::Selection s = bom::Selection::defaults();
    s.tick(QStringLiteral("TR63"));
    s.tick(QStringLiteral("PSU1-24-1"));
    // The quantity has blanks around it and must count as 5. The price uses a point while the
    // rail's "9,40" uses a comma, so both separators must be understood under either locale.
    s.specials[2] = {true, QStringLiteral(" 5 "), QStringLiteral("K-77"),
                     QStringLiteral("Cable duct, grey"), QStringLiteral("12.5")};
    // Selected, but with quantity 0, so no expected row exists for it.
    s.specials[3] = {true, QStringLiteral("0"), QStringLiteral("K-78"), QStringLiteral("None"),
                     QStringLiteral("3")};
    return s;
  }
  // DO2 stands three times, not all side by side: it must become one row of quantity 3 at its
  // first place, before DI8.
  static SysInfo station() { return stationOf({"BN-MB", "DO2", "DO2", "DI8", "DO2", "PM2"}); }
};

// What the reader must find: quantity, article number, supplier number, type, description,
// unit price, extended price.
inline std::vector<QStringList> expectedRows() {
  // The total is 10.25 + 1.5 + 20 + 86 + 9.4 + 1234.5 + 99.99 + 18.8 + 62.5 = 1542.94. A change to
  // a price, the station or the selection must be carried through to this table.
  const bom::RailDefault& rail = bom::railDefault();
  return {
      {u"Quantity"_s, u"Article number"_s, u"Supplier number"_s, u"Type"_s, u"Description"_s,
       u"Unit list price"_s, u"Extended price"_s},
      {u"1"_s, u"VT-BN-MB"_s, u"63731"_s, u"BN-MB"_s, u"Module BN-MB"_s, u"10.25"_s, u"10.25"_s},
      {u"3"_s, u"VT-DO2"_s, u"63907"_s, u"DO2"_s, u"Digital output; 2 x \"24 V\" \u00B1 5 %"_s,
       u"0.5"_s, u"1.5"_s},
      {u"1"_s, u"VT-DI8"_s, u"63907"_s, u"DI8"_s, u"Module DI8"_s, u"20"_s, u"20"_s},
      {u"1"_s, u"VT-PM2"_s, u"63907"_s, u"PM2"_s, u"Module PM2"_s, u"86"_s, u"86"_s},
      {u"1"_s, u"VT-63817"_s, u"63907"_s, u"63817"_s, u"Module 63817"_s, u"9.4"_s, u"9.4"_s},
      {u"1"_s, u"VT-TR63"_s, u"63907"_s, u"TR63"_s, u"Module TR63"_s, u"1234.5"_s, u"1234.5"_s},
      {u"1"_s, u"VT-PSU1-24-1"_s, u"63907"_s, u"PSU1-24-1"_s, u"Module PSU1-24-1"_s, u"99.99"_s,
       u"99.99"_s},
      {u"2"_s, rail.articleNumber, u""_s, u""_s, rail.description, u"9.4"_s, u"18.8"_s},
      {u"5"_s, u"K-77"_s, u""_s, u""_s, u"Cable duct, grey"_s, u"12.5"_s, u"62.5"_s},
      {u""_s, u""_s, u""_s, u""_s, u"Total"_s, u""_s, u"1542.94"_s},
  };
}

TEST_F(OrderListTest, OneRowPerArticleWithItsQuantityAndPrice) {
  const bom::OrderList list = bom::orderList(store.catalogue(), station(), selection());
  ASSERT_TRUE(list.complete()) << list.refusal.toStdString();
  // Seven catalogue articles and two special rows; the heading and the total that the files add
  // are not counted here.
  ASSERT_EQ(list.rows.size(), 9u);
  EXPECT_EQ(list.rows[1].quantity, 3);
  // Three times 0.5 is 1.5, which is 15000 in ten-thousandths.
  EXPECT_EQ(list.rows[1].extendedPrice(), Amount::fromRaw(15000));
  EXPECT_TRUE(list.rows[7].special);
  EXPECT_EQ(list.total(), Amount::fromRaw(15429400));
}

TEST_F(OrderListTest, TheWorkbookReadsBackWithNumbersInACurrencyFormat) {
  const bom::OrderList list = bom::orderList(store.catalogue(), station(), selection());
  const QString path = dir.filePath(QStringLiteral("order.xlsx"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bom::orderFileBytes(list, path));
  // Closing flushes the buffered bytes, so the reader finds the whole file.
  file.close();

  const ReadBack back = readBack(path, true);
  ASSERT_TRUE(back.failure.isEmpty()) << back.failure.toStdString();
  const std::vector<QStringList> expected = expectedRows();
  // Must hold before the loop, which indexes both tables by the same row.
  ASSERT_EQ(back.cells.size(), expected.size());
  for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(back.cells[r], expected[r]) << r;
  // Quantities are plain numbers; every price, the total included, is in euro with two decimals.
  EXPECT_EQ(back.formats[2][0], QStringLiteral("General"));
  // Leaves out the heading and the total row. The total row has no unit price, so only its column
  // 6 is checked, after the loop.
  for (std::size_t r = 1; r + 1 < back.formats.size(); ++r)
    for (int c : {5, 6}) {
      EXPECT_TRUE(back.formats[r][c].contains(QChar(0x20AC))) << back.formats[r][c].toStdString();
      EXPECT_TRUE(back.formats[r][c].contains(QStringLiteral("0.00")));
    }
  EXPECT_TRUE(back.formats.back()[6].contains(QChar(0x20AC)));
}

TEST_F(OrderListTest, TheCsvFileReadsBackInTheLocalesDecimals) {
  const bom::OrderList list = bom::orderList(store.catalogue(), station(), selection());
  const QString path = dir.filePath(QStringLiteral("order.CSV"));
  // The suffix is in capitals and must still select the CSV format.
  ASSERT_EQ(bom::orderFormatOf(path), bom::OrderFormat::Csv);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bom::orderFileBytes(list, path));
  file.close();

  const ReadBack back = readBack(path, false);
  ASSERT_TRUE(back.failure.isEmpty()) << back.failure.toStdString();
  EXPECT_TRUE(back.byteOrderMark);
  const QString separator = QLocale::system().decimalPoint();
  std::vector<QStringList> expected = expectedRows();
  // Prices with two decimals (four where they need them) in the locale's separator.
  auto price = [&](QString dotted) {
    // The total row has an empty unit price, which must stay empty rather than become a zero
    // amount.
    if (dotted.isEmpty()) return dotted;
    // Under a comma locale "20" becomes "20,00" and "0.5" becomes "0,50"; decimals beyond two are
    // kept.
    const qsizetype dot = dotted.indexOf(u'.');
    QString whole = dot < 0 ? dotted : dotted.left(dot);
    QString decimals = dot < 0 ? QString() : dotted.mid(dot + 1);
    while (decimals.size() < 2) decimals += u'0';
    return whole + separator + decimals;
  };
  // Starts at 1 because the heading has words in these columns, to which price() would add
  // decimals.
  for (std::size_t r = 1; r < expected.size(); ++r)
    for (int c : {5, 6}) expected[r][c] = price(expected[r][c]);
  ASSERT_EQ(back.cells.size(), expected.size());
  for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(back.cells[r], expected[r]) << r;
  // States the total directly, so that a mistake in price() cannot hide a wrong one.
  EXPECT_EQ(back.cells.back()[6], QStringLiteral("1542") + separator + QStringLiteral("94"));
}

TEST_F(OrderListTest, FourDecimalsWhereAPriceHasThem) {
  bom::Selection s = bom::Selection::defaults();
  // Without the rail, the order holds only the station's articles and TR630.
  s.specials[0].selected = false;
  s.tick(QStringLiteral("TR630"));
  const bom::OrderList list = bom::orderList(store.catalogue(), stationOf({"BN-MB", "DO2"}), s);
  ASSERT_TRUE(list.complete());
  const QString csv = QString::fromUtf8(bom::orderCsvBytes(list));
  const QString d = QLocale::system().decimalPoint();
  // Quantity is 1, so unit and extended price are the same and end the row together.
  EXPECT_TRUE(csv.contains(QStringLiteral(";0") + d + QStringLiteral("0125;0") + d +
                           QStringLiteral("0125\r\n")))
      << csv.toStdString();
  // 10.25 + 0.5 + 9.4 + 0.0125 = 20.1625: the 9.4 is article 63817, and the total keeps all four
  // decimals too.
  EXPECT_TRUE(csv.endsWith(QStringLiteral(";Total;;20") + d + QStringLiteral("1625\r\n")));
}

}  // namespace ordertest
