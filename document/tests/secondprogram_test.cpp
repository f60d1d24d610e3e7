// A second program on the data file that another running program has open: it asks before it
// opens the file (Yes opens it all the same, No quits), a lock left by a program that is gone
// asks nothing, and the slots each program's Save and Open dialogs show are those the file holds
// at that moment, so one program's saved slot is what the other shows and opens.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLockFile>

#include "document/tests/document_fixture.h"
#include "store/datafilelock.h"
#include "testsupport/stations.h"

using namespace Qt::StringLiterals;

namespace {

QStringList fieldsOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

// The lock a program took and left behind when it was killed: taken in a child process that
// ends without releasing it.
bool leaveLockOfAGoneProcess(const QString& workDir) {
  const QByteArray path = QDir(workDir).filePath(DataFileLock::lockFileName()).toLocal8Bit();
  const pid_t child = fork();
  if (child == 0) {
    QLockFile lock(QString::fromLocal8Bit(path));
    _exit(lock.tryLock(0) ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0 && QFileInfo::exists(QString::fromLocal8Bit(path));
}

}  // namespace

class SecondProgramTest : public DocumentTest {
 protected:
  void TearDown() override {
    if (second) second->FormClose();
    DocumentTest::TearDown();
  }
  // Another program started in the same work directory, its user secondUi.
  StationDocument& startSecond() {
    if (second) second->FormClose();
    AppSettings settings;
    settings.databasePassword = password;
    second.reset();
    secondProject = std::make_unique<Project>(dir.path(), settings);
    second = std::make_unique<StationDocument>(*secondProject, secondUi);
    quits = 0;
    QObject::connect(second.get(), &StationDocument::quitRequested, [this] { ++quits; });
    second->FormActivate();
    return *second;
  }

  ScriptedUserInterface secondUi;
  std::unique_ptr<Project> secondProject;
  std::unique_ptr<StationDocument> second;
  int quits = 0;
};

TEST_F(SecondProgramTest, AsksBeforeOpeningAFileAnotherProgramHasOpenNoQuits) {
  startWith();
  const SysInfo first = stationOf({"BN-PN", "DI8", "DO8"});
  setStation(first);

  secondUi.answer({false});
  startSecond();
  ASSERT_EQ(secondUi.confirmations().size(), 1);
  const QString question = secondUi.confirmations()[0];
  EXPECT_TRUE(question.startsWith(u"The data file \"Tavrix.dat\" is open in another program: "_s))
      << question.toStdString();
  EXPECT_TRUE(question.contains(
      u"process %1"_s.arg(QCoreApplication::applicationPid())))  // this process holds it
      << question.toStdString();
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(second->store().isOpen());
  second->FormClose();  // the quit: nothing stored over the first program's station
  EXPECT_EQ(workingFields(), padded(fieldsOf(first)));

  // Yes opens it all the same, on the station the first program left.
  secondUi = ScriptedUserInterface();
  secondUi.answer({true});
  startSecond();
  EXPECT_EQ(secondUi.confirmations().size(), 1);
  EXPECT_EQ(quits, 0);
  ASSERT_TRUE(second->store().isOpen());
  EXPECT_EQ(second->sysInfo(), first);
}

// Who holds the lock decides whether the start asks: a program that still runs, one that has
// closed, one that was killed and left its lock file behind.
TEST_F(SecondProgramTest, OnlyAProgramThatStillRunsMakesTheStartAsk) {
  const struct {
    const char* name;
    bool firstRuns;   // the first program is still running
    bool goneHolder;  // a lock file of a process that has ended
    bool asks;
  } cases[] = {
      {"the first program runs", true, false, true},
      {"the first program has closed", false, false, false},
      {"a killed program's lock file", false, true, false},
  };
  startWith();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (second) second->FormClose();
    second.reset();
    restart();
    if (!c.firstRuns) doc->FormClose();
    if (c.goneHolder) {
      ASSERT_TRUE(leaveLockOfAGoneProcess(dir.path()));
    }
    secondUi = ScriptedUserInterface();
    startSecond();
    EXPECT_EQ(secondUi.confirmations().size(), c.asks ? 1 : 0);
    EXPECT_TRUE(second->store().isOpen());
    // Without a question the second program holds the lock: a third one would be asked.
    if (!c.asks) {
      EXPECT_FALSE(QLockFile(dir.filePath(DataFileLock::lockFileName())).tryLock(0));
    }
  }
}

TEST_F(SecondProgramTest, EachDialogShowsAndOpensTheSlotsTheFileHoldsNow) {
  startWith();
  secondUi.answer({true});
  startSecond();
  ASSERT_TRUE(second->store().isOpen());
  // The names the second program's save dialog shows, before the first one saves.
  EXPECT_EQ(second->slotNames()[0], u"RIO system 1"_s);

  const SysInfo one = stationOf({"BN-MB", "AI4_U", "AI4_U"});
  setStation(one);
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 1, u"A-one"_s));

  EXPECT_EQ(second->slotNames()[0], u"A-one"_s);
  EXPECT_EQ(second->openItems().names.value(0), u"A-one"_s);
  second->openSlot(1);
  EXPECT_EQ(second->sysInfo(), one);

  // The second one's save into slot 2 leaves slot 1 as the first one saved it.
  second->addFromCatalogue(u"BN-PN"_s);
  second->removePosition(2);
  second->removePosition(1);
  second->addFromCatalogue(u"DO8"_s);
  ASSERT_EQ(second->sysInfo(), stationOf({"BN-PN", "DO8"}));
  second->saveIntoSlot(configs::saveInto(second->slotNames(), 2, u"B-two"_s));
  EXPECT_EQ(slotFields(1), padded(fieldsOf(one)));
  EXPECT_EQ(slotNames().mid(0, 2), (QStringList{u"A-one"_s, u"B-two"_s}));
  EXPECT_EQ(doc->openItems().names.value(1), u"B-two"_s);
  doc->openSlot(2);
  EXPECT_EQ(doc->sysInfo(), stationOf({"BN-PN", "DO8"}));
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  EXPECT_TRUE(secondUi.errors().isEmpty()) << secondUi.errors().join(u'\n').toStdString();
}
