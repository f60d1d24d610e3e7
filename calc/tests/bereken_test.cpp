/*
 * Runs Bereken on stations built from the shared test catalogue and compares the panel with
 * figures worked out by hand. One helper checks the computed rows, the fixed height, the
 * separators and the four type lists together, so a test states a whole panel at once. Many tests
 * first calculate a different station into the same panel, because what a calculation clears,
 * overwrites or leaves standing is part of what they check. That makes the order of the calls
 * within a test matter.
 */
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include "base/commanderror.h"
#include "calc/bereken.h"
#include "calc/tests/calc_fixture.h"

using namespace calctest;
using namespace Qt::Literals::StringLiterals;

namespace {

// The fifteen computed rows of INFlist in panel order: input bits (capacity, Used, Result),
// output bits, system supply, I/O supply, then power loss, count and length.
struct Expected {
  // Paired by index with kComputedKeys, so the order of the two must change together. Figures are
  // written with a point and pass through loc() before they are compared.
  std::array<const char*, 15> inf;
  QMap<QString, QString> channels;  // type-list rows that are not "0"
};

constexpr std::array<QStringView, 15> kComputedKeys = {
    infokey::ImageInputsBits,  infokey::PiiUsed,          infokey::PiiResult,
    infokey::ImageOutputsBits, infokey::PioUsed,          infokey::PioResult,
    infokey::SystemPowerAmps,  infokey::SpUsed,           infokey::SpResult,
    infokey::IoPowerAmps,      infokey::IpUsed,           infokey::IpResult,
    infokey::SystemPowerLoss,  infokey::NumberOffModules, infokey::SystemLength};

// Checks every row of the type lists, not just the expected ones, so a count that lands in the
// wrong row or is left over from an earlier station fails. One map serves all four lists: a key
// that stood in two of them would be expected to show the same value in both.
void expectPanel(const InfoPanel& panel, const Expected& e) {
  for (std::size_t i = 0; i < kComputedKeys.size(); ++i)
    EXPECT_EQ(panel.INFlist.value(kComputedKeys[i]), loc(e.inf[i])) << kComputedKeys[i].toString();
  EXPECT_EQ(panel.INFlist.value(infokey::SystemHeight), QStringLiteral("110"));
  for (const KeyValueRow& row : panel.INFlist.rows())
    if (row.key == infokey::Separator) {
      EXPECT_EQ(row.value, QString());
    }
  for (const KeyValueList* list : {&panel.DIlist, &panel.DOlist, &panel.AIlist, &panel.AOlist})
    for (const KeyValueRow& row : list->rows())
      EXPECT_EQ(row.value, e.channels.value(row.key, QStringLiteral("0"))) << row.key;
}

}  // namespace

using BerekenTest = CalcTest;

// Each figure below is worked out by hand from the rows of smallCatalogue().
TEST_F(BerekenTest, StationsGiveTheFiguresOfTheirCatalogueRows) {
  struct Case {
    const char* name;
    SysInfo station;
    Expected expected;
  };
  // The length is 48.5 for the first entry and 13 for each further one, known to the catalogue or
  // not: six entries give 48.5 + 5 x 13 = 113.5. In the case with negative Results the output bits
  // are 2 x 4 x 16 + 8 + 2 = 138 of 64, hence -74, and the I/O supply is 4 - (0.25 + 0.25 + 0.5 +
  // 10 + 0.01) = -7.01. The row of BN-PN has currents and a loss of its own, so the zeros of the
  // first case show that these are not counted.
  const Case cases[] = {
      {"bus node alone",
       stationOf({"BN-PN"}),
       {{"256", "0", "256", "256", "0", "256", "3", "0", "3", "10", "0", "10", "0", "1", "48.5"},
        {}}},
      {"one DI4",
       stationOf({"BN-PN", "DI4"}),
       {{"256", "4", "252", "256", "0", "256", "3", "0.0125", "2.9875", "10", "0.01", "9.99",
         "0.35", "2", "61.5"},
        {{u"DI4"_s, u"4"_s}}}},
      {"0.0125 A and 0.0075 A make exactly 0.02 A",
       stationOf({"BN-PN", "DI4", "DI8"}),
       {{"256", "12", "244", "256", "0", "256", "3", "0.02", "2.98", "10", "0.01", "9.99", "0.85",
         "3", "74.5"},
        {{u"DI4"_s, u"4"_s}, {u"DI8"_s, u"8"_s}}}},
      {"three modules, length 87.5; AI_U 2 takes 32 bits",
       stationOf({"BN-PN", "DI4", "DI8", "AI2_U"}),
       {{"256", "44", "212", "256", "0", "256", "3", "0.055", "2.945", "10", "0.03", "9.97", "1.45",
         "4", "87.5"},
        {{u"DI4"_s, u"4"_s}, {u"DI8"_s, u"8"_s}, {u"AI2_16bit_0..10Vdc"_s, u"2"_s}}}},
      {"PM2 raises both capacities and its own currents count",
       stationOf({"BN-PN", "PM2", "DI4"}),
       {{"256", "4", "252", "256", "0", "256", "5", "0.0625", "4.9375", "14", "0.03", "13.97",
         "1.85", "3", "74.5"},
        {{u"DI4"_s, u"4"_s}}}},
      {"each PM adds 10 A to the I/O supply",
       stationOf({"BN-PN", "PM", "PM"}),
       {{"256", "0", "256", "256", "0", "256", "3", "0.02", "2.98", "30", "0", "30", "2", "3",
         "74.5"},
        {}}},
      {"input bits without a channel row, and every kind of input channel",
       stationOf({"BN-PN", "DI2_PARA_X", "MIX_IN"}),
       {{"256", "39", "217", "256", "0", "256", "3", "0.01", "2.99", "10", "0", "10", "0.2", "3",
         "74.5"},
        {}}},
      {"a station using more than it has shows negative Results",
       stationOf({"BN-MB", "AO4_U", "AO4_U", "DO8", "IO10", "DI4"}),
       {{"128", "4", "124", "64", "138", "-74", "2", "0.2325", "1.7675", "4", "11.01", "-7.01",
         "5.55", "6", "113.5"},
        {{u"AO4_16bit_0..10Vdc"_s, u"8"_s},
         {u"DO8"_s, u"8"_s},
         {u"DO2_Rel"_s, u"2"_s},
         {u"DI4"_s, u"4"_s}}}},
      {"another width and a type missing from the catalogue take no part",
       stationOf({"BN-PN", "WIDE", "XYZ", "DI8"}),
       {{"256", "8", "248", "256", "0", "256", "3", "0.0075", "2.9925", "10", "0", "10", "0.5", "4",
         "87.5"},
        {{u"DI8"_s, u"8"_s}}}},
      {"other slice modules count in the currents and the loss",
       stationOf({"BN-PN", "PD", "HOG", "BOTH"}),
       {{"256", "0", "256", "256", "4", "252", "3", "3.7", "-0.7", "10", "14", "-4", "3.5", "4",
         "87.5"},
        {{u"DO2_2A"_s, u"2"_s}, {u"DO2_PWM"_s, u"2"_s}}}},
      {"a later bus node assigns the capacity again",
       stationOf({"BN-PN", "PM2", "BN-MB", "DI4"}),
       {{"128", "4", "124", "64", "0", "64", "2", "0.0625", "1.9375", "4", "0.03", "3.97", "1.85",
         "4", "87.5"},
        {{u"DI4"_s, u"4"_s}}}},
      {"a bus node without a supplier number is fine here",
       stationOf({"BN-NOLEV", "DI8"}),
       {{"16", "8", "8", "16", "0", "16", "1", "0.0075", "0.9925", "1", "0", "1", "0.5", "2",
         "61.5"},
        {{u"DI8"_s, u"8"_s}}}},
      {"no bus node at the head: the capacity is what the power modules add",
       stationOf({"", "DI4", "PM"}),
       {{"0", "4", "-4", "0", "0", "0", "0", "0.0225", "-0.0225", "10", "0.01", "9.99", "1.35", "3",
         "74.5"},
        {{u"DI4"_s, u"4"_s}}}},
      {"a type missing from the catalogue at the head",
       stationOf({"XYZ", "PM2"}),
       {{"0", "0", "0", "0", "0", "0", "2", "0.05", "1.95", "4", "0.02", "3.98", "1.5", "2",
         "61.5"},
        {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A panel that a calculation of another station has filled before.
    InfoPanel panel;
    // This station fills sums, capacities and type-list rows that the case must clear or
    // overwrite; on a fresh panel a missing reset would go unnoticed.
    Bereken(store.catalogue(), stationOf({"BN-MB", "PM", "PM2", "DI8", "AO4_U"}), panel);
    Bereken(store.catalogue(), c.station, panel);
    expectPanel(panel, c.expected);
    // The same station again: nothing drifts.
    const InfoPanel once = panel;
    // Compares the whole panel, so a sum that added to its old value instead of starting from zero
    // would show here.
    Bereken(store.catalogue(), c.station, panel);
    EXPECT_EQ(panel, once);
  }
}

// The two halves pin the rule only together: rounding up would give 3 and 4, cutting off 2 and 3,
// and rounding to even gives 2 and 4.
TEST_F(BerekenTest, BusNodeSuppliesRoundToTheEvenNeighbour) {
  InfoPanel panel;
  Bereken(store.catalogue(), stationOf({"BN-MB"}), panel);  // 2.5 A and 3.5 A in the catalogue
  EXPECT_EQ(panel.INFlist.value(infokey::SystemPowerAmps), QStringLiteral("2"));
  EXPECT_EQ(panel.INFlist.value(infokey::IoPowerAmps), QStringLiteral("4"));
}

// A supply too large to count with ends the calculation with a message, never in an overflow.
TEST(BerekenRange, ABusNodeSupplyBeyondCountingEndsWithAMessage) {
  for (const char* column : {"VoedSys", "VoedIO"}) {
    SCOPED_TRACE(column);
    // A new directory and store for each column. The directory is declared before the store, so
    // the store is destroyed first and its file is not removed while it is still open.
    QTemporaryDir dir;
    datafile::Contents contents;
    datafile::CatalogueRow bn = calctest::busNode("BN-PN", "63729", 256, 256, 3, 10);
    // 2 to the power 60 still fits a 64-bit integer, so the column can be read; it is the step to
    // an Amount that refuses it.
    bn.overrides[QString::fromLatin1(column)] = QVariant(qint64(1) << 60);
    contents.catalogue.push_back(bn);
    datafile::write(QDir(dir.path()).filePath(Store::dataFileName()), contents);
    Store store;
    ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
    InfoPanel panel;
    try {
      Bereken(store.catalogue(), stationOf({"BN-PN"}), panel);
      // Does not leave the test as FAIL() would, so the second column is still tried.
      ADD_FAILURE() << "no message";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), QStringLiteral("'1152921504606846976' is not a valid decimal value"));
    }
  }
}

// The second station has no input module at all, so the input sum and the DI4 row must be written
// back to 0 and not merely left alone because no entry touches them.
TEST_F(BerekenTest, RemovingTheLastInputModuleGivesTheFullImageBack) {
  InfoPanel panel;
  Bereken(store.catalogue(), stationOf({"BN-PN", "DI4", "DO8"}), panel);
  EXPECT_EQ(panel.INFlist.value(infokey::PiiUsed), QStringLiteral("4"));
  Bereken(store.catalogue(), stationOf({"BN-PN", "DO8"}), panel);
  EXPECT_EQ(panel.INFlist.value(infokey::PiiUsed), QStringLiteral("0"));
  EXPECT_EQ(panel.INFlist.value(infokey::PiiResult), QStringLiteral("256"));
  EXPECT_EQ(panel.DIlist.value(u"DI4"), QStringLiteral("0"));
  EXPECT_EQ(panel.DOlist.value(u"DO8"), QStringLiteral("8"));
}

TEST_F(BerekenTest, SixtyFiveEntriesAreWalkedAndSixtySixAreNot) {
  QStringList types{QStringLiteral("BN-PN")};
  for (int i = 0; i < 64; ++i) types << QStringLiteral("DI8");
  InfoPanel panel;
  // Leaves other capacities in the panel, so the 256, 3 and 10 expected next must come from the
  // walk of the 65 entries.
  Bereken(store.catalogue(), stationOf({"BN-MB"}), panel);
  Bereken(store.catalogue(), stationOf(types), panel);
  // 64 x 8 bits, 64 x 0.0075 A, 64 x 0.5 W; length 48.5 + 13 x 64.
  expectPanel(panel, {{"256", "512", "-256", "256", "0", "256", "3", "0.48", "2.52", "10", "0",
                       "10", "32", "65", "880.5"},
                      {{u"DI8"_s, u"512"_s}}});

  // One more: nothing is counted, the capacity stays what the calculation before left.
  Bereken(store.catalogue(), stationOf({"BN-MB", "PM2"}), panel);
  // The entry count and the length still follow the station: 66 and 48.5 + 13 x 65 = 893.5. The
  // supplies are those of BN-MB with a PM2, 2 + 2 = 4 and 4 + 4 = 8, and with nothing used each
  // Result equals its capacity.
  types << QStringLiteral("DI8");
  Bereken(store.catalogue(), stationOf(types), panel);
  expectPanel(
      panel,
      {{"128", "0", "128", "64", "0", "64", "4", "0", "4", "8", "0", "8", "0", "66", "893.5"}, {}});
}

TEST_F(BerekenTest, AnEmptyStationCountsNothingAndHasNoLength) {
  InfoPanel panel;
  Bereken(store.catalogue(), stationOf({"BN-PN", "DI4"}), panel);
  // The capacities of BN-PN stay while the sums return to 0 and the Results are worked out again.
  // The length is 0, not the 48.5 - 13 = 35.5 that the rule for longer stations would give.
  Bereken(store.catalogue(), SysInfo(), panel);
  expectPanel(
      panel,
      {{"256", "0", "256", "256", "0", "256", "3", "0", "3", "10", "0", "10", "0", "0", "0"}, {}});
}

TEST_F(BerekenTest, ANonNumericSupplierNumberStopsAtThatEntry) {
  InfoPanel panel;
  // Supplies the old Results looked for below: 128 input bits, 64 - 8 = 56 output bits, 2 - 0.02 =
  // 1.98 A and 4 - 0.5 = 3.5 A.
  Bereken(store.catalogue(), stationOf({"BN-MB", "DO8"}), panel);
  const InfoPanel before = panel;
  try {
    // DI8 stands behind the bad entry and must not be reached: the input sum stays at 4 instead of
    // 12.
    Bereken(store.catalogue(), stationOf({"BN-PN", "DI4", "BAD", "DI8"}), panel);
    FAIL() << "no error";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("'63A47' is not a valid supplier number."));
  }
  // Written before the entry: the capacity of BN-PN and the sums of DI4. Not written: the
  // Results, the count and the length, which keep the values of the calculation before.
  expectPanel(panel, {{"256", "4", "128", "256", "0", "56", "3", "0.0125", "1.98", "10", "0.01",
                       "3.5", "0.35", "2", "61.5"},
                      {{u"DI4"_s, u"4"_s}}});
  EXPECT_EQ(before.INFlist.value(infokey::PioResult), QStringLiteral("56"));

  // An empty supplier number is no whole number either.
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the text and throws again for EXPECT_THROW, which fails if
          // nothing was thrown; the catch alone would let that pass.
          Bereken(store.catalogue(), stationOf({"BN-PN", "BLANK_NR"}), panel);
        } catch (const CommandError& e) {
          EXPECT_EQ(e.text(), QStringLiteral("'' is not a valid supplier number."));
          throw;
        }
      },
      CommandError);

  // The next calculation starts afresh.
  Bereken(store.catalogue(), stationOf({"BN-PN", "DI8"}), panel);
  expectPanel(panel, {{"256", "8", "248", "256", "0", "256", "3", "0.0075", "2.9925", "10", "0",
                       "10", "0.5", "2", "61.5"},
                      {{u"DI8"_s, u"8"_s}}});
}

// In ALL each channel column has a count of its own, so a column left out or given the wrong
// weight changes the total: 15 + 16 x 51 = 831 and 87 + 16 x 37 = 679. Its supplier number lies in
// the output range and its input sum is still 831, so these functions go by the columns and leave
// the class to their caller.
TEST_F(BerekenTest, ProcessImageSumsWeighAnalogueChannelsSixteenfold) {
  const std::tuple<const char*, int, int> cases[] = {
      // 1+2+3+4+5 + 16 x (6+7+8+9+10+11); 12+13+14+15+16+17 + 16 x (18+19)
      {"ALL", 831, 679},
      {"MIX_IN", 37, 0},
      {"AO4_U", 0, 64},
      {"PM", 0, 0}};
  for (const auto& [type, inputs, outputs] : cases) {
    SCOPED_TRACE(type);
    const Catalogue::Row* row = store.catalogue().LookupType(QString::fromLatin1(type));
    // Ends the test on a missing row, since the lines below dereference it.
    ASSERT_TRUE(row);
    EXPECT_EQ(ProcessImageInputs(*row), inputs);
    EXPECT_EQ(ProcessImageOutputs(*row), outputs);
  }
}

// The sums and type-list rows are back at 0 although the first lookup already throws, so they are
// cleared before the walk. The capacity of 256 is assigned only when a bus node row is read, and
// therefore keeps its earlier value.
TEST_F(BerekenTest, AClosedStoreEndsTheCalculationAtTheFirstEntry) {
  InfoPanel panel;
  Bereken(store.catalogue(), stationOf({"BN-PN", "DI4"}), panel);
  store.Close();
  EXPECT_THROW(Bereken(store.catalogue(), stationOf({"BN-PN", "DI4"}), panel), CommandError);
  EXPECT_EQ(panel.INFlist.value(infokey::PiiUsed), QStringLiteral("0"));
  EXPECT_EQ(panel.INFlist.value(infokey::ImageInputsBits), QStringLiteral("256"));
  EXPECT_EQ(panel.DIlist.value(u"DI4"), QStringLiteral("0"));
}
