/*
 * Pins down how opening the data file can end. A missing file is an ordinary answer, FileMissing,
 * while an empty or wrong password, a file that is no database and a missing table throw
 * CommandError with a fixed text and leave the store closed. Each test prepares the file on disk,
 * opens it through the fixture's store and then tries reads and writes on it.
 */
#include <QDir>
#include <QFile>

#include "base/commanderror.h"
#include "testsupport/datafile_fixture.h"

using OpenTest = DataFileTest;

TEST_F(OpenTest, MissingFileAnswersMissingAndStaysClosed) {
  EXPECT_EQ(store.Open(dir.path(), QStringLiteral("72908")), Store::OpenResult::FileMissing);
  EXPECT_FALSE(store.isOpen());
  EXPECT_EQ(Store::missingFileMessage(),
            QStringLiteral("The file \"Tavrix.dat\" is missing!\nPlease terminated the program "
                           "and copy the file to the same map as the executable."));
  // Without an open file a lookup throws; a null answer could be mistaken for an unknown type.
  EXPECT_THROW(store.catalogue().LookupType(QStringLiteral("DI8")), CommandError);
}

TEST_F(OpenTest, OpensAndLeavesNoExtraFilesBesideTheDataFile) {
  openWith(basicSpec());
  // A write comes first, so that a journal left behind by it would show up in the listing.
  store.storeWorking({{QStringLiteral("BN"), QStringLiteral("BN-PN")}});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{Store::dataFileName()});
}

// One way to spoil the data file. prepare either changes the contents, which the loop then writes,
// or writes the file at path itself, which the loop then leaves alone; message is the exact text
// that Open must throw.
struct BadFileCase {
  const char* name;
  std::function<void(datafile::Contents&, const QString& path)> prepare;
  const char* message;
};

TEST_F(OpenTest, BadFilesFailWithTheDatabaseMessageAndLeaveTheStoreClosed) {
  const BadFileCase cases[] = {
      {"wrong password",
       [](datafile::Contents& s, const QString&) { s.password = QStringLiteral("x"); },
       "file is encrypted or is not a database"},
      {"not a database",
       [](datafile::Contents&, const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         // Plain bytes give the same message as a wrong password: in both cases what comes out of
         // the decryption is no database.
         f.write(QByteArray(4096, 'A'));
       },
       "file is encrypted or is not a database"},
      {"missing table",
       [](datafile::Contents& s, const QString&) { s.omitTables << QStringLiteral("BackUp"); },
       "no such table: BackUp"},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    datafile::Contents contents = basicSpec();
    const QString path = dir.filePath(Store::dataFileName());
    // The cases share one directory, and whether the file exists decides below if the contents are
    // written, so the file of the case before has to go first.
    QFile::remove(path);
    c.prepare(contents, path);
    if (!QFile::exists(path)) datafile::write(path, contents);
    try {
      store.Open(dir.path(), QStringLiteral("72908"));
      ADD_FAILURE() << "Open succeeded";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), QString::fromLatin1(c.message));
    }
    EXPECT_FALSE(store.isOpen());
    store.storeWorking({{QStringLiteral("BN"), QStringLiteral("BN-PN")}});  // does nothing
  }
}

TEST_F(OpenTest, MissingColumnsFailTheOperationThatNamesThem) {
  datafile::Contents contents = basicSpec();
  // Unlike a missing table, a missing column does not stop Open; the other columns of the same
  // row, such as Mw, stay readable.
  contents.omitColumns[QStringLiteral("Tavrix")] << QStringLiteral("Levnr");
  contents.omitColumns[QStringLiteral("SysSetup")] << QStringLiteral("pos64");
  openWith(contents);
  const Catalogue::Row* row = store.catalogue().LookupType(QStringLiteral("DI8"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->text(schema::Field::Mw), QStringLiteral("102"));
  try {
    row->text(schema::Field::Levnr);
    ADD_FAILURE();
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("no such column: Levnr"));
  }
  EXPECT_THROW(store.workingField(QStringLiteral("pos64")), CommandError);
  EXPECT_THROW(store.storeWorking({{QStringLiteral("pos64"), QStringLiteral("DI8")}}),
               CommandError);
  // The failed store changed nothing.
  EXPECT_EQ(store.workingField(QStringLiteral("pos63")), QString());
}

TEST_F(OpenTest, OnlyTheProgramsOwnColumnsAreWritten) {
  openWith(basicSpec());
  // The quote in this name would end a quoted SQL name and let the rest be read as SQL, so the
  // name has to be refused before it gets into a statement.
  EXPECT_THROW(store.storeWorking({{QStringLiteral("BN\" = 'x' --"), QStringLiteral("y")}}),
               CommandError);
  // Naam is a column of the slots but not of the working configuration: the names are checked for
  // each table apart.
  EXPECT_THROW(store.storeWorking({{QStringLiteral("Naam"), QStringLiteral("y")}}), CommandError);
}

// An empty password setting would open the file as if it had no key: it is named as what is
// wrong, and the file is not touched.
TEST_F(OpenTest, AnEmptyPasswordIsNamedAndLeavesTheFileUntouched) {
  const QString path = write(basicSpec());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  // The same QFile is opened again further down, and opening one that is already open fails.
  file.close();
  try {
    store.Open(dir.path(), QString());
    ADD_FAILURE() << "Open succeeded";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("The setting DatabasePassword is empty: the data file "
                                       "\"Tavrix.dat\" cannot be opened without its password."));
  }
  EXPECT_FALSE(store.isOpen());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{Store::dataFileName()});
  // The missing file is still told as such.
  ASSERT_TRUE(QFile::remove(path));
  // The file is looked for before the password is checked, so the same empty password now gives
  // FileMissing instead of the error.
  EXPECT_EQ(store.Open(dir.path(), QString()), Store::OpenResult::FileMissing);
}
