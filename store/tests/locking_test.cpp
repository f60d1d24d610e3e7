// The data file held by another program: a store waits a bounded time for the other's write
// transaction, succeeds when it ends in time, and otherwise fails with the database's message,
// leaving the file and the store's copy as they were; two programs storing at once each store
// whole.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <thread>

#include "base/commanderror.h"
#include "store/sqlitedb.h"
#include "store/station.h"
#include "store/sysinfo.h"
#include "testsupport/datafile_fixture.h"

namespace {

class LockingTest : public DataFileTest {
 protected:
  // A short wait keeps the test quick; the paths are those of the default.
  static constexpr int kBusyTimeoutMs = 1000;

  void SetUp() override {
    write(basicSpec());
    ASSERT_EQ(store.Open(dir.path(), QStringLiteral("72908"), kBusyTimeoutMs),
              Store::OpenResult::Opened);
    other.open(store.path(), QStringLiteral("72908"));
  }
  // The other program's write transaction: a changed working configuration, not committed.
  void holdWriteTransaction() {
    other.exec("BEGIN IMMEDIATE");
    other.exec("UPDATE SysSetup SET BN = 'OTHER'");
  }
  QString storedBn() {
    Store reader;
    reader.Open(dir.path(), QStringLiteral("72908"));
    return reader.workingField(QStringLiteral("BN"));
  }

  SqliteDb other;
};

TEST_F(LockingTest, AStoreWaitsForAShortLock) {
  holdWriteTransaction();
  std::thread release([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.exec("ROLLBACK");
  });
  store.storeWorking({{QStringLiteral("BN"), QStringLiteral("BN-PN")}});
  release.join();
  EXPECT_EQ(store.workingField(QStringLiteral("BN")), QStringLiteral("BN-PN"));
  EXPECT_EQ(storedBn(), QStringLiteral("BN-PN"));
}

TEST_F(LockingTest, ALongLockFailsTheStoreWithTheDatabaseMessage) {
  holdWriteTransaction();
  QElapsedTimer clock;
  clock.start();
  try {
    store.storeWorking({{QStringLiteral("BN"), QStringLiteral("BN-PN")}});
    ADD_FAILURE() << "the store went through a lock held by another program";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("database is locked"));
  }
  // Informative only: the wait is the busy timeout.
  RecordProperty("waited_ms", static_cast<int>(clock.elapsed()));
  EXPECT_EQ(store.workingField(QStringLiteral("BN")), QString());
  other.exec("ROLLBACK");
  EXPECT_EQ(storedBn(), QString());
  // Once the other program is done, stores go through again.
  store.storeWorking({{QStringLiteral("BN"), QStringLiteral("BN-MB")}});
  EXPECT_EQ(storedBn(), QStringLiteral("BN-MB"));
}

}  // namespace

// Two programs adding modules at once, 300 stores each, each store of the whole station, and a
// save into a slot of its own now and then: the file stays sound and holds the station of the
// last store that went through, whole, and each slot the last save that went through. A store
// that waits in vain for the other's lock fails with the database's message (the program shows
// it) and changes nothing. In memory where there is a file system there: the syncs of 600
// stores would make a slow test and test nothing more.
TEST(TwoProgramsTest, StoresOfTwoProgramsAtOnceStayWhole) {
  QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                        ? QStringLiteral("/dev/shm/tavrix-two-programs-XXXXXX")
                        : QDir::tempPath() + QStringLiteral("/tavrix-two-programs-XXXXXX"));
  ASSERT_TRUE(dir.isValid());
  datafile::Contents contents;
  contents.catalogue.push_back(testsupport::catalogueRow(QStringLiteral("BN-PN"), 375));
  datafile::write(dir.filePath(Store::dataFileName()), contents);
  constexpr int kStores = 300;
  // Program p adds its own module, again and again.
  auto stationOf = [](int p, int k) {
    SysInfo s;
    s.append(QStringLiteral("BN-PN"));
    for (int i = 0; i <= k % 64; ++i) s.append(p ? QStringLiteral("DO8") : QStringLiteral("DI8"));
    return s;
  };
  struct Outcome {
    QString openFailure;
    int lastStored = -1;  // k of the last station stored
    int lastSaved = -1;   // k of the last save into the slot
    int failed = 0;
  };
  std::array<Outcome, 2> outcomes;
  auto run = [&](int p) {
    Outcome& out = outcomes[static_cast<std::size_t>(p)];
    Store program;
    try {
      program.Open(dir.path(), contents.password);
    } catch (const CommandError& e) {
      out.openFailure = e.text();
      return;
    }
    for (int k = 0; k < kStores; ++k) {
      try {
        station::storeFull(program, stationOf(p, k));
        out.lastStored = k;
        if (k % 50 == 49) {
          program.reloadSlots();
          if (!program.findSlot(p + 1)) throw CommandError(QStringLiteral("no slot"));
          program.storeSlot({{QStringLiteral("Naam"), QStringLiteral("Program %1").arg(p)},
                             {QStringLiteral("BN"), QStringLiteral("BN-PN")},
                             {QStringLiteral("pos1"), QString::number(k)}});
          out.lastSaved = k;
        }
      } catch (const CommandError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("database is locked"));
        ++out.failed;
      }
    }
  };
  std::thread first(run, 0), second(run, 1);
  first.join();
  second.join();
  RecordProperty("failed_stores", outcomes[0].failed + outcomes[1].failed);

  SqliteDb check;
  check.open(dir.filePath(Store::dataFileName()), contents.password);
  SqliteDb::Statement integrity(check, "PRAGMA integrity_check");
  ASSERT_TRUE(integrity.step());
  EXPECT_EQ(integrity.value(0).toString(), QStringLiteral("ok"));
  Store file;
  ASSERT_EQ(file.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  SysInfo held;
  station::load(file, held);
  bool lastOfOne = false;
  for (int p : {0, 1}) {
    const Outcome& out = outcomes[static_cast<std::size_t>(p)];
    EXPECT_EQ(out.openFailure, QString());
    EXPECT_GE(out.lastStored, 0) << "program " << p << " stored nothing";
    lastOfOne = lastOfOne || (out.lastStored >= 0 && held == stationOf(p, out.lastStored));
    ASSERT_TRUE(file.findSlot(p + 1));
    if (out.lastSaved < 0) continue;
    EXPECT_EQ(file.slotField(QStringLiteral("Naam")), QStringLiteral("Program %1").arg(p));
    EXPECT_EQ(file.slotField(QStringLiteral("pos1")), QString::number(out.lastSaved));
  }
  EXPECT_TRUE(lastOfOne) << held.toString().toStdString();
}
