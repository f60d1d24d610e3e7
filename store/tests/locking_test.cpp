// The data file held by another program: a store waits a bounded time for the other's write
// transaction, succeeds when it ends in time, and otherwise fails with the database's message,
// leaving the file and the store's copy as they were.
#include <QElapsedTimer>
#include <chrono>
#include <thread>

#include "store/commanderror.h"
#include "store/sqlitedb.h"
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
