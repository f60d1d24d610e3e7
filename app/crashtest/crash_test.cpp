// Kills of the running program: the driver (crashdriver_main.cpp) runs the real windows on a copy
// of the sample data file and is killed with SIGKILL at random moments, again and again on the
// same file. After each kill the file must pass integrity_check and hold what the last committed
// store left, or the store that was in flight, whole: never a mix, never an older station, and
// every slot as it was saved. The CSV bill of material is the one the last finished export
// wrote, or the one in flight, whole.
//
// TAVRIX_CRASH_KILLS sets the number of kills (a few by default, for every test run);
// TAVRIX_CRASH_SEED the seed of the moments and of the driver's commands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/crashtest/crashcheck.h"
#include "data/sample.h"
#include "store/datafile.h"
#include "store/store.h"

namespace {

using std::chrono::microseconds;

int envInt(const char* name, int fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  const int n = value.toInt(&ok);
  return ok ? n : fallback;
}

// The driver's settings live in a home of its own: test mode puts them under the home
// directory, which other test programs of the same user share and may write meanwhile.
pid_t startDriver(const QString& work, const QString& home, const QString& log, unsigned seed) {
  const QByteArray program = TAVRIX_CRASH_DRIVER;
  const QByteArray workArg = work.toLocal8Bit(), logArg = log.toLocal8Bit();
  const QByteArray seedArg = QByteArray::number(seed), homeArg = home.toLocal8Bit();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", homeArg.constData(), 1);
    execl(program.constData(), program.constData(), workArg.constData(), logArg.constData(),
          seedArg.constData(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits until the log shows a store (an "S" line) or an export (a "V" line) begun after `from`
// bytes, at most `seconds`; true when one did.
bool waitForLine(const QString& log, qint64 from, const char* prefix, int seconds = 1) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < until) {
    QFile f(log);
    if (f.open(QIODevice::ReadOnly) && f.size() > from) {
      const QByteArray tail = f.readAll().mid(from);
      const qsizetype lastLine = tail.lastIndexOf('\n', tail.size() - 2) + 1;
      if (tail.endsWith('\n') && tail.mid(lastLine).startsWith(prefix)) return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return false;
}

// Waits until the log shows, after `from` bytes, the beginning of a store that changes at least
// two columns of what `rows` holds (which follows every store seen), at most `seconds`; true when
// one did. A store written in parts leaves a mix only where it changes more than one column.
constexpr int kChangedColumns = 2;
bool waitForChangingStore(const QString& log, qint64& from, crashtest::Rows& rows, int seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < until) {
    QFile f(log);
    if (f.open(QIODevice::ReadOnly) && f.size() > from) {
      const QByteArray tail = f.readAll().mid(from);
      const qsizetype complete = tail.lastIndexOf('\n') + 1;
      // Only the newest line counts: an earlier store has ended by now.
      bool newestChanges = false;
      for (const QByteArray& line : tail.left(complete).split('\n')) {
        if (line.isEmpty()) continue;
        newestChanges = line.startsWith("S ") &&
                        crashtest::applyStoreLine(rows, line.mid(2)) >= kChangedColumns;
      }
      from += complete;
      if (newestChanges) return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return false;
}

}  // namespace

TEST(CrashTest, EveryKillLeavesASoundFileWithTheLastCommittedStoreOrTheOneInFlight) {
  const int kills = envInt("TAVRIX_CRASH_KILLS", 12);
  const unsigned seed = static_cast<unsigned>(envInt("TAVRIX_CRASH_SEED", 20261220));
  std::mt19937 random(seed);
  std::cout << "[crash] " << kills << " kills, seed " << seed << "\n";

  QTemporaryDir work, home;
  ASSERT_TRUE(work.isValid() && home.isValid());
  const QString dataFile = QDir(work.path()).filePath(Store::dataFileName());
  // A long station to work on from the first command: the editing commands on the picture
  // move, remove and insert modules, New, Open and Save write other stations, so that most
  // stores change many positions at once.
  datafile::Contents contents = sample::contents();
  QStringList station{QStringLiteral("BN-PN")};
  const char* const modules[] = {"DI8", "DO8", "AI4_U", "DI4", "DO4_2A", "DI8", "AO2_U", "DO8"};
  for (int i = 0; i < 56; ++i) station << QString::fromLatin1(modules[i % 8]);
  contents.working = {station};
  datafile::write(dataFile, contents);
  crashtest::Rows rows = crashtest::readRows(dataFile, contents.password);

  int committed = 0, inFlight = 0, newest = 0, failures = 0, notKilled = 0, hotJournals = 0;
  int exports = 0, exportsInFlight = 0;
  QByteArray csvHash;  // of the CSV file the last finished export wrote; none yet
  for (int k = 0; k < kills; ++k) {
    const QString log = QDir(work.path()).filePath(QStringLiteral("stores-%1.log").arg(k));
    const pid_t driver =
        startDriver(work.path(), home.path(), log, static_cast<unsigned>(random()));
    ASSERT_GT(driver, 0);
    // From the start sequence's first store to well into the run of commands; every other
    // kill then waits for a store to begin (one in four for a CSV export) and comes while it
    // writes.
    const int ms = std::uniform_int_distribution<int>(150, 2500)(random);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    // The first kill comes at the random moment alone (the start sequence's stores among
    // them); then kill 3 of every four waits for a CSV export and comes within 3 ms, and every
    // other waits for a store that changes several columns and comes anywhere within the time
    // a store takes (as long as the first such store took, at least 3 ms): where a store
    // written in parts would leave a mix.
    if (k > 0 && k % 4 != 3) {
      crashtest::Rows seen = rows;
      qint64 from = 0;
      int window = 3000;
      if (waitForChangingStore(log, from, seen, 5)) {
        const auto begun = std::chrono::steady_clock::now();
        if (waitForLine(log, QFileInfo(log).size(), "S", 3))  // its "SE" or "SF"
          window = std::max(window, static_cast<int>(std::chrono::duration_cast<microseconds>(
                                                         std::chrono::steady_clock::now() - begun)
                                                         .count()));
      }
      if (waitForChangingStore(log, from, seen, 5))
        std::this_thread::sleep_for(
            microseconds(std::uniform_int_distribution<int>(0, window)(random)));
    } else if (k % 4 == 3) {
      if (waitForLine(log, QFileInfo(log).size(), "V "))
        std::this_thread::sleep_for(
            microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    }
    kill(driver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(driver, &status, 0), driver);
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      ++notKilled;
      ADD_FAILURE() << "kill " << k << ": the driver ended by itself, status " << status;
    }

    // The check opens a copy, so that a journal the kill left behind is rolled back by the
    // program's own start in the next round, not by the check.
    const QString journal = dataFile + QStringLiteral("-journal");
    const bool hotJournal = QFileInfo::exists(journal);
    hotJournals += hotJournal;
    QTemporaryDir checkDir;
    const QString copy = QDir(checkDir.path()).filePath(Store::dataFileName());
    ASSERT_TRUE(QFile::copy(dataFile, copy));
    if (hotJournal) {
      ASSERT_TRUE(QFile::copy(journal, copy + QStringLiteral("-journal")));
    }
    crashtest::Rows after;
    const crashtest::Verdict v = crashtest::check(copy, contents.password, rows, log, &after);
    committed += v.committed;
    inFlight += v.inFlight;
    newest += v.newest;
    if (!v.failure.isEmpty()) {
      ++failures;
      ADD_FAILURE() << "kill " << k << " after " << ms << " ms: " << v.failure.toStdString();
      break;  // the next runs would start from a file of unknown state
    }
    rows = after;
    const crashtest::CsvVerdict csv = crashtest::checkCsv(
        QDir(work.path()).filePath(QStringLiteral("Tavrix.csv")), log, &csvHash);
    exports += csv.exports;
    exportsInFlight += csv.inFlight;
    if (!csv.failure.isEmpty()) {
      ++failures;
      ADD_FAILURE() << "kill " << k << " after " << ms << " ms: " << csv.failure.toStdString();
      break;
    }
    QFile::remove(log);
  }
  std::cout << "[crash] kills " << kills << ", stores committed " << committed
            << ", kills during a store " << inFlight << " (the store in flight found whole "
            << newest << "), journals left for the next start " << hotJournals << ", failures "
            << failures << "; CSV exports finished " << exports << ", kills during an export "
            << exportsInFlight << "\n";
  // What a kill during an export may leave beside the files: the export's unfinished temporary.
  // The lock file of the killed program is taken over by the next start.
  const QStringList left = QDir(work.path())
                               .entryList(QDir::Files)
                               .filter(QRegularExpression(QStringLiteral(
                                   "^(?!Tavrix\\.dat(-journal|\\.lock)?$|Tavrix\\.csv$|stores-)")));
  std::cout << "[crash] other files left in the work directory: " << left.size()
            << (left.isEmpty() ? "" : " (") << left.join(u", ").toStdString()
            << (left.isEmpty() ? "" : ")") << "\n";
  RecordProperty("kills", kills);
  RecordProperty("committed", committed);
  RecordProperty("failures", failures);
  EXPECT_EQ(notKilled, 0);
  EXPECT_GT(committed, 0);
}
