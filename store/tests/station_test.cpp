/*
 * Checks how a station, a bus node followed by its modules, passes between a SysInfo and the
 * fields of the working configuration. load replaces the sequence with the fields up to the first
 * empty one; storeFull writes the whole row and blanks what lies beyond the station's end, so that
 * a shorter station leaves nothing of a longer one.
 */
#include "store/station.h"
#include "store/sysinfo.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"

using StationTest = DataFileTest;

TEST_F(StationTest, LoadStopsAtTheFirstEmptyField) {
  const std::pair<QStringList, SysInfo> cases[] = {
      {{QStringLiteral("BN-PN"), QStringLiteral("DI8"), QString(), QStringLiteral("DO8")},
       stationOf({"BN-PN", "DI8"})},
      {{QString(), QStringLiteral("DI8"), QStringLiteral("DO8")}, stationOf({})},
      {{QStringLiteral("BN-PN")}, stationOf({"BN-PN"})},
  };
  for (const auto& [fields, expected] : cases) {
    SCOPED_TRACE(fields.join(u','));
    datafile::Contents contents = basicSpec();
    contents.working = {fields};
    openWith(contents);
    // The leftover entry shows that load clears the sequence first, even when the very first field
    // is empty and nothing is read.
    SysInfo loaded = stationOf({"stale"});
    station::load(store, loaded);
    EXPECT_EQ(loaded, expected);
    store.Close();
  }
}

TEST_F(StationTest, AWorkingTableWithoutRowsLoadsEmptyAndTheFirstStoreAddsTheRow) {
  datafile::Contents contents = basicSpec();
  contents.working.clear();
  openWith(contents);
  SysInfo s = stationOf({"x"});
  station::load(store, s);
  EXPECT_EQ(s.count(), 0);
  // The first store finds no row and has to add one; the second must overwrite it, so DO8 is read
  // back and not DI8.
  station::storeFull(store, stationOf({"BN-PN", "DI8"}));
  station::storeFull(store, stationOf({"BN-PN", "DO8"}));
  store.Close();
  ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  station::load(store, s);
  EXPECT_EQ(s, stationOf({"BN-PN", "DO8"}));
}

TEST_F(StationTest, SeventyEntriesAreStoredAsSixtyFiveAndAnEmptyStationEmptiesAllFields) {
  openWith(basicSpec());
  SysInfo big;
  // The row has 65 fields, BN and pos1 to pos64: M0 to M64 fit, and M65 to M69 are dropped without
  // an error.
  for (int i = 0; i < 70; ++i) big.append(QStringLiteral("M%1").arg(i));
  station::storeFull(store, big);
  store.Close();
  ASSERT_EQ(store.Open(dir.path(), QStringLiteral("72908")), Store::OpenResult::Opened);
  SysInfo loaded;
  station::load(store, loaded);
  ASSERT_EQ(loaded.count(), 65);
  EXPECT_EQ(loaded.get(64), QStringLiteral("M64"));

  station::storeFull(store, SysInfo());
  for (const QString& name : schema::configFieldNames())
    EXPECT_EQ(store.workingField(name), QString()) << name.toStdString();
}

TEST_F(StationTest, AShorterStationLeavesNoFieldOfTheLongerOne) {
  openWith(basicSpec());
  station::storeFull(store, stationOf({"BN-PN", "DI8", "DO8"}));
  station::storeFull(store, stationOf({"BN-MB"}));
  EXPECT_EQ(store.workingField(QStringLiteral("BN")), QStringLiteral("BN-MB"));
  EXPECT_EQ(store.workingField(QStringLiteral("pos1")), QString());
  EXPECT_EQ(store.workingField(QStringLiteral("pos2")), QString());
}

TEST_F(StationTest, LoadAndStoreDoNothingWhileTheStoreIsClosed) {
  SysInfo s = stationOf({"BN-PN"});
  station::load(store, s);
  // Nothing was opened in this test, so this must return without throwing, just as load must keep
  // the caller's entry instead of clearing it.
  station::storeFull(store, s);
  EXPECT_EQ(s, stationOf({"BN-PN"}));
}
