/*
 * Fixes how stored values become the program's numbers and texts. An Amount counts in
 * ten-thousandths, so 1 is raw 10000, while whole-number columns round straight to an integer,
 * halves to even. Some tests write values into catalogue rows and read them back through
 * LookupType; others call the parser and the conversions directly. A null reads as zero or empty
 * text, but a stored text that is no number ends in a CommandError.
 */
#include <cmath>
#include <limits>

#include "base/commanderror.h"
#include "store/values.h"
#include "testsupport/datafile_fixture.h"

using ValuesTest = DataFileTest;
using schema::Field;

TEST_F(ValuesTest, DecimalsReadExactlyWhateverTheirStorageClass) {
  datafile::Contents contents;
  contents.decimalType = QString();  // no affinity: every value keeps its storage class
  // Adds a catalogue row named after its case, with the value under test in VerbSys, so that each
  // one can be looked up by name.
  auto add = [&](const char* type, const QVariant& verbSys) {
    auto r = row(QString::fromLatin1(type));
    r.overrides[QStringLiteral("VerbSys")] = verbSys;
    contents.catalogue.push_back(r);
  };
  add("REAL", 0.0125);
  add("TEXT", QStringLiteral("0.0075"));
  add("INT", qint64(2));
  add("NULL", QVariant());
  add("NEG", QStringLiteral("-0.25"));
  add("LONG", QStringLiteral("1.00005"));
  add("BAD", QStringLiteral("1,5"));
  openWith(contents);
  // EXPECT_TRUE is used because ASSERT_TRUE returns without a value, which a lambda with a result
  // does not allow; the check of row below then keeps a missing row from being dereferenced.
  auto verbSys = [&](const char* type) {
    const Catalogue::Row* row = store.catalogue().LookupType(QString::fromLatin1(type));
    EXPECT_TRUE(row);
    return row ? row->amount(Field::VerbSys) : Amount();
  };
  EXPECT_EQ(verbSys("REAL").raw(), 125);
  EXPECT_EQ(verbSys("TEXT").raw(), 75);
  EXPECT_EQ(verbSys("REAL") + verbSys("TEXT"), Amount::fromRaw(200));  // exactly 0.02
  EXPECT_EQ(verbSys("INT"), Amount::fromInt(2));
  EXPECT_EQ(verbSys("NULL"), Amount());
  EXPECT_EQ(verbSys("NEG").raw(), -2500);
  // 1.00005 is 10000.5 ten-thousandths and becomes 10001. Halves to even would give 10000, so
  // amounts round by another rule than whole-number columns.
  EXPECT_EQ(verbSys("LONG").raw(), 10001);
  // A decimal comma must throw and not be read as 1 or as 15.
  EXPECT_THROW(verbSys("BAD"), CommandError);
}

TEST_F(ValuesTest, NullsReadAsEmptyTextOrZeroAndNamesIgnoreLetterCase) {
  datafile::Contents contents;
  auto r = row(QStringLiteral("X"));
  r.levnr = QString();
  r.omsch = QStringLiteral("Spannung 0…10 V × 4, Größe µ");
  r.overrides[QStringLiteral("PII_Bits")] = QVariant();
  // It takes both halves to show the rule: always rounding up would turn 2.5 into 3, and cutting
  // off would turn 3.5 into 3.
  r.overrides[QStringLiteral("VoedSys")] = 2.5;
  r.overrides[QStringLiteral("VoedIO")] = 3.5;
  contents.catalogue.push_back(r);
  contents.decimalType = QString();
  openWith(contents);
  const Catalogue::Row* x = store.catalogue().LookupType(QStringLiteral("X"));
  ASSERT_TRUE(x);
  EXPECT_EQ(x->text(Field::Levnr), QString());
  EXPECT_EQ(x->integer(Field::PII_Bits), 0);
  EXPECT_EQ(x->text(Field::Omsch), QStringLiteral("Spannung 0…10 V × 4, Größe µ"));
  EXPECT_EQ(x->value(QStringLiteral("oMSCH")).toString(), x->text(Field::Omsch));
  // value() hands on the null as an empty QVariant, where text() above makes it an empty string.
  EXPECT_EQ(x->value(QStringLiteral("LEVNR")), QVariant());
  // A fractional whole-number column rounds to the even neighbour.
  EXPECT_EQ(x->integer(Field::VoedSys), 2);
  EXPECT_EQ(x->integer(Field::VoedIO), 4);
  EXPECT_THROW(x->value(QStringLiteral("Hint")), CommandError);
}

TEST(AmountParse, AcceptsDecimalTextsAndRefusesOthers) {
  // The numbers are raw ten-thousandths, and nullopt means refused. Spaces around the text are
  // ignored, so " 48.5 " gives 485000. 0.00005 is half a unit and goes up to 1, while 0.00004
  // drops to 0. The last text is an Arabic digit one: Unicode counts it as a digit, but the parser
  // takes only 0 to 9.
  const std::pair<const char*, std::optional<qint64>> cases[] = {
      {"0.0125", 125},    {"12", 120000},      {" 48.5 ", 485000},    {"-0.25", -2500},
      {".5", 5000},       {"3.", 30000},       {"0.00005", 1},        {"0.00004", 0},
      {"", std::nullopt}, {"-", std::nullopt}, {"1,5", std::nullopt}, {"1e3", std::nullopt},
      {"١", std::nullopt}};
  for (const auto& [text, raw] : cases) {
    SCOPED_TRACE(text);
    const auto a = Amount::parse(QString::fromUtf8(text));
    // This must stop the test on a mismatch, since *raw is read below on the strength of a alone.
    ASSERT_EQ(a.has_value(), raw.has_value());
    if (a) {
      EXPECT_EQ(a->raw(), *raw);
    }
  }
}

// Decimals too large to count with end the read with a message, never in an overflow: beyond a
// billion, NaN and infinity; a text column holding such a number reads it as it is.
TEST(ValuesRange, NumbersBeyondTheRangeAreRefusedWithAMessage) {
  // The limit itself still reads, as 1e9 and -1000000000 show; its raw value is 10 to the 13th,
  // well within 64 bits. The limit holds for amounts only: with asInteger set, a number over a
  // thousand times larger is accepted.
  const struct {
    QVariant value;
    bool asInteger;
    const char* message;  // nullptr: read
  } cases[] = {
      {QVariant(1.5e300), false, "'1.5e+300' is not a valid decimal value"},
      {QVariant(-1.5e300), false, "'-1.5e+300' is not a valid decimal value"},
      {QVariant(std::nan("")), false, "'nan' is not a valid decimal value"},
      {QVariant(std::numeric_limits<double>::infinity()), false,
       "'inf' is not a valid decimal value"},
      {QVariant(qint64(2000000000)), false, "'2000000000' is not a valid decimal value"},
      {QVariant(QStringLiteral("99999999999999")), false,
       "'99999999999999' is not a valid decimal value"},
      {QVariant(1e9), false, nullptr},
      {QVariant(QStringLiteral("-1000000000")), false, nullptr},
      {QVariant(1099511627776.0), true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toString().toStdString());
    try {
      if (c.asInteger)
        values::toInt(c.value);
      else
        values::toAmount(c.value);
      // Reached only when the conversion did not throw, so a case that expects a message fails
      // here.
      EXPECT_EQ(c.message, nullptr);
    } catch (const CommandError& e) {
      ASSERT_NE(c.message, nullptr) << e.text().toStdString();
      EXPECT_EQ(e.text(), QString::fromLatin1(c.message));
    }
  }
  // The number is 2 to the 40th, which a double holds exactly, so the integer must match to the
  // last digit.
  EXPECT_EQ(values::toInt(QVariant(1099511627776.0)), qint64(1) << 40);
  EXPECT_EQ(values::toText(QVariant(1.5e300)), QStringLiteral("1.5e+300"));
}

// A whole-number column rounds once, from the value as stored: a value just below a half never
// climbs to the next number by way of a four-decimal amount.
TEST_F(ValuesTest, WholeNumbersRoundOnceHalvesToEven) {
  // Rounded to four decimals first, 3.49996 would become 3.5 and then 4; rounded once it is 3. In
  // the same way 12.500001 would fall back to 12.5 and then 12, but lies above the half and must
  // give 13.
  const std::pair<QVariant, qint64> cases[] = {
      {3.49996, 3},
      {3.5, 4},
      {2.5, 2},
      {-2.5, -2},
      {-3.50001, -4},
      {QStringLiteral("11.49996"), 11},
      {QStringLiteral("11.5"), 12},
      {QStringLiteral("12.5"), 12},
      {QStringLiteral("12.500001"), 13},
      {QStringLiteral("-0.5"), 0},
      {QStringLiteral("-1.5"), -2},
      {QStringLiteral(" 7 "), 7},
      {QStringLiteral(".5"), 0},
      {QStringLiteral("3."), 3},
      {qint64(10), 10},
  };
  datafile::Contents contents;
  contents.decimalType = QString();  // no affinity: every value keeps its storage class
  // Row R0 holds the first case, R1 the second and so on, which lets the loop below find each row
  // again by its index.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto r = row(QStringLiteral("R%1").arg(i));
    r.overrides[QStringLiteral("VoedSys")] = cases[i].first;
    r.overrides[QStringLiteral("VoedIO")] = cases[i].first;
    contents.catalogue.push_back(r);
  }
  auto bad = row(QStringLiteral("BAD"));
  // Digits followed by other text must be refused as a whole, not read as 3.
  bad.overrides[QStringLiteral("VoedIO")] = QStringLiteral("3 A");
  contents.catalogue.push_back(bad);
  openWith(contents);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].first.toString().toStdString());
    const Catalogue::Row* r = store.catalogue().LookupType(QStringLiteral("R%1").arg(i));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(Field::VoedSys), cases[i].second);
    EXPECT_EQ(r->integer(Field::VoedIO), cases[i].second);
  }
  const Catalogue::Row* badRow = store.catalogue().LookupType(QStringLiteral("BAD"));
  ASSERT_TRUE(badRow);
  EXPECT_THROW(badRow->integer(Field::VoedIO), CommandError);
}
