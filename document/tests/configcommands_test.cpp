// New, Save and Open on the station document, with the answers of their dialogs; the data file
// read back by a store of its own.
#include <gtest/gtest.h>

#include "calc/infopanel.h"
#include "document/tests/document_fixture.h"
#include "testsupport/stations.h"

using namespace Qt::StringLiterals;

namespace {

// The save dialog as a start shows it, these boxes ticked.
configs::SaveChoice ticked(StationDocument& doc, std::initializer_list<int> nrs) {
  configs::SaveChoice choice = configs::saveInto(doc.slotNames(), 0);
  for (int nr : nrs) choice.ticked[static_cast<std::size_t>(nr - 1)] = true;
  return choice;
}

QStringList fieldsOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

const SysInfo kStation = stationOf({"BN-PN", "DI8", "DO8", "AI4_U"});

}  // namespace

class ConfigCommandsTest : public DocumentTest {};

// ---------------------------------------------------------------------------------------------
// Save

TEST_F(ConfigCommandsTest, SaveGoesToTheLowestTickedSlotOnly) {
  startWith();
  setStation(kStation);
  doc->saveIntoSlot(ticked(*doc, {7, 3}));

  EXPECT_EQ(slotFields(3), padded(fieldsOf(kStation)));
  for (int nr : {1, 2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(slotFields(nr), padded({})) << nr;
  EXPECT_EQ(slotNames()[2], u"RIO system 3"_s);
  EXPECT_TRUE(ui.messages().isEmpty());
  EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(ConfigCommandsTest, NothingTickedStoresNothing) {
  startWith();
  setStation(kStation);
  configs::SaveChoice typed = ticked(*doc, {});
  typed.names[0] = u"Typed"_s;
  doc->saveIntoSlot(typed);
  EXPECT_EQ(doc->undoStack().count(), 0);
  for (int nr = 1; nr <= 10; ++nr) EXPECT_EQ(slotFields(nr), padded({})) << nr;
  EXPECT_EQ(slotNames()[0], u"RIO system 1"_s);
  EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ConfigCommandsTest, ASecondSaveReplacesTheFirst) {
  startWith();
  setStation(kStation);
  doc->saveIntoSlot(ticked(*doc, {2}));
  const SysInfo second = stationOf({"BN-DP", "DO4"});
  setStation(second);
  doc->saveIntoSlot(ticked(*doc, {2}));
  EXPECT_EQ(slotFields(2), padded(fieldsOf(second)));
}

// The name typed into row 5 while saving to slot 2 is not stored, and the next Save shows the
// stored name of slot 5 again; the name of slot 2 is stored as typed.
TEST_F(ConfigCommandsTest, OnlyTheSavedSlotsNameIsStored) {
  startWith();
  setStation(kStation);
  configs::SaveChoice choice = ticked(*doc, {2});
  choice.names[1] = u"Packing line"_s;
  choice.names[4] = u"Typed but not saved"_s;
  doc->saveIntoSlot(choice);
  EXPECT_EQ(slotNames()[1], u"Packing line"_s);
  EXPECT_EQ(slotNames()[4], u"RIO system 5"_s);
  EXPECT_EQ(doc->slotNames()[4], u"RIO system 5"_s);  // what the next Save shows
}

TEST_F(ConfigCommandsTest, SaveThenOpenGivesTheSameStationWithItsPowerModules) {
  startWith();
  // ten DO8 draw 13 A from the I/O supply: the placement has put a "PM" among them
  SysInfo placed = stationOf({"BN-PN"});
  for (int i = 0; i < 10; ++i) placed.append(u"DO8"_s);
  setStation(placed);
  doc->bulkAdd({});  // a bulk add of nothing: the placement and the redraw
  const SysInfo saved = doc->sysInfo();
  ASSERT_TRUE(saved.toString().contains(u"PM"_s)) << saved.toString();

  doc->saveIntoSlot(ticked(*doc, {4}));
  doc->newSystem();
  ASSERT_EQ(doc->sysInfo().count(), 0);

  const configs::OpenItems items = doc->openItems();
  EXPECT_EQ(items.names, slotNames());
  EXPECT_EQ(configs::slotOfItem(items, 3), 4);
  doc->openSlot(4);
  EXPECT_EQ(doc->sysInfo(), saved);
  EXPECT_EQ(workingFields(), padded(fieldsOf(saved)));
}

// A slot whose ticked ID has no row in the table: nothing is stored, and the user is told.
TEST_F(ConfigCommandsTest, BackUpTableLackingSomeRows) {
  datafile::Contents contents = sample::contents();
  contents.slots = {{1, u"Mixer"_s, {u"BN-PN"_s, u"DI8"_s}},
                    {3, u"Conveyor"_s, {u"BN-DP"_s, u"DO8"_s}},
                    {4, u"Press"_s, {u"BN-MB"_s, u"AI4_U"_s}}};
  startWith(contents);
  setStation(kStation);

  // the rows there give their names; the name boxes of the missing ones keep their text
  const configs::SaveChoice choice = ticked(*doc, {2});  // ID2: no row
  doc->saveIntoSlot(choice);
  EXPECT_EQ(QStringList(choice.names.begin(), choice.names.end()),
            (QStringList{u"Mixer"_s, u"RIO system 2"_s, u"Conveyor"_s, u"Press"_s,
                         u"RIO system 5"_s, u"RIO system 6"_s, u"RIO system 7"_s, u"RIO system 8"_s,
                         u"RIO system 9"_s, u"RIO system 10"_s}));
  EXPECT_EQ(ui.messages(),
            QStringList{u"The data file has no backup location ID2.\nThe configuration has "
                        u"not been saved."_s});
  EXPECT_EQ(slotNames(), (QStringList{u"Mixer"_s, u"Conveyor"_s, u"Press"_s}));

  // each item of the open list opens the row it names
  const configs::OpenItems items = doc->openItems();
  EXPECT_EQ(items.names, (QStringList{u"Mixer"_s, u"Conveyor"_s, u"Press"_s}));
  doc->openSlot(*configs::slotOfItem(items, 1));
  EXPECT_EQ(doc->sysInfo(), stationOf({"BN-DP", "DO8"}));
  doc->openSlot(*configs::slotOfItem(items, 2));
  EXPECT_EQ(doc->sysInfo(), stationOf({"BN-MB", "AI4_U"}));
}

// ---------------------------------------------------------------------------------------------
// Open

TEST_F(ConfigCommandsTest, GapInASlotClosesUpWhenOpened) {
  datafile::Contents contents = sample::contents();
  contents.slots[5].fields = {u"BN-PN"_s, u"DI8"_s, QString(), u"DO8"_s};
  startWith(contents);
  setStation(kStation);
  doc->openSlot(6);
  EXPECT_EQ(doc->sysInfo(), stationOf({"BN-PN", "DI8", "DO8"}));
  // the redraw stores the gathered station: the gap is gone from the working configuration
  EXPECT_EQ(workingFields(), padded({u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
  EXPECT_EQ(doc->view().picture.width(), 375 + 102 + 102 + 102 + 5);
  EXPECT_EQ(doc->infoPanel().INFlist.value(infokey::NumberOffModules), u"3"_s);
}

TEST_F(ConfigCommandsTest, AllEmptySlotOpensAsOneEmptyEntry) {
  startWith();
  setStation(kStation);
  doc->openSlot(1);
  EXPECT_EQ(doc->sysInfo(), stationOf({""}));
  EXPECT_EQ(doc->view().picture.width(), 5) << "no module drawn";
  EXPECT_EQ(workingFields(), padded({}));
}

TEST_F(ConfigCommandsTest, OpeningASlotWithoutARowChangesNothing) {
  datafile::Contents contents = sample::contents();
  contents.slots[0].fields = {u"BN-PN"_s, u"DI8"_s};
  startWith(contents);
  setStation(kStation);
  const QImage picture = doc->view().picture;
  EXPECT_FALSE(configs::slotOfItem(doc->openItems(), -1));  // no item chosen
  doc->openSlot(11);
  EXPECT_TRUE(ui.entries().empty());
  EXPECT_EQ(doc->undoStack().count(), 0);
  EXPECT_EQ(doc->sysInfo(), kStation);
  EXPECT_EQ(workingFields(), padded(fieldsOf(kStation)));
  EXPECT_EQ(doc->view().picture, picture);
}

// ---------------------------------------------------------------------------------------------
// New

TEST_F(ConfigCommandsTest, NewEmptiesTheStationAndZeroesThePanel) {
  startWith();
  setStation(kStation);
  ASSERT_NE(doc->infoPanel().INFlist.value(infokey::NumberOffModules), u"0"_s);
  const QString height = doc->infoPanel().INFlist.value(infokey::SystemHeight);
  doc->newSystem();

  EXPECT_EQ(doc->sysInfo().count(), 0);
  EXPECT_EQ(workingFields(), padded({}));
  EXPECT_EQ(doc->view().picture.size(), QSize(150, 850));
  InfoPanel expected;
  expected.INFlist.setValue(infokey::SystemHeight, height);
  expected.resetComputed();
  EXPECT_EQ(doc->infoPanel(), expected);
  EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(ConfigCommandsTest, NewOnAnEmptyStation) {
  startWith();
  doc->newSystem();
  doc->newSystem();
  EXPECT_EQ(doc->sysInfo().count(), 0);
  for (const KeyValueRow& row : doc->infoPanel().INFlist.rows()) {
    if (row.key == infokey::Separator) continue;
    EXPECT_EQ(row.value,
              row.key == infokey::SystemHeight ? InfoPanel().INFlist.value(row.key) : u"0"_s)
        << row.key;
  }
  EXPECT_EQ(doc->view().picture.width(), 150);
}

TEST_F(ConfigCommandsTest, NewChangesNoSlot) {
  datafile::Contents contents = sample::contents();
  contents.slots[0].fields = {u"BN-PN"_s, u"DI8"_s};
  startWith(contents);
  setStation(kStation);
  doc->newSystem();
  EXPECT_EQ(slotFields(1), padded({u"BN-PN"_s, u"DI8"_s}));
  for (int nr = 2; nr <= 10; ++nr) EXPECT_EQ(slotFields(nr), padded({})) << nr;
  EXPECT_EQ(slotNames()[0], u"RIO system 1"_s);
}
