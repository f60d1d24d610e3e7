/*
 * Runs the number readers over tables of texts, under the lenient default rules and under kStrict.
 * The decimals are compared through parts(), which flattens a result into one string, and the
 * whole numbers directly. The last test has no expected values of its own: it takes them from
 * QString's conversions at run time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/numbertext.h"

using numbertext::readDecimal;
using numbertext::readInt;
using numbertext::readWholeNumber;

namespace {

// What a text reads as: its sign and digit runs, or "-" for no decimal.
std::string parts(const std::optional<numbertext::Decimal>& d) {
  // Cannot be mistaken for a number that was read, as a negative one starts with "neg ".
  if (!d) return "-";
  // The point is written even without digits after it, so "3." and "3" stay apart.
  return (d->negative ? "neg " : "") + d->whole.toString().toStdString() + (d->point ? "." : "") +
         d->fraction.toString().toStdString();
}

}  // namespace

TEST(NumberText, ReadsDecimalsUnderTheLenientAndTheStrictRules) {
  struct Case {
    const char* text;
    const char* lenient;
    const char* strict;
  };
  const Case cases[] = {
      {"12", "12", "12"},       {"-0.25", "neg 0.25", "neg 0.25"},
      {"+7", "7", "-"},         {" 3.5 ", "3.5", "-"},
      {"\t-4\n", "neg 4", "-"}, {".5", ".5", "-"},
      {"3.", "3.", "-"},        {"007.100", "007.100", "007.100"},
      {"", "-", "-"},           {"   ", "-", "-"},
      {"-", "-", "-"},          {"+", "-", "-"},
      {".", "-", "-"},          {"1,5", "-", "-"},
      {"1.2.3", "-", "-"},      {"1e5", "-", "-"},
      {"--1", "-", "-"},        {"+-1", "-", "-"},
      {"1 2", "-", "-"},        {"0x10", "-", "-"},
      {"\u0663", "-", "-"},  // a digit of another script
      {"12a", "-", "-"},
  };
  for (const Case& c : cases) {
    // Decoded as UTF-8, so that the digit of another script arrives as one character. The named
    // variable also keeps the text alive while parts() reads the views into it.
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(parts(readDecimal(text)), c.lenient) << c.text;
    EXPECT_EQ(parts(readDecimal(text, numbertext::kStrict)), c.strict) << c.text;
  }
}

TEST(NumberText, ReadsWholeNumbersToTheEdgesOfTheirRange) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  // The two results are listed apart because the int range ends first: 2147483648 is a whole
  // number but no int.
  struct Case {
    const char* text;
    std::optional<qint64> whole;
    std::optional<int> asInt;
  };
  const Case cases[] = {
      {"0", 0, 0},
      {"-0", 0, 0},
      {" +42 ", 42, 42},
      {"0012", 12, 12},
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", -2147483648LL, std::numeric_limits<int>::min()},
      {"2147483648", 2147483648LL, std::nullopt},
      {"-2147483649", -2147483649LL, std::nullopt},
      {"9223372036854775807", kMax, std::nullopt},
      {"-9223372036854775808", kMin, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"-9223372036854775809", std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt},
      {"3.0", std::nullopt, std::nullopt},
      {"3.", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"12 apples", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(readWholeNumber(text), c.whole) << c.text;
    EXPECT_EQ(readInt(text), c.asInt) << c.text;
  }
  // Under the strict rules a blank or a plus sign spoils the number, while the minus sign is still
  // taken.
  EXPECT_EQ(readWholeNumber(u" 5", numbertext::kStrict), std::nullopt);
  EXPECT_EQ(readWholeNumber(u"+5", numbertext::kStrict), std::nullopt);
  EXPECT_EQ(readWholeNumber(u"-5", numbertext::kStrict), -5);
}

// The readers keep what Qt's own conversion of a whole number accepts, which they replaced.
TEST(NumberText, AcceptsTheWholeNumbersQtAccepts) {
  for (const char* t : {"12", " -3 ", "+8", "007", "", "-", "1.0", "1e3", "1,000", " ", "0x1F",
                        "9223372036854775807", "9223372036854775808", "2147483648", "\t9\n"}) {
    const QString text = QString::fromLatin1(t);
    bool ok = false;
    const qlonglong l = text.toLongLong(&ok);
    EXPECT_EQ(readWholeNumber(text), ok ? std::optional<qint64>(l) : std::nullopt) << t;
    // This overwrites ok, so the comparison of the 64-bit result has to come before it.
    const int i = text.toInt(&ok);
    EXPECT_EQ(readInt(text), ok ? std::optional<int>(i) : std::nullopt) << t;
  }
}
