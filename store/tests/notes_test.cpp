// The notes of the channels in the data file: a table of their own beside SysSetup and BackUp,
// added with the first note and written in the transaction of the configuration it belongs to;
// a file without it reads as no notes, and the other tables stay as an older program has them.
#include <QSet>

#include "base/commanderror.h"
#include "store/notestable.h"
#include "store/sqlitedb.h"
#include "store/station.h"
#include "store/sysinfo.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPassword = u"72908"_s;

// Every table's name, and the columns of each as the file declares them.
struct Layout {
  QSet<QString> tables;
  std::map<QString, QStringList> columns;
  bool operator==(const Layout&) const = default;
};

Layout layoutOf(const QString& path) {
  SqliteDb db;
  db.open(path, kPassword);
  Layout layout;
  {
    SqliteDb::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.step()) layout.tables << tables.value(0).toString();
  }
  for (const QString& table : layout.tables) {
    const QByteArray sql = "PRAGMA table_info(\"" + table.toUtf8() + "\")";
    SqliteDb::Statement info(db, sql.constData());
    while (info.step())
      layout.columns[table] << info.value(1).toString() + u' ' + info.value(2).toString();
  }
  return layout;
}

ChannelNote note(const QString& tag, const QString& comment = {}) {
  return {tag, comment};
}

SysInfo tagged() {
  SysInfo s;
  s.append(u"BN-PN"_s);
  s.append(
      Module{u"DI8"_s, {{1, note(u"Start"_s, u"push button \"S1\""_s)}, {8, note(u"Stop"_s)}}});
  s.append(u"DO8"_s);
  s.append(Module{u"AI4_U"_s, {{4, note({}, u"spare"_s)}}});
  return s;
}

}  // namespace

class NotesStoreTest : public DataFileTest {
 protected:
  void reopen() {
    store.Close();
    ASSERT_EQ(store.Open(dir.path(), kPassword), Store::OpenResult::Opened);
  }
  QString path() const { return dir.filePath(Store::dataFileName()); }
};

// An older file has no table: no notes, and stores without notes add none.
TEST_F(NotesStoreTest, AnOlderFileHasNoNotesAndGetsNoTableWithoutOne) {
  openWith(basicSpec());
  const Layout older = layoutOf(path());
  EXPECT_TRUE(store.workingNotes().empty());
  ASSERT_TRUE(store.findSlot(2));
  EXPECT_TRUE(store.slotNotes().empty());
  station::storeFull(store, stationOf({"BN-PN", "DI8"}));
  store.storeSlot(station::fieldsOf(stationOf({"BN-PN"})), {});
  EXPECT_EQ(layoutOf(path()), older);
  reopen();
  SysInfo loaded;
  station::load(store, loaded);
  EXPECT_EQ(loaded, stationOf({"BN-PN", "DI8"}));
}

// The working configuration's and each slot's notes, by field, back from the file; the other
// tables keep the columns an older program reads.
TEST_F(NotesStoreTest, NotesOfTheWorkingConfigurationAndTheSlots) {
  openWith(basicSpec());
  const Layout older = layoutOf(path());
  station::storeFull(store, tagged());
  ASSERT_TRUE(store.findSlot(3));
  store.storeSlot(station::fieldsOf(tagged()), {{2, {{3, note(u"Slot3"_s)}}}});
  ASSERT_TRUE(store.findSlot(10));
  store.storeSlot(station::fieldsOf(tagged()), station::notesOf(tagged()));
  reopen();
  SysInfo loaded;
  station::load(store, loaded);
  EXPECT_EQ(loaded, tagged());
  ASSERT_TRUE(store.findSlot(3));
  EXPECT_EQ(store.slotNotes(), (Store::ConfigNotes{{2, {{3, note(u"Slot3"_s)}}}}));
  ASSERT_TRUE(store.findSlot(10));
  EXPECT_EQ(store.slotNotes(), station::notesOf(tagged()));
  ASSERT_TRUE(store.findSlot(4));
  EXPECT_TRUE(store.slotNotes().empty());

  // Only the notes table is new; SysSetup, BackUp and the catalogue are as they were.
  Layout now = layoutOf(path());
  EXPECT_TRUE(now.tables.contains(u"ChannelNotes"_s));
  now.tables.remove(u"ChannelNotes"_s);
  now.columns.erase(u"ChannelNotes"_s);
  EXPECT_EQ(now, older);

  // A store of the slot's fields alone keeps its notes; one with notes replaces them all.
  ASSERT_TRUE(store.findSlot(3));
  store.storeSlot({{u"Naam"_s, u"Renamed"_s}});
  reopen();
  ASSERT_TRUE(store.findSlot(3));
  EXPECT_EQ(store.slotNotes(), (Store::ConfigNotes{{2, {{3, note(u"Slot3"_s)}}}}));
  station::storeFull(store, stationOf({"BN-PN", "DI8"}));
  reopen();
  EXPECT_TRUE(store.workingNotes().empty());
}

// The notes and the configuration are one transaction: a note the file refuses leaves the
// configuration's fields as they were too.
TEST_F(NotesStoreTest, TheNotesAndTheirConfigurationAreOneStore) {
  write(basicSpec());
  {
    SqliteDb db;
    db.open(path(), kPassword);
    notestable::create(db);
    db.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON ChannelNotes WHEN NEW.Tag = 'refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  ASSERT_EQ(store.Open(dir.path(), kPassword), Store::OpenResult::Opened);
  station::storeFull(store, tagged());
  SysInfo refused = stationOf({"BN-PN", "DO8", "DO8"});
  refused.setNotes(2, {{1, note(u"refused"_s)}});
  EXPECT_THROW(station::storeFull(store, refused), CommandError);
  SysInfo loaded;
  station::load(store, loaded);
  EXPECT_EQ(loaded, tagged());
  reopen();
  station::load(store, loaded);
  EXPECT_EQ(loaded, tagged());
}

// Rows that belong to no configuration are passed over; the rest are read.
TEST_F(NotesStoreTest, RowsOfNoConfigurationArePassedOver) {
  datafile::Contents contents = basicSpec();
  contents.working = {{u"BN-PN"_s, u"DI8"_s}};
  contents.notes = {{u"SysSetup"_s, 0, 1, 2, u"Kept"_s, {}},
                    {u"Tavrix"_s, 0, 1, 3, u"OtherTable"_s, {}},
                    {u"SysSetup"_s, 0, 65, 1, u"PastPos64"_s, {}},
                    {u"SysSetup"_s, 0, 1, 0, u"ChannelZero"_s, {}},
                    {u"SysSetup"_s, 0, 1, 4, {}, {}}};
  openWith(contents);
  EXPECT_EQ(store.workingNotes(), (Store::ConfigNotes{{1, {{2, note(u"Kept"_s)}}}}));
  {
    SqliteDb db;
    db.open(path(), kPassword);
    db.exec("INSERT INTO ChannelNotes VALUES ('SysSetup', 0, 'one', 1, 'TextPosition', NULL)");
    db.exec("INSERT INTO ChannelNotes VALUES ('SysSetup', 0, 1.5, 1, 'HalfPosition', NULL)");
    db.exec("INSERT INTO ChannelNotes VALUES ('SysSetup', 0, 1, 6, 'Six', NULL)");
  }
  reopen();
  EXPECT_EQ(store.workingNotes(),
            (Store::ConfigNotes{{1, {{2, note(u"Kept"_s)}, {6, note(u"Six"_s)}}}}));
}

// What another program saved into a slot meanwhile, notes included, is seen once the slots are
// read anew.
TEST_F(NotesStoreTest, ReloadedSlotsBringTheirNotes) {
  openWith(basicSpec());
  station::storeFull(store, tagged());
  Store other;
  ASSERT_EQ(other.Open(dir.path(), kPassword), Store::OpenResult::Opened);
  ASSERT_TRUE(other.findSlot(7));
  other.storeSlot(station::fieldsOf(tagged()), {{1, {{1, note(u"Other"_s)}}}});
  other.Close();
  ASSERT_TRUE(store.findSlot(7));
  EXPECT_TRUE(store.slotNotes().empty());
  store.reloadSlots();
  ASSERT_TRUE(store.findSlot(7));
  EXPECT_EQ(store.slotNotes(), (Store::ConfigNotes{{1, {{1, note(u"Other"_s)}}}}));
  EXPECT_EQ(store.workingNotes(), station::notesOf(tagged()));
}
