// Where the data file is found: the current directory, else the user's data directory, seeded
// from the installed sample data file on the first start; the message when neither holds one.
#include "store/datafilelocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testsupport/datafile_fixture.h"

using datafilelocation::Choice;
using datafilelocation::Places;

namespace {

// Lays out three places under one temporary root. The current and installed directories exist but
// are empty, while the user's data directory is left unmade, so a test can see whether choose
// creates it.
class DataFileLocationTest : public DataFileTest {
 protected:
  DataFileLocationTest() {
    QDir(root.path()).mkpath(QStringLiteral("current"));
    QDir(root.path()).mkpath(QStringLiteral("installed"));
    places = {root.filePath(QStringLiteral("current")),
              root.filePath(QStringLiteral("home/Velta/Tavrix")),
              root.filePath(QStringLiteral("installed"))};
  }
  static QString file(const QString& dir) { return QDir(dir).filePath(Store::dataFileName()); }
  // A file that cannot be opened gives an empty array, so two equal empty results can also mean
  // that the file was absent both times.
  static QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A data file at dir whose catalogue holds one more row for each mark, so the files differ.
  static void writeAt(const QString& dir, int mark) {
    // The constructor does not make the user's data directory, so a file could not be written
    // there without this.
    QDir().mkpath(dir);
    datafile::Contents c = basicSpec();
    // Mark 0 writes the basic catalogue alone; mark 2 adds the rows X0 and X1.
    for (int i = 0; i < mark; ++i) c.catalogue.push_back(row(QStringLiteral("X%1").arg(i)));
    datafile::write(file(dir), c);
  }

  QTemporaryDir root;
  Places places;
};

}  // namespace

TEST_F(DataFileLocationTest, TheFirstPlaceHoldingADataFileIsTheWorkDirectory) {
  const struct {
    const char* name;
    bool current, user, installed;
    bool choosesCurrent;
  } cases[] = {
      {"current only", true, false, false, true},
      {"current before user", true, true, true, true},
      {"user only", false, true, false, false},
      {"user before installed", false, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one root, so a file left by the case before would change which place is
    // chosen.
    for (const QString& d : {places.current, places.userData, places.installed})
      QFile::remove(file(d));
    if (c.current) writeAt(places.current, 1);
    if (c.user) writeAt(places.userData, 2);
    if (c.installed) writeAt(places.installed, 3);
    // Empty in the case "current only", where the comparison at the end then shows that no copy
    // was made in the data directory.
    const QByteArray userBefore = bytes(file(places.userData));
    const Choice choice = datafilelocation::choose(places);
    EXPECT_EQ(choice.workDir, c.choosesCurrent ? places.current : places.userData);
    EXPECT_FALSE(choice.seeded);
    EXPECT_TRUE(choice.missingMessage.isEmpty());
    EXPECT_EQ(bytes(file(places.userData)), userBefore);  // never seeded over
  }
}

TEST_F(DataFileLocationTest, TheFirstStartSeedsAWritableCopyAndLaterStartsUseIt) {
  writeAt(places.installed, 0);
  // The installed file is made read-only so that a copy which took over its permissions would show
  // up when storeWorking writes to it below.
  QFile::setPermissions(file(places.installed),
                        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  const QByteArray installed = bytes(file(places.installed));
  const Choice first = datafilelocation::choose(places);
  EXPECT_EQ(first.workDir, places.userData);
  EXPECT_TRUE(first.seeded);
  EXPECT_TRUE(first.missingMessage.isEmpty());
  // Written whole: no temporary file is left beside it.
  EXPECT_EQ(QDir(places.userData).entryList(QDir::Files | QDir::Hidden),
            QStringList{Store::dataFileName()});
  EXPECT_EQ(bytes(file(places.userData)), installed);

  // The copy is the one written; the installed file stays as it was.
  ASSERT_EQ(store.Open(places.userData, QStringLiteral("72908")), Store::OpenResult::Opened);
  // Changes the copy, so that the two byte comparisons below can tell which of the files was
  // written.
  store.storeWorking({{QStringLiteral("BN"), QStringLiteral("BN-PN")}});
  store.Close();
  EXPECT_EQ(bytes(file(places.installed)), installed);
  EXPECT_NE(bytes(file(places.userData)), installed);

  // The data directory now holds a file of its own, so the second call finds it there and has
  // nothing to seed, although the installed file is still present.
  const Choice second = datafilelocation::choose(places);
  EXPECT_EQ(second.workDir, places.userData);
  EXPECT_FALSE(second.seeded);
}

TEST_F(DataFileLocationTest, WithNoDataFileAnywhereTheMessageNamesBothPlaces) {
  const QString both =
      Store::missingFileMessage() + QStringLiteral("\n\nLooked for in the current directory\n") +
      places.current + QStringLiteral("\nand in the data directory\n") + places.userData;
  // Both cases must give the same message: an empty installed path, and an installed directory
  // that exists but holds no file.
  const struct {
    const char* name;
    Places places;
  } cases[] = {
      {"no installed copy", {places.current, places.userData, {}}},
      {"installed directory without a data file", places},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Choice choice = datafilelocation::choose(c.places);
    // With nothing to open, the work directory falls back to the current one, and the message is
    // what tells the caller of the failure.
    EXPECT_EQ(choice.workDir, places.current);
    EXPECT_FALSE(choice.seeded);
    EXPECT_EQ(choice.missingMessage, both);
    EXPECT_FALSE(QDir(places.userData).exists());  // nothing made for nothing
  }
}

// A failed copy gives the same work directory as no file at all, but its message goes on after the
// usual text with the path of the sample and a reason.
TEST_F(DataFileLocationTest, ASeedingThatFailsStaysInTheCurrentDirectoryAndSaysWhy) {
  writeAt(places.installed, 0);
  // The data directory cannot be made: a plain file stands where its parent would be.
  QDir().mkpath(root.filePath(QStringLiteral("home")));
  QFile blocker(root.filePath(QStringLiteral("home/Velta")));
  // Opening for writing creates the empty file, which is all that is needed to block the path
  // home/Velta/Tavrix.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  const Choice choice = datafilelocation::choose(places);
  EXPECT_EQ(choice.workDir, places.current);
  EXPECT_FALSE(choice.seeded);
  // Only the start is compared, up to the colon; the reason after it is left open, and the whole
  // message is printed on a mismatch.
  EXPECT_TRUE(choice.missingMessage.startsWith(
      datafilelocation::missingFileMessage(places) + QStringLiteral("\n\nThe sample data file \"") +
      file(places.installed) + QStringLiteral("\" could not be copied there: ")))
      << choice.missingMessage.toStdString();
}
