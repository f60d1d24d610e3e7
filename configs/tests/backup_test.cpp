// The slots: their names, CopyToBackUp and CopyFromBackUp on a real data file, read back by a
// store of its own where the file is what counts.
#include <gtest/gtest.h>

#include "configs/backup.h"
#include "store/schema.h"
#include "store/station.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"

using namespace Qt::StringLiterals;

namespace {

datafile::SlotRow slot(qint64 id, const QString& naam, const QStringList& fields = {}) {
  return {id, naam, fields};
}

// The 65 configuration fields of a slot, as they are in the file.
QStringList slotFields(Store& store, int nr) {
  if (!store.findSlot(nr)) return {};
  QStringList fields;
  for (const QString& f : schema::configFieldNames()) fields << store.slotField(f);
  return fields;
}

QStringList workingFields(const Store& store) {
  QStringList fields;
  for (const QString& f : schema::configFieldNames()) fields << store.workingField(f);
  return fields;
}

QStringList padded(QStringList fields) {
  while (fields.size() < schema::kConfigFieldCount) fields << QString();
  return fields;
}

}  // namespace

class BackUpTest : public DataFileTest {
 protected:
  // A second store on the same file: what a later run of the program reads.
  Store& reopened() {
    other.Close();
    EXPECT_EQ(other.Open(dir.path(), QStringLiteral("72908")), Store::OpenResult::Opened);
    return other;
  }
  Store other;
};

TEST_F(BackUpTest, StoredNamesBySlotNumber) {
  datafile::Contents contents = basicSpec();
  // rows for 2, 5 and 10 only, and two rows outside 1 to 10
  contents.slots = {slot(2, u"Two"_s), slot(0, u"Zero"_s), slot(5, u"Five"_s), slot(10, u"Ten"_s),
                    slot(11, u"Eleven"_s)};
  openWith(contents);
  const configs::SlotNames names = configs::storedNames(store);
  for (int nr = 1; nr <= 10; ++nr) {
    const auto& name = names[static_cast<std::size_t>(nr - 1)];
    if (nr == 2)
      EXPECT_EQ(name, u"Two"_s);
    else if (nr == 5)
      EXPECT_EQ(name, u"Five"_s);
    else if (nr == 10)
      EXPECT_EQ(name, u"Ten"_s);
    else
      EXPECT_FALSE(name.has_value()) << nr;
  }
  // the open dialog lists every row, in Id order, and each item opens the row it names
  const configs::OpenItems items = configs::openItems(store);
  EXPECT_EQ(items.names, (QStringList{u"Zero"_s, u"Two"_s, u"Five"_s, u"Ten"_s, u"Eleven"_s}));
  EXPECT_EQ(configs::slotOfItem(items, 2), 5);
  EXPECT_EQ(configs::slotOfItem(items, 4), 11);
  EXPECT_FALSE(configs::slotOfItem(items, -1));
  EXPECT_FALSE(configs::slotOfItem(items, 5));
}

TEST_F(BackUpTest, TheTenSlotsOpenByPosition) {
  openWith(basicSpec());
  const configs::OpenItems items = configs::openItems(store);
  ASSERT_EQ(items.names.size(), 10);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(items.names[k], configs::defaultName(k + 1));
    EXPECT_EQ(configs::slotOfItem(items, k), k + 1);
  }
}

TEST_F(BackUpTest, DefaultNamesAndTheLowestTick) {
  EXPECT_EQ(configs::defaultName(1), u"RIO system 1"_s);
  EXPECT_EQ(configs::defaultName(10), u"RIO system 10"_s);
  configs::SaveChoice choice;
  EXPECT_FALSE(configs::lowestTicked(choice));
  choice.ticked[6] = true;
  choice.ticked[2] = true;
  EXPECT_EQ(configs::lowestTicked(choice), 3);
  choice.ticked[0] = true;
  EXPECT_EQ(configs::lowestTicked(choice), 1);
}

TEST_F(BackUpTest, CopyToBackUpCopiesTheStationUnderItsName) {
  datafile::Contents contents = basicSpec();
  // a slot that held a longer station: its tail must not survive
  contents.slots[2].fields = QStringList{u"BN-PN"_s, u"DI8"_s, u"DI8"_s, u"DI8"_s, u"DI8"_s};
  openWith(contents);
  // the working configuration holds another station: the one given is what is saved
  station::storeFull(store, stationOf({"BN-MB", "AI4_U"}));

  ASSERT_TRUE(
      configs::CopyToBackUp(store, 3, u"Line 3 conveyor"_s, stationOf({"BN-PN", "DI4", "DO8"})));

  Store& file = reopened();
  EXPECT_EQ(slotFields(file, 3), padded({u"BN-PN"_s, u"DI4"_s, u"DO8"_s}));
  EXPECT_EQ(configs::storedNames(file)[2], u"Line 3 conveyor"_s);
  // the other slots and the working configuration as they were
  for (int nr : {1, 2, 4, 10}) {
    EXPECT_EQ(slotFields(file, nr), padded({})) << nr;
    EXPECT_EQ(configs::storedNames(file)[static_cast<std::size_t>(nr - 1)],
              configs::defaultName(nr));
  }
  EXPECT_EQ(workingFields(file), padded({u"BN-MB"_s, u"AI4_U"_s}));
}

TEST_F(BackUpTest, CopyToBackUpOfAMissingSlotDoesNothing) {
  datafile::Contents contents = basicSpec();
  contents.slots = {slot(1, u"One"_s), slot(2, u"Two"_s)};
  openWith(contents);
  EXPECT_FALSE(configs::CopyToBackUp(store, 7, u"Seven"_s, stationOf({"BN-PN", "DI4"})));
  Store& file = reopened();
  EXPECT_EQ(configs::openItems(file).names, (QStringList{u"One"_s, u"Two"_s}));
  EXPECT_EQ(slotFields(file, 1), padded({}));
  EXPECT_EQ(slotFields(file, 2), padded({}));
}

TEST_F(BackUpTest, CopyFromBackUpPassesOverEmptyPositions) {
  datafile::Contents contents = basicSpec();
  QStringList fields = padded({u"BN-PN"_s, u"DI8"_s, QString(), u"DO8"_s, u"PM2"_s});
  fields[64] = u"AI4_U"_s;  // pos64, behind a long gap
  contents.slots[3].fields = fields;
  openWith(contents);
  station::storeFull(store, stationOf({"BN-DP", "DI2"}));

  // no placement: the slot's power module stays where it was saved
  EXPECT_EQ(configs::CopyFromBackUp(store, 4), stationOf({"BN-PN", "DI8", "DO8", "PM2", "AI4_U"}));
  // reading the slot stores nothing: the caller stores the station once it is drawn
  EXPECT_EQ(workingFields(reopened()), padded({u"BN-DP"_s, u"DI2"_s}));
}

TEST_F(BackUpTest, AllEmptySlotOpensAsTheBusNodesPlaceAlone) {
  openWith(basicSpec());
  EXPECT_EQ(configs::CopyFromBackUp(store, 9), stationOf({""}));
}

TEST_F(BackUpTest, CopyFromAMissingSlotChangesNothing) {
  datafile::Contents contents = basicSpec();
  contents.slots = {slot(1, u"One"_s, {u"BN-PN"_s, u"DI8"_s})};
  openWith(contents);
  EXPECT_FALSE(configs::CopyFromBackUp(store, 2));
  EXPECT_FALSE(configs::CopyFromBackUp(store, 0));  // Open with no item chosen
}

TEST_F(BackUpTest, SaveThenOpenGivesTheSameStation) {
  openWith(basicSpec());
  const SysInfo saved = stationOf({"BN-PN", "DI8", "PM2", "DO8", "PM", "DI4"});
  configs::CopyToBackUp(store, 10, u"Ten"_s, saved);
  EXPECT_EQ(configs::CopyFromBackUp(store, 10), saved);
}
