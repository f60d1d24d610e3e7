/*
 * Works on the backup slots through a written data file. findSlot makes a slot the current one,
 * and storeSlot and slotField then act on that slot, so a find has to come first.
 */
#include "base/commanderror.h"
#include "testsupport/datafile_fixture.h"

using SlotsTest = DataFileTest;

TEST_F(SlotsTest, ListFindAndStore) {
  openWith(basicSpec());
  const auto slots = store.listSlots();
  ASSERT_EQ(slots.size(), 10u);
  EXPECT_EQ(slots[0].id, 1);
  EXPECT_EQ(slots[9].naam, QStringLiteral("RIO system 10"));
  EXPECT_FALSE(store.findSlot(11));
  EXPECT_FALSE(store.findSlot(0));
  ASSERT_TRUE(store.findSlot(3));
  store.storeSlot({{QStringLiteral("Naam"), QStringLiteral("Pump station")},
                   {QStringLiteral("BN"), QStringLiteral("BN-PN")},
                   {QStringLiteral("pos1"), QStringLiteral("DI8")}});
  // Closing and opening again makes the checks below read what reached the file, not what the
  // store still holds in memory.
  store.Close();
  ASSERT_EQ(store.Open(dir.path(), QStringLiteral("72908")), Store::OpenResult::Opened);
  EXPECT_EQ(store.listSlots()[2].naam, QStringLiteral("Pump station"));
  ASSERT_TRUE(store.findSlot(3));
  EXPECT_EQ(store.slotField(QStringLiteral("pos1")), QStringLiteral("DI8"));
  ASSERT_TRUE(store.findSlot(4));
  EXPECT_EQ(store.slotField(QStringLiteral("BN")), QString());
}

TEST_F(SlotsTest, ASlotNumberWithoutRowFindsNothingAndChangesNothing) {
  datafile::Contents contents = basicSpec();
  contents.slots = {{1, QStringLiteral("one"), {}}, {5, QStringLiteral("five"), {}}};
  openWith(contents);
  // The failed find of slot 2 must leave slot 5 current, so slotField still answers "five".
  ASSERT_TRUE(store.findSlot(5));
  EXPECT_FALSE(store.findSlot(2));
  EXPECT_EQ(store.slotField(QStringLiteral("Naam")), QStringLiteral("five"));
}
