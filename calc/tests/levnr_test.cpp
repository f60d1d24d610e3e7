/*
 * Follows a supplier number from its text to the panel row it counts for. toNumber turns text into
 * an int or throws CommandError, classOf and isBusNode sort the int by range, and channelRow finds
 * its entry in the table that channelRows returns. The last test holds that table against the
 * lists of a new InfoPanel, so a row added or renamed on one side needs the same change on the
 * other.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "base/commanderror.h"
#include "calc/infopanel.h"
#include "calc/levnr.h"

using namespace supplier;

TEST(SupplierNumber, WholeNumbersInDecimalDigits) {
  // White space around the number, one sign and leading zeros are accepted; "007" is decimal 7.
  // The last two entries are the bounds of int, the lower one written as a subtraction because
  // 2147483648 itself does not fit an int.
  const std::pair<const char*, int> good[] = {{"63757", 63757},
                                              {" 63757", 63757},
                                              {"63757 ", 63757},
                                              {"\t63907\n", 63907},
                                              {"+12", 12},
                                              {"-12", -12},
                                              {"0", 0},
                                              {"007", 7},
                                              {"2147483647", 2147483647},
                                              {"-2147483648", -2147483647 - 1}};
  for (const auto& [text, number] : good) {
    SCOPED_TRACE(text);
    EXPECT_EQ(toNumber(QString::fromUtf8(text)), number);
  }
  // Includes the first number past either int bound, and digits from other scripts, which
  // QChar::isDigit would accept; only 0 to 9 count here.
  const char* const bad[] = {"",
                             " ",
                             "63A47",
                             "63757.0",
                             "6.3e4",
                             "1e5",
                             "0x1F",
                             "$1F",
                             "6 3757",
                             "63,757",
                             "--1",
                             "+",
                             "-",
                             "+-1",
                             "2147483648",
                             "-2147483649",
                             "99999999999999999999",
                             "６３７５７",
                             "٦٣٧٥٧"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    try {
      toNumber(QString::fromUtf8(text));
      ADD_FAILURE() << "accepted";
    } catch (const CommandError& e) {
      // The message quotes the text as it was given, before any trimming, so a single space
      // appears between the quotes.
      EXPECT_EQ(
          e.text(),
          QStringLiteral("'%1' is not a valid supplier number.").arg(QString::fromUtf8(text)));
    }
  }
}

TEST(SupplierNumber, ClassesAtTheirBounds) {
  // Input runs from 63827 to 63926 and Output from 63927 to 64026, ends included, while the two
  // power modules are single numbers. 63727 is Other although isBusNode accepts it, so a caller
  // has to ask about bus nodes separately.
  const std::pair<int, SliceClass> cases[] = {
      {63757, SliceClass::PowerModule}, {63758, SliceClass::PowerModule2},
      {63826, SliceClass::Other},       {63827, SliceClass::Input},
      {63926, SliceClass::Input},       {63927, SliceClass::Output},
      {64026, SliceClass::Output},      {64027, SliceClass::Other},
      {63756, SliceClass::Other},       {63759, SliceClass::Other},
      {63727, SliceClass::Other},       {0, SliceClass::Other}};
  for (const auto& [number, cls] : cases) EXPECT_EQ(classOf(number), cls) << number;
  EXPECT_FALSE(isBusNode(63726));
  EXPECT_TRUE(isBusNode(63727));
  EXPECT_TRUE(isBusNode(63737));
  EXPECT_FALSE(isBusNode(63738));
}

// Every channel row feeds a row that its list holds, each list row is fed by exactly one
// number, and that number lies in the class range of its list.
TEST(SupplierNumber, ChannelRowsMatchThePanelLists) {
  const InfoPanel panel;
  QSet<QString> fed;
  for (const ChannelRow& row : channelRows()) {
    SCOPED_TRACE(row.number);
    // The last branch takes whatever is not DI, DO or AI, so a new TypeList value would be looked
    // up in AOlist.
    const KeyValueList& list = row.list == TypeList::DI   ? panel.DIlist
                               : row.list == TypeList::DO ? panel.DOlist
                               : row.list == TypeList::AI ? panel.AIlist
                                                          : panel.AOlist;
    const int i = list.indexOf(row.row);
    // Has to stop the test on -1, which the cast below would turn into a huge index.
    ASSERT_GE(i, 0) << row.row.toString();
    // indexOf ignores letter case, so the exact spelling needs its own comparison.
    EXPECT_EQ(list.rows()[static_cast<std::size_t>(i)].key, row.row.toString()) << "spelling";
    EXPECT_FALSE(fed.contains(row.row.toString()));
    fed.insert(row.row.toString());
    const bool input = row.list == TypeList::DI || row.list == TypeList::AI;
    EXPECT_EQ(classOf(row.number), input ? SliceClass::Input : SliceClass::Output);
    // Compares addresses: the lookup must return the table's own entry, and a second row with the
    // same number would fail here.
    EXPECT_EQ(channelRow(row.number), &row);
    // The count the row's name tells: DI2 2, DO4_2A 4, AI4_16bit_RTD 4, DI8_NPN 8.
    EXPECT_EQ(row.channels, row.row.at(2).digitValue());
  }
  // The fed names are distinct and each was found in a list, so equal totals (11 + 12 + 9 + 4 =
  // 36) mean that no list row is left unfed.
  EXPECT_EQ(fed.size(),
            static_cast<qsizetype>(panel.DIlist.rows().size() + panel.DOlist.rows().size() +
                                   panel.AIlist.rows().size() + panel.AOlist.rows().size()));
  // 63851 and 63830 lie in the Input range yet have no channel row, so the class alone does not
  // promise a non-null result.
  EXPECT_EQ(channelRow(63851), nullptr);
  EXPECT_EQ(channelRow(63830), nullptr);
  EXPECT_EQ(channelRow(63757), nullptr);
}
