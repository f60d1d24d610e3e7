// The kill test's checker on files and logs made by hand: it accepts the last committed store
// and the one in flight, and catches a lost store, a mix and a store that was rolled back.
#include <QFile>

#include "app/crashtest/crashcheck.h"
#include "store/station.h"
#include "store/sysinfo.h"
#include "testsupport/datafile_fixture.h"

using namespace Qt::StringLiterals;

namespace {

SysInfo stationOf(std::initializer_list<const char*> types) {
  SysInfo s;
  for (const char* t : types) s.append(QString::fromLatin1(t));
  return s;
}

// The log lines of a full store of s into the working configuration row 1, before it begins.
QByteArray storeLine(const SysInfo& s) {
  QByteArray line = "S [\"SysSetup\",1,{";
  for (int i = 0; i < 65; ++i) {
    if (i) line += ',';
    line += '"' + schema::configFieldName(i).toLatin1() + "\":\"" +
            (i < s.count() ? s.get(i).toLatin1() : QByteArray()) + '"';
  }
  return line + "}]\n";
}

struct Case {
  const char* name;
  QByteArray log;  // with A and B standing for the beginnings of the stores of a and b
  int fileHolds;   // 0: the file as it was, 1: a stored, 2: b stored, 3: a mix of a and b
  bool sound;
  int committed;
};

}  // namespace

class CrashCheckTest : public DataFileTest {};

TEST_F(CrashCheckTest, AcceptsTheLastCommittedStoreOrTheOneInFlightAndNothingElse) {
  const SysInfo a = stationOf({"BN-PN", "DI8", "DO8"});
  const SysInfo b = stationOf({"BN-MB", "AI4_U"});
  const SysInfo mix = stationOf({"BN-MB", "DI8", "DO8"});
  const Case cases[] = {
      {"committed and found", "A\nSE\n", 1, true, 1},
      {"in flight, not yet there", "A\nSE\nB\n", 1, true, 1},
      {"in flight and there", "A\nSE\nB\n", 2, true, 1},
      {"a line cut short by the kill", "A\nSE\nS [\"SysSe", 1, true, 1},
      {"a failed store, nothing written", "A\nSE\nB\nSF\n", 1, true, 1},
      {"a committed store lost", "A\nSE\nB\nSE\n", 1, false, 2},
      {"an older state", "A\nSE\n", 0, false, 1},
      {"a mix of two stores", "A\nSE\nB\n", 3, false, 1},
      {"a mix after both returned", "A\nSE\nB\nSE\n", 3, false, 2},
      {"a failed store found written", "A\nSE\nB\nSF\n", 2, false, 1},
  };
  openWith(basicSpec());
  store.Close();
  const QString file = dir.filePath(Store::dataFileName());
  const crashtest::Rows before = crashtest::readRows(file, u"72908"_s);
  const QString copy = file + u".before"_s;
  ASSERT_TRUE(QFile::copy(file, copy));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(copy, file));
    if (c.fileHolds) {
      ASSERT_EQ(store.Open(dir.path(), u"72908"_s), Store::OpenResult::Opened);
      const SysInfo* held[] = {nullptr, &a, &b, &mix};
      station::storeFull(store, *held[c.fileHolds]);
      store.Close();
    }
    QByteArray log = c.log;
    log.replace("A\n", storeLine(a)).replace("B\n", storeLine(b));
    const QString logFile = dir.filePath(u"stores.log"_s);
    QFile out(logFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(log);
    out.close();

    crashtest::Rows after;
    const crashtest::Verdict v = crashtest::check(file, u"72908"_s, before, logFile, &after);
    EXPECT_EQ(v.failure.isEmpty(), c.sound) << v.failure.toStdString();
    EXPECT_EQ(v.committed, c.committed);
  }
}

// The CSV check: the file of the last finished export or of the one in flight, nothing else.
TEST_F(CrashCheckTest, TheCsvFileIsTheLastFinishedExportOrTheOneInFlight) {
  const QByteArray a = "Pos;Velta\r\n1;A\r\n", b = "Pos;Velta\r\n1;B\r\n";
  const QByteArray va = "V " + crashtest::csvHash(a) + '\n',
                   vb = "V " + crashtest::csvHash(b) + '\n';
  const struct {
    const char* name;
    QByteArray before;  // the file of the last export before the run, empty: none
    QByteArray log;
    QByteArray file;  // empty: no file
    bool sound;
  } cases[] = {
      {"no export, no file", {}, "", {}, true},
      {"finished", {}, va + "X\n", a, true},
      {"in flight, not yet there", a, vb, a, true},
      {"in flight and there", a, vb, b, true},
      {"failed with a message", a, vb + "XF\n", a, true},
      {"a finished export lost", a, vb + "X\n", a, false},
      {"half a file", a, vb, b.left(12), false},
      {"a file where none was written", {}, "", a, false},
  };
  const QString csv = dir.filePath(u"Tavrix.csv"_s), logFile = dir.filePath(u"stores.log"_s);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(csv);
    if (!c.file.isEmpty()) {
      QFile f(csv);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.file);
    }
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write(c.log);
    log.close();
    QByteArray last = c.before.isEmpty() ? QByteArray() : crashtest::csvHash(c.before);
    const crashtest::CsvVerdict v = crashtest::checkCsv(csv, logFile, &last);
    EXPECT_EQ(v.failure.isEmpty(), c.sound) << v.failure.toStdString();
  }
}

// What the kill test aims at: a store's count of the columns it changes, the row following
// every store counted.
TEST(CrashCheckAim, CountsTheColumnsAStoreChanges) {
  crashtest::Rows rows;
  const QByteArray a = storeLine(stationOf({"BN-PN", "DI8", "DO8"})).mid(2).chopped(1);
  const QByteArray b = storeLine(stationOf({"BN-PN", "DO8", "DI8", "AI4_U"})).mid(2).chopped(1);
  EXPECT_EQ(crashtest::applyStoreLine(rows, a), 65);  // a new row: every column
  EXPECT_EQ(crashtest::applyStoreLine(rows, a), 0);   // the same again
  EXPECT_EQ(crashtest::applyStoreLine(rows, b), 3);
  EXPECT_EQ(rows[u"SysSetup"_s][1].value(u"pos3"_s), u"AI4_U"_s);
  EXPECT_EQ(crashtest::applyStoreLine(rows, "[\"SysSetup\""), -1);
}
