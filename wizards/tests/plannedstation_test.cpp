// The stations the wizard and the bulk add would build, power modules placed, and when they
// pass the 64 modules a station holds.
#include <gtest/gtest.h>

#include "data/sample.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"
#include "wizards/plannedstation.h"

using namespace Qt::StringLiterals;
using wizards::ChannelCounts;

namespace {

// A catalogue whose slice modules each draw 0.1 A from the system supply and nothing from the
// I/O supply: with the bus node's 3 A the 30th module gets a "PM2" in front of it, and every
// 20th module after that another one.
datafile::Contents tenthAmpCatalogue() {
  datafile::Contents contents;
  contents.catalogue.push_back(testsupport::catalogueRow("BN-PN", 375, "63729"));
  contents.catalogue.push_back(testsupport::catalogueRow("PM2", 102, "63758"));
  contents.catalogue.push_back(testsupport::catalogueRow("PM", 102, "63757"));
  for (const char* t : {"DI8", "DO8", "DO2"}) {
    datafile::CatalogueRow r = testsupport::catalogueRow(t);
    r.verbSys = u"0.1"_s;
    r.verbIO = u"0"_s;
    contents.catalogue.push_back(r);
  }
  return contents;
}

SysInfo station(int dis) {
  SysInfo s = stationOf({"BN-PN"});
  for (int i = 0; i < dis; ++i) s.append(u"DI8"_s);
  return s;
}

}  // namespace

class PlannedStationTest : public DataFileTest {};

TEST_F(PlannedStationTest, WizardStationHasItsPowerModulesInPlace) {
  openWith(tenthAmpCatalogue());
  ChannelCounts c;
  c.DI_U = 8 * 31;
  const SysInfo s = wizards::wizardStation(store.catalogue(), wizards::Network::Profinet, c);
  SysInfo expected = station(29);
  expected.append(u"PM2"_s);
  expected.append(u"DI8"_s);
  expected.append(u"DI8"_s);
  EXPECT_EQ(s, expected);
  EXPECT_EQ(wizards::moduleCount(s), 32);
}

// 62 modules and the two "PM2" they need are exactly 64; one more channel needs one more
// module, which makes 65 with its power modules although the counts alone give 63.
TEST_F(PlannedStationTest, SixtyFourModulesWithTheirPowerModulesFitNoMore) {
  openWith(tenthAmpCatalogue());
  ChannelCounts c;
  c.DI_U = 8 * 31;
  c.DO_U = 8 * 31;
  const SysInfo empty;
  const SysInfo exact = wizards::wizardStation(store.catalogue(), wizards::Network::Profinet, c);
  EXPECT_EQ(wizards::moduleCount(exact), 64);
  EXPECT_TRUE(wizards::fits(exact, empty));

  c.DO_U += 1;
  const SysInfo over = wizards::wizardStation(store.catalogue(), wizards::Network::Profinet, c);
  EXPECT_EQ(wizards::moduleCount(over), 65);
  EXPECT_FALSE(wizards::fits(over, empty));
}

TEST_F(PlannedStationTest, BulkAddKeepsTheStationAndReplacesItsPowerModules) {
  openWith(tenthAmpCatalogue());
  // a "PM" placed by hand goes; the placement puts a "PM2" in front of the 30th module
  SysInfo current = station(20);
  current.insert(3, u"PM"_s);
  ChannelCounts c;
  c.DO_U = 8 * 10;
  const SysInfo s = wizards::bulkAddStation(store.catalogue(), current, c);
  SysInfo expected = station(20);
  for (int i = 0; i < 9; ++i) expected.append(u"DO8"_s);
  expected.append(u"PM2"_s);
  expected.append(u"DO8"_s);
  EXPECT_EQ(s, expected);
  EXPECT_EQ(current.count(), 22) << "the current station itself is not touched";
}

TEST_F(PlannedStationTest, StationAlreadyPastTheLimitMayKeepItsModules) {
  openWith(tenthAmpCatalogue());
  const SysInfo placed = wizards::bulkAddStation(store.catalogue(), station(70), {});
  ASSERT_EQ(wizards::moduleCount(placed), 73);
  // all counts 0: the station keeps its modules; one more channel is refused
  EXPECT_TRUE(wizards::fits(wizards::bulkAddStation(store.catalogue(), placed, {}), placed));
  ChannelCounts one;
  one.DI_U = 1;
  EXPECT_FALSE(wizards::fits(wizards::bulkAddStation(store.catalogue(), placed, one), placed));
}

// The sample catalogue: 350 digital inputs fit, 350 in every field is far above.
TEST_F(PlannedStationTest, SampleCatalogueLimits) {
  openWith(sample::contents());
  ChannelCounts c;
  c.DI_U = 350;
  const SysInfo dis = wizards::wizardStation(store.catalogue(), wizards::Network::Profinet, c);
  EXPECT_TRUE(wizards::fits(dis, SysInfo()));
  EXPECT_EQ(dis.count(), 45) << dis.toString();

  ChannelCounts all;
  for (const wizards::CountField& f : wizards::countFields()) all.*f.count = 350;
  const SysInfo huge = wizards::wizardStation(store.catalogue(), wizards::Network::Profinet, all);
  EXPECT_FALSE(wizards::fits(huge, SysInfo()));
  EXPECT_GT(wizards::moduleCount(huge), 400);
}

TEST(PlannedStationMessages, SayWhatIsNeededAndWhatFits) {
  EXPECT_EQ(wizards::wizardTooLargeMessage(70),
            u"These counts need 70 modules, power modules included, but a system holds at most 64 "
            u"modules.\nPlease lower the counts. The current system has not been changed."_s);
  EXPECT_EQ(wizards::bulkAddTooLargeMessage(20, 12),
            u"These counts need 20 more modules, power modules included, but only 12 more fit: a "
            u"system holds at most 64 modules.\nPlease lower the counts. The system has not been "
            u"changed."_s);
  EXPECT_EQ(wizards::bulkAddTooLargeMessage(1, 0),
            u"These counts need 1 more module, power modules included, but the system is full: a "
            u"system holds at most 64 modules.\nPlease lower the counts. The system has not been "
            u"changed."_s);
}
