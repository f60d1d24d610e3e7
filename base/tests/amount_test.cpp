/*
 * Checks Amount's sums, its two ways of rounding and its written form. Most values are made from
 * text by a(), so the tests lean on Amount::parse as well. The results are compared as exact
 * counts or texts, without a tolerance.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "base/amount.h"

namespace {
// Dereferences without a check, so it is only for texts that parse; for a malformed one the
// behaviour would be undefined.
Amount a(const char* text) {
  return *Amount::parse(QString::fromLatin1(text));
}
}  // namespace

TEST(Amount, AddsAndSubtractsWithoutLoss) {
  EXPECT_EQ(a("0.0125") + a("0.0075"), a("0.02"));
  // Neither double is exact in binary, but each is rounded to its count, 125 and 75, before the
  // addition, so the sum is exactly 200.
  EXPECT_EQ(Amount::fromDouble(0.0125) + Amount::fromDouble(0.0075), Amount::fromRaw(200));
  Amount sum;
  for (int i = 0; i < 64; ++i) sum += a("0.0075");
  EXPECT_EQ(sum, a("0.48"));
  // Ten thousand times a tenth of a milliampere is one ampere exactly.
  Amount small;
  for (int i = 0; i < 10000; ++i) small += a("0.0001");
  EXPECT_EQ(small, Amount::fromInt(1));
  EXPECT_EQ(Amount::fromInt(3) - a("3.7"), a("-0.7"));
  EXPECT_EQ(a("48.5") + Amount::fromInt(13) * 3, a("87.5"));
}

TEST(Amount, RoundsToFourDecimals) {
  // As a double, 0.1 + 0.2 lies slightly above 0.3 and must still give 3000.
  const std::pair<double, qint64> doubles[] = {{0.0125, 125},  {0.00005, 1}, {0.00004, 0},
                                               {-0.00005, -1}, {2.5, 25000}, {0.1 + 0.2, 3000}};
  for (const auto& [value, raw] : doubles) EXPECT_EQ(Amount::fromDouble(value).raw(), raw) << value;
  EXPECT_EQ(a("0.12345").raw(), 1235);
  EXPECT_EQ(a("0.12344").raw(), 1234);
  EXPECT_EQ(a("-0.00005").raw(), -1);
  // To a whole number: a half goes to the even neighbour.
  const std::pair<const char*, qint64> whole[] = {{"2.5", 2},    {"3.5", 4},     {"-2.5", -2},
                                                  {"-3.5", -4},  {"0.5", 0},     {"1.5", 2},
                                                  {"2.5001", 3}, {"-0.4999", 0}, {"7", 7}};
  for (const auto& [text, n] : whole) EXPECT_EQ(a(text).roundedToInt(), n) << text;
}

TEST(Amount, WritesItsShortestForm) {
  const std::pair<const char*, const char*> cases[] = {{"2", "2"},
                                                       {"2.0000", "2"},
                                                       {"0.035", "0.035"},
                                                       {"48.5", "48.5"},
                                                       {"-0.25", "-0.25"},
                                                       {"0", "0"},
                                                       {"-0", "0"},
                                                       {"0.0001", "0.0001"},
                                                       {"-0.0001", "-0.0001"},
                                                       {"1234567.5", "1234567.5"},
                                                       {"100", "100"},
                                                       {"10.01", "10.01"}};
  // Fixed locales, so that the result does not depend on the settings of the machine.
  const QLocale point(QLocale::English, QLocale::UnitedStates);
  const QLocale comma(QLocale::Dutch, QLocale::Netherlands);
  const QLocale german(QLocale::German, QLocale::Germany);
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    const QString expected = QString::fromLatin1(out);
    EXPECT_EQ(a(in).toString(point), expected);
    QString withComma = expected;
    withComma.replace(u'.', u',');
    EXPECT_EQ(a(in).toString(comma), withComma);  // and no thousands separator
    EXPECT_EQ(a(in).toString(german), withComma);
  }
  EXPECT_EQ(a("0.035").toString(comma), QStringLiteral("0,035"));
  // One above the lowest raw value, so that the magnitude without its sign, 9223372036854775807,
  // still fits 64 bits.
  EXPECT_EQ(Amount::fromRaw(INT64_MIN + 1).toString(point),
            QStringLiteral("-922337203685477.5807"));
}
