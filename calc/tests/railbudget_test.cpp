#include "calc/railbudget.h"
#include "calc/bereken.h"
#include "calc/berekenvoeding.h"
#include "calc/tests/calc_fixture.h"

using namespace calctest;

using RailBudgetTest = CalcTest;

namespace {

Amount amps(const char* dotted) {
  return *Amount::parse(QString::fromLatin1(dotted));
}

Amount panelAmount(const InfoPanel& panel, QStringView key) {
  QString text = panel.INFlist.value(key);
  text.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
  return *Amount::parse(text);
}

qint64 panelWhole(const InfoPanel& panel, QStringView key) {
  return panel.INFlist.value(key).toLongLong();
}

}  // namespace

// The stations are placed first, as every command that adds modules does, so that the band is
// read on what the window shows. The band counts a power module's own draw and the bus node's
// own supply, as the panel does; the placement does neither. With BN-PN's 3 A and 10 A, what the
// band says at each position is the placement's running budget less the draw of the power
// modules up to it.
TEST_F(RailBudgetTest, FollowsThePlacementAlongTheRailAndEndsOnThePanel) {
  const SysInfo stations[] = {
      stationOf({"BN-PN"}),
      stationOf({"BN-PN", "DI4", "DI8", "AI2_U", "AO4_U", "DO8"}),
      stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "HOG", "HOG", "HOG", "HOG", "HOG"}),
      stationOf({"BN-PN", "DI8", "BOTH", "DI8", "IO25", "PD", "MIX_IN"}),
      stationOf({"BN-PN", "IO10", "XYZ", "IO10", "DO8", "DO8"}),
      stationOf({"BN-PN", "ALL", "DI2_PARA_X", "AO4_U", "IO25", "HOG", "HOG", "HOG", "HOG"}),
  };
  for (const SysInfo& given : stations) {
    SCOPED_TRACE(given.toString().toStdString());
    SysInfo s = given;
    PlacementReport report;
    BerekenVoeding(store.catalogue(), s, report);
    InfoPanel panel;
    Bereken(store.catalogue(), s, panel);
    const RailBudget band = railBudget(store.catalogue(), s);

    ASSERT_EQ(band.positions.size(), s.entries().size());
    ASSERT_EQ(report.budgets.size(), s.entries().size());
    Amount powerModuleDrawSys;
    Amount powerModuleDrawIo;
    for (std::size_t i = 0; i < band.positions.size(); ++i) {
      SCOPED_TRACE(i);
      const QString& type = s.entries()[i];
      if (type == u"PM" || type == u"PM2") {
        const Catalogue::Row* row = store.catalogue().LookupType(type);
        ASSERT_TRUE(row);
        powerModuleDrawSys += row->amount(schema::Field::VerbSys);
        powerModuleDrawIo += row->amount(schema::Field::VerbIO);
      }
      EXPECT_EQ(band.positions[i].system, report.budgets[i].system - powerModuleDrawSys);
      EXPECT_EQ(band.positions[i].io, report.budgets[i].io - powerModuleDrawIo);
    }

    const RailPosition& last = band.positions.back();
    EXPECT_EQ(last.system, panelAmount(panel, infokey::SpResult));
    EXPECT_EQ(last.io, panelAmount(panel, infokey::IpResult));
    EXPECT_EQ(last.inputBits, panelWhole(panel, infokey::PiiUsed));
    EXPECT_EQ(last.outputBits, panelWhole(panel, infokey::PioUsed));
    EXPECT_EQ(band.inputCapacity, panelWhole(panel, infokey::ImageInputsBits));
    EXPECT_EQ(band.outputCapacity, panelWhole(panel, infokey::ImageOutputsBits));
  }
}

// BN-MB offers 2 A and 4 A by its own row: the band and the panel say what is left of that,
// whatever the placement assumed; no bus node at the head starts from nothing.
TEST_F(RailBudgetTest, TakesTheBusNodesOwnSupplyAsThePanelDoes) {
  for (const SysInfo& s : {stationOf({"BN-MB", "HOG", "IO10"}), stationOf({"DI4", "DI8", "PM2"}),
                           stationOf({"BN-PN", "HOG", "", "XYZ", "BN-MB", "DO8"})}) {
    SCOPED_TRACE(s.toString().toStdString());
    InfoPanel panel;
    Bereken(store.catalogue(), s, panel);
    const RailBudget band = railBudget(store.catalogue(), s);
    ASSERT_FALSE(band.positions.empty());
    EXPECT_EQ(band.positions.back().system, panelAmount(panel, infokey::SpResult));
    EXPECT_EQ(band.positions.back().io, panelAmount(panel, infokey::IpResult));
  }
  const RailBudget mb = railBudget(store.catalogue(), stationOf({"BN-MB", "HOG", "IO10"}));
  EXPECT_EQ(mb.positions[1].system, amps("1.3"));
  EXPECT_EQ(mb.positions[2].io, amps("-6"));
  EXPECT_EQ(mb.positions[2].ioShare(), 0.0);
}

TEST_F(RailBudgetTest, MarksTheFeedsAndMeasuresTheBarsFromThem) {
  SysInfo s = stationOf({"BN-PN", "IO10", "DO8"});
  BerekenVoeding(store.catalogue(), s);
  ASSERT_EQ(s, stationOf({"BN-PN", "PM", "IO10", "DO8"}));
  const RailBudget band = railBudget(store.catalogue(), s);
  ASSERT_EQ(band.positions.size(), 4u);
  EXPECT_TRUE(band.positions[0].feedsSystem && band.positions[0].feedsIo);
  EXPECT_TRUE(!band.positions[1].feedsSystem && band.positions[1].feedsIo);
  EXPECT_FALSE(band.positions[2].feedsSystem || band.positions[2].feedsIo);
  // Behind the PM: 20 A less the nothing it draws from the I/O supply; IO10 takes half of it.
  EXPECT_EQ(band.positions[1].ioFed, amps("20"));
  EXPECT_DOUBLE_EQ(band.positions[2].ioShare(), 0.5);
  // The system supply was fed only by the bus node: 3 A, less 0.01 for the PM and 0.02 for DO8.
  EXPECT_EQ(band.positions[3].systemFed, amps("3"));
  EXPECT_EQ(band.positions[3].system, amps("2.97"));
  EXPECT_EQ(band.positions[3].outputBits, 2 + 8);  // IO10 has two relay outputs
}

// The reasons name the power module, the supply, the module that would have taken it below
// zero and how far; the choices stay those of the placement without a report.
TEST_F(RailBudgetTest, ThePlacementSaysWhyEachPowerModuleStandsWhereItDoes) {
  datafile::Contents contents = smallCatalogue();
  contents.catalogue.push_back(module("BOTH11", "63953", "3", "11", "1"));
  store.Close();
  openWith(contents);

  struct Case {
    SysInfo station;
    std::vector<const char16_t*> reasons;
  };
  const Case cases[] = {
      {stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "HOG"}),
       {u"PM2: the system supply would have fallen to \u22120.5 A at HOG, position 6"}},
      {stationOf({"BN-PN", "IO10"}),
       {u"PM: the I/O supply would have fallen to 0 A at IO10, position 2"}},
      {stationOf({"BN-PN", "DI8", "BOTH", "DI8"}),
       {u"PM2: the system supply would have fallen to \u22120.0075 A and the I/O supply to \u22124 "
        u"A "
        u"at BOTH, position 4",
        u"PM: the I/O supply would have fallen to 0 A at BOTH, position 4"}},
      {stationOf({"BN-PN", "BOTH11"}),
       {u"PM2: the system supply would have fallen to 0 A and the I/O supply to \u22121 A at "
        u"BOTH11, position 2"}},
      {stationOf({"BN-PN", "IO25", "PD"}),
       {u"PM: the I/O supply would have fallen to \u221215 A at IO25, position 2",
        u"PM: the I/O supply would have fallen to \u22125 A at PD, position 4"}},
      {stationOf({"DI4", "DI8"}),
       {u"PM2: the system supply would have fallen to \u22120.0125 A and the I/O supply to "
        u"\u22120.01 A at DI4, position 1"}},
      {stationOf({"BN-PN", "DI4", "DI8"}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station.toString().toStdString());
    SysInfo plain = c.station;
    BerekenVoeding(store.catalogue(), plain);
    SysInfo reported = c.station;
    PlacementReport report;
    BerekenVoeding(store.catalogue(), reported, report);
    EXPECT_EQ(reported, plain);

    QStringList texts;
    for (const PlacementReason& r : report.reasons) {
      texts << reasonText(r, QLocale::c());
      EXPECT_EQ(reported.get(r.position), r.powerModule);
      EXPECT_EQ(reported.get(r.modulePosition), r.module);
      EXPECT_LE(r.fallenTo, Amount());
    }
    QStringList expected;
    for (const char16_t* r : c.reasons) expected << QString::fromUtf16(r);
    EXPECT_EQ(texts, expected);

    // The band shows each reason at its power module, and nowhere else.
    const RailBudget band = railBudget(store.catalogue(), reported);
    int withReason = 0;
    for (const RailPosition& p : band.positions) withReason += p.reason.isEmpty() ? 0 : 1;
    EXPECT_EQ(withReason, static_cast<int>(report.reasons.size()));
    for (const PlacementReason& r : report.reasons)
      EXPECT_EQ(band.positions[static_cast<std::size_t>(r.position)].reason, reasonText(r));
  }
}

// A station that is not what the placement makes of it (a module removed behind a power module,
// or a slot saved with power modules of its own) shows reasons only as far as it agrees.
TEST_F(RailBudgetTest, PowerModulesThePlacementWouldNotPutThereHaveNoReason) {
  SysInfo s = stationOf({"BN-PN", "IO10", "IO10", "IO10"});
  BerekenVoeding(store.catalogue(), s);
  ASSERT_EQ(s, stationOf({"BN-PN", "PM", "IO10", "PM", "IO10", "PM", "IO10"}));
  s.remove(4);  // the second IO10 goes; its PM stays
  const RailBudget band = railBudget(store.catalogue(), s);
  EXPECT_FALSE(band.positions[1].reason.isEmpty());
  EXPECT_TRUE(band.positions[3].reason.isEmpty());
  EXPECT_TRUE(band.positions[4].reason.isEmpty());

  const RailBudget byHand = railBudget(store.catalogue(), stationOf({"BN-PN", "PM2", "DI4"}));
  EXPECT_TRUE(byHand.positions[1].reason.isEmpty());
  EXPECT_TRUE(byHand.positions[1].feedsSystem);
}

TEST_F(RailBudgetTest, PositionTextSaysTheFiguresInWords) {
  SysInfo s = stationOf({"BN-PN", "IO10", "DO8"});
  BerekenVoeding(store.catalogue(), s);
  const RailBudget band = railBudget(store.catalogue(), s);
  EXPECT_EQ(positionText(band, 3, QLocale::c()).toStdString(),
            "Position 3, DO8: system supply 2.97 A left, I/O supply 9.5 A left; 0 of 256 input "
            "bits and 10 of 256 output bits used");
  EXPECT_EQ(positionText(band, 1, QLocale(QLocale::German)).toStdString(),
            ("PM: the I/O supply would have fallen to 0 A at IO10, position 2\n"
             "Position 1, PM: system supply 2,99 A left, I/O supply 20 A left; 0 of "
             "256 input bits and 0 of 256 output bits used; feeds the I/O supply"));
}

TEST_F(RailBudgetTest, NothingToShowOutsideWhatThePanelWalks) {
  EXPECT_TRUE(railBudget(store.catalogue(), SysInfo()).positions.empty());
  SysInfo tooLong;
  for (int i = 0; i < 66; ++i)
    tooLong.append(i == 0 ? QStringLiteral("BN-PN") : QStringLiteral("DI4"));
  EXPECT_TRUE(railBudget(store.catalogue(), tooLong).positions.empty());
  // A bus node row the placement cannot read still has its figures, without reasons.
  const RailBudget noLevnr = railBudget(store.catalogue(), stationOf({"BN-NOLEV", "DI4"}));
  ASSERT_EQ(noLevnr.positions.size(), 2u);
  EXPECT_EQ(noLevnr.positions[1].system, amps("0.9875"));
}
