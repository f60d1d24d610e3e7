// Power cuts while a store is being written: for every write of a store, the power goes at that
// write (the unsynced writes dropped, or kept, and the write torn), and the file, opened again,
// must pass the database's integrity check and hold the old record or the new one, whole.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <optional>

#include "base/commanderror.h"
#include "configs/backup.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/station.h"
#include "store/sysinfo.h"
#include "store/tests/powercut_vfs.h"
#include "testsupport/datafile_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// A raw key: the cipher takes it as it is, without deriving a key from a password, which would
// cost most of the time of every one of the several hundred openings.
const QString kPassword =
    QStringLiteral("x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'");

// Everything a store may change: the working configuration and every slot, field by field.
struct FileState {
  int workingRows = 0;
  QStringList working;
  std::vector<QStringList> slots;  // Id, Naam, BN, pos1 ... pos64
  bool operator==(const FileState&) const = default;
};

FileState readState(const QString& dir) {
  Store store;
  if (store.Open(dir, kPassword) != Store::OpenResult::Opened) throw CommandError(u"missing"_s);
  FileState state;
  SqliteDb db;
  db.open(QDir(dir).filePath(Store::dataFileName()), kPassword);
  SqliteDb::Statement count(db, "SELECT count(*) FROM \"SysSetup\"");
  if (count.step()) state.workingRows = static_cast<int>(count.value(0).toLongLong());
  for (const QString& name : schema::configFieldNames()) state.working << store.workingField(name);
  for (const Store::SlotInfo& slot : store.listSlots()) {
    store.findSlot(slot.id);
    QStringList row{QString::number(slot.id), slot.naam};
    for (const QString& name : schema::configFieldNames()) row << store.slotField(name);
    state.slots.push_back(row);
  }
  return state;
}

QString integrityOf(const QString& dir) {
  SqliteDb db;
  db.open(QDir(dir).filePath(Store::dataFileName()), kPassword);
  SqliteDb::Statement check(db, "PRAGMA integrity_check");
  QStringList lines;
  while (check.step()) lines << check.value(0).toString();
  return lines.join(u'\n');
}

SysInfo stationOf(const QString& busNode, const QString& module, int modules) {
  SysInfo s;
  s.append(busNode);
  for (int i = 0; i < modules; ++i) s.append(module);
  return s;
}

QStringList fieldsOf(const SysInfo& s) {
  QStringList fields;
  for (int i = 0; i < s.count(); ++i) fields << s.get(i);
  return fields;
}

struct Case {
  const char* name;
  std::optional<QStringList> oldWorking;  // the working configuration before; none: no row
  QStringList oldSlot3;                   // slot 3 before
  std::function<void(Store&)> store;
};

std::vector<Case> cases() {
  const SysInfo full = stationOf(u"BN-PN"_s, u"DI8"_s, 64);
  const SysInfo otherFull = stationOf(u"BN-MB"_s, u"AI4_U"_s, 64);
  const SysInfo small = stationOf(u"BN-CO"_s, u"DO8"_s, 2);
  SysInfo gapped = stationOf(u"BN-DP"_s, u"AO2_U"_s, 40);
  gapped.insert(5, QString());  // Open closes the gap
  return {
      {"a full station over another",
       fieldsOf(full),
       {},
       [=](Store& s) { station::storeFull(s, otherFull); }},
      {"a full station over the empty one",
       QStringList(),
       {},
       [=](Store& s) { station::storeFull(s, full); }},
      {"the first station into a working configuration without a row",
       std::nullopt,
       {},
       [=](Store& s) { station::storeFull(s, full); }},
      {"a small station over a full one",
       fieldsOf(full),
       {},
       [=](Store& s) { station::storeFull(s, small); }},
      {"Save into a slot over a saved station", fieldsOf(otherFull), fieldsOf(full),
       [=](Store& s) { configs::CopyToBackUp(s, 3, u"Pump station"_s, full); }},
      {"Save into an empty slot",
       fieldsOf(full),
       {},
       [=](Store& s) { configs::CopyToBackUp(s, 3, u"Line 2"_s, full); }},
      {"Open of a slot over a full station", fieldsOf(full), fieldsOf(gapped),
       [](Store& s) { station::storeFull(s, *configs::CopyFromBackUp(s, 3)); }},
  };
}

struct Mode {
  const char* name;
  powercut::Cut cut;
};
const Mode kModes[] = {
    {"unsynced dropped, front torn", {0, true, powercut::Tear::Front}},
    {"unsynced dropped, back torn", {0, true, powercut::Tear::Back}},
    {"unsynced kept, front torn", {0, false, powercut::Tear::Front}},
};

class PowerLossTest : public DataFileTest {
 protected:
  // The data file of a case, written once; every try starts from a copy of it.
  void writeTemplate(const Case& c) {
    datafile::Contents contents = basicSpec();
    contents.password = kPassword;
    contents.working.clear();
    if (c.oldWorking) contents.working.push_back(*c.oldWorking);
    contents.slots[2].fields = c.oldSlot3;
    write(contents);
  }
  QString copyInto(const QTemporaryDir& work) {
    const QString target = QDir(work.path()).filePath(Store::dataFileName());
    if (!QFile::copy(dir.filePath(Store::dataFileName()), target)) return {};
    return target;
  }

  powercut::Vfs vfs;
};

}  // namespace

TEST_F(PowerLossTest, EveryWriteOfAStoreCutLeavesTheOldRecordOrTheNewWhole) {
  int totalTries = 0, totalFailures = 0;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    writeTemplate(c);
    const FileState before = readState(dir.path());

    // The store without a cut: how many writes it makes, and what it leaves.
    QTemporaryDir plain;
    ASSERT_FALSE(copyInto(plain).isEmpty());
    {
      Store s;
      ASSERT_EQ(s.Open(plain.path(), kPassword), Store::OpenResult::Opened);
      vfs.arm({});
      c.store(s);
      vfs.disarm();
    }
    const int writes = vfs.writes();
    const FileState after = readState(plain.path());
    ASSERT_NE(before, after);
    ASSERT_GT(writes, 1);

    int tries = 0, failures = 0;
    for (const Mode& mode : kModes) {
      for (int at = 1; at <= writes; ++at) {
        QTemporaryDir work;
        ASSERT_FALSE(copyInto(work).isEmpty());
        {
          Store s;
          ASSERT_EQ(s.Open(work.path(), kPassword), Store::OpenResult::Opened);
          powercut::Cut cut = mode.cut;
          cut.atWrite = at;
          vfs.arm(cut);
          try {
            c.store(s);
          } catch (const CommandError&) {
            // the store fails once the machine has stopped
          }
          EXPECT_TRUE(vfs.cutDone()) << mode.name << ", write " << at;
          s.Close();
          vfs.disarm();
        }
        ++tries;
        QString integrity, what;
        try {
          integrity = integrityOf(work.path());
          const FileState found = readState(work.path());
          what = found == before ? u"old"_s : found == after ? u"new"_s : u"a mix"_s;
        } catch (const CommandError& e) {
          integrity = QString::fromUtf8(e.what());
        }
        const bool sound = integrity == u"ok"_s && what != u"a mix"_s;
        if (!sound) ++failures;
        EXPECT_TRUE(sound) << mode.name << ", write " << at << " of " << writes << ": integrity "
                           << integrity.toStdString() << ", holds " << what.toStdString();
      }
    }
    std::cout << "[power cut] " << c.name << ": " << writes << " writes and deletes, " << tries
              << " cuts tried, " << failures << " failures\n";
    totalTries += tries;
    totalFailures += failures;
  }
  std::cout << "[power cut] all: " << totalTries << " cuts tried, " << totalFailures
            << " failures\n";
  RecordProperty("cuts", totalTries);
  RecordProperty("failures", totalFailures);
  EXPECT_EQ(totalFailures, 0);
}
