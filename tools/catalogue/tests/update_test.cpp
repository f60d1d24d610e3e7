// Refreshing a data file's catalogue: the working configuration and every slot stay, the
// prices, the tree and the options are the folder's.
#include "store/basestable.h"
#include "store/notestable.h"
#include "store/sqlitedb.h"
#include "store/store.h"
#include "tools/catalogue/tests/toolfixture.h"

using namespace Qt::StringLiterals;

namespace {

struct Saved {
  QStringList working;
  std::vector<std::pair<QString, QStringList>> slots;  // name, BN ... pos64
  bool operator==(const Saved&) const = default;
};

Saved savedIn(Store& store) {
  Saved s;
  for (const QString& f : schema::configFieldNames()) s.working << store.workingField(f);
  for (const Store::SlotInfo& info : store.listSlots()) {
    EXPECT_TRUE(store.findSlot(info.id));
    QStringList fields;
    for (const QString& f : schema::configFieldNames()) fields << store.slotField(f);
    s.slots.emplace_back(info.naam, fields);
  }
  return s;
}

}  // namespace

TEST_F(ToolTest, UpdateKeepsStationsAndChangesPrices) {
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  Store store;
  ASSERT_EQ(store.Open(dir.path(), u"72908"_s), Store::OpenResult::Opened);
  store.storeWorking({{u"BN"_s, u"KX-ETH"_s}, {u"pos1"_s, u"IN16"_s}, {u"pos2"_s, u"OUT16"_s}});
  ASSERT_TRUE(store.findSlot(3));
  store.storeSlot({{u"Naam"_s, u"Line 4 press"_s},
                   {u"BN"_s, u"KX-ETH"_s},
                   {u"pos1"_s, u"PM"_s},
                   {u"pos64"_s, u"IN16"_s}});
  const Saved before = savedIn(store);
  const Catalogue::Row* in16 = store.catalogue().LookupType(u"IN16"_s);
  ASSERT_TRUE(in16);
  EXPECT_EQ(in16->amount(schema::Field::Prijs).toString(QLocale::c()), u"88.2"_s);
  store.Close();

  // The new price round, a new option and a renamed group; refreshed into a new file, then in
  // place.
  change(u"catalogue.tsv"_s, "\t88.2\t", "\t93.4\t");
  change(u"options.tsv"_s, "CLAMP Rail clamp",
         "CLAMP Rail clamp, galvanised\n6\tPSU24 Spare supply");
  change(u"tree.tsv"_s, "Heads\t", "Head stations\t");
  const QString refreshed = path(u"refreshed/Tavrix.dat"_s);
  QDir().mkpath(path(u"refreshed"_s));
  ASSERT_EQ(tool({u"build"_s, folder, refreshed, u"--update"_s, file}), 0) << err.toStdString();
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, file}), 0) << err.toStdString();

  for (const QString& d : {dir.path(), path(u"refreshed"_s)}) {
    ASSERT_EQ(store.Open(d, u"72908"_s), Store::OpenResult::Opened) << d.toStdString();
    EXPECT_EQ(savedIn(store), before);
    EXPECT_EQ(before.slots.size(), 10u);
    EXPECT_EQ(before.slots[2].first, u"Line 4 press"_s);
    const Catalogue::Row* refreshedIn16 = store.catalogue().LookupType(u"IN16"_s);
    ASSERT_TRUE(refreshedIn16);
    EXPECT_EQ(refreshedIn16->amount(schema::Field::Prijs).toString(QLocale::c()), u"93.4"_s);
    ASSERT_TRUE(store.catalogueTree());
    EXPECT_EQ(store.catalogueTree()->front().text, u"Head stations"_s);
    ASSERT_TRUE(store.optionLists());
    EXPECT_EQ((*store.optionLists())[4], QStringList{u"CLAMP Rail clamp, galvanised"_s});
    EXPECT_EQ((*store.optionLists())[5], QStringList{u"PSU24 Spare supply"_s});
    store.Close();
  }
}

// A refresh from a folder without tree.tsv and options.tsv leaves a file without those tables:
// the program shows its fixed tree and lists again.
TEST_F(ToolTest, UpdateReplacesTheTreeAndOptionsToo) {
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  QFile::remove(QDir(folder).filePath(u"tree.tsv"_s));
  QFile::remove(QDir(folder).filePath(u"options.tsv"_s));
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, file}), 0) << err.toStdString();
  Store store;
  ASSERT_EQ(store.Open(dir.path(), u"72908"_s), Store::OpenResult::Opened);
  EXPECT_FALSE(store.catalogueTree());
  EXPECT_FALSE(store.optionLists());
  EXPECT_EQ(store.catalogue().size(), 9);
}

// The notes of the channels, the working configuration's and a slot's, stay with a refresh,
// into a new file and in place; a file without notes gets no notes table.
TEST_F(ToolTest, UpdateKeepsTheNotesOfTheChannels) {
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  Store store;
  ASSERT_EQ(store.Open(dir.path(), u"72908"_s), Store::OpenResult::Opened);
  const Store::ConfigNotes working{
      {1, {{1, {u"Start"_s, u"push button"_s}}, {16, {u"Stop"_s, {}}}}}};
  const Store::ConfigNotes slot{{2, {{3, {u"Valve_3"_s, u"=cmd \"open\""_s}}}}};
  store.storeWorking({{u"BN"_s, u"KX-ETH"_s}, {u"pos1"_s, u"IN16"_s}, {u"pos2"_s, u"OUT16"_s}},
                     working);
  ASSERT_TRUE(store.findSlot(4));
  store.storeSlot({{u"BN"_s, u"KX-ETH"_s}, {u"pos1"_s, u"IN16"_s}, {u"pos2"_s, u"OUT16"_s}}, slot);
  store.Close();
  const QString refreshed = path(u"refreshed/Tavrix.dat"_s);
  QDir().mkpath(path(u"refreshed"_s));
  ASSERT_EQ(tool({u"build"_s, folder, refreshed, u"--update"_s, file}), 0) << err.toStdString();
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, file}), 0) << err.toStdString();
  for (const QString& d : {dir.path(), path(u"refreshed"_s)}) {
    ASSERT_EQ(store.Open(d, u"72908"_s), Store::OpenResult::Opened) << d.toStdString();
    EXPECT_EQ(store.workingNotes(), working);
    ASSERT_TRUE(store.findSlot(4));
    EXPECT_EQ(store.slotNotes(), slot);
    ASSERT_TRUE(store.findSlot(5));
    EXPECT_TRUE(store.slotNotes().empty());
    store.Close();
  }
  const QString plain = path(u"plain/Tavrix.dat"_s);
  QDir().mkpath(path(u"plain"_s));
  ASSERT_EQ(tool({u"build"_s, folder, plain}), 0) << err.toStdString();
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, plain}), 0) << err.toStdString();
  SqliteDb db;
  db.open(plain, u"72908"_s);
  EXPECT_FALSE(notestable::exists(db));
}

// The base bytes of the working configuration and of a slot stay with a refresh, into a new
// file and in place; a file without them gets no table of them.
TEST_F(ToolTest, UpdateKeepsTheBaseBytes) {
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  Store store;
  ASSERT_EQ(store.Open(dir.path(), u"72908"_s), Store::OpenResult::Opened);
  const Store::Pairs station{{u"BN"_s, u"KX-ETH"_s}, {u"pos1"_s, u"IN16"_s}};
  store.storeWorking(station, {}, {100, 20});
  ASSERT_TRUE(store.findSlot(4));
  store.storeSlot(station, {}, {0, 64});
  store.Close();
  const QString refreshed = path(u"refreshed/Tavrix.dat"_s);
  QDir().mkpath(path(u"refreshed"_s));
  ASSERT_EQ(tool({u"build"_s, folder, refreshed, u"--update"_s, file}), 0) << err.toStdString();
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, file}), 0) << err.toStdString();
  for (const QString& d : {dir.path(), path(u"refreshed"_s)}) {
    ASSERT_EQ(store.Open(d, u"72908"_s), Store::OpenResult::Opened) << d.toStdString();
    EXPECT_EQ(store.workingBases(), (ImageBases{100, 20}));
    ASSERT_TRUE(store.findSlot(4));
    EXPECT_EQ(store.slotBases(), (ImageBases{0, 64}));
    ASSERT_TRUE(store.findSlot(5));
    EXPECT_EQ(store.slotBases(), ImageBases());
    store.Close();
  }
  const QString plain = path(u"plain/Tavrix.dat"_s);
  QDir().mkpath(path(u"plain"_s));
  ASSERT_EQ(tool({u"build"_s, folder, plain}), 0) << err.toStdString();
  ASSERT_EQ(tool({u"build"_s, folder, u"--update"_s, plain}), 0) << err.toStdString();
  SqliteDb db;
  db.open(plain, u"72908"_s);
  EXPECT_FALSE(basestable::exists(db));
}

// A file to refresh that cannot be read is said together with the folder's own faults.
TEST_F(ToolTest, UpdateOfAnUnreadableFile) {
  const QString file = path(u"Tavrix.dat"_s);
  writeAll(file, QByteArray(4096, 'x'));
  change(u"tree.tsv"_s, "IN16 sixteen", "IN99 sixteen");
  EXPECT_EQ(tool({u"build"_s, folder, u"--update"_s, file}), 1);
  const QStringList lines = errorLines();
  ASSERT_EQ(lines.size(), 2) << err.toStdString();
  EXPECT_TRUE(lines[0].startsWith(u"tree.tsv:3:"_s));
  EXPECT_TRUE(lines[1].startsWith(u"tavrix-catalogue: "_s + file + u": "_s));
  EXPECT_TRUE(lines[1].endsWith(u"; nothing written"_s));
  EXPECT_EQ(readAll(file), QByteArray(4096, 'x'));
}
