// A project is the data file of the work directory it was given, whatever the current
// directory: two of them side by side, each document on its own file.
#include "document/tests/document_fixture.h"

using namespace Qt::StringLiterals;

using ProjectTest = DocumentTest;

TEST_F(ProjectTest, TheWorkDirectoryGivenNotTheCurrentOne) {
  // The current directory holds a file of its own, which no project here names.
  write({u"BN-MB"_s, u"DO8"_s});
  QTemporaryDir first, second;
  testdata::write(first.path(), {u"BN-PN"_s, u"DI8"_s});
  testdata::write(second.path(), {u"BN-PN"_s, u"DO8"_s, u"DO8"_s});
  Project a(first.path(), settings());
  Project b(second.path(), settings());
  ScriptedUserInterface uiA, uiB;
  StationDocument docA(a, uiA), docB(b, uiB);
  uiA.answer({true});
  uiB.answer({true});
  for (StationDocument* d : {&docA, &docB}) {
    d->FormCreate();
    d->FormActivate();
  }
  EXPECT_TRUE(uiA.errors().isEmpty() && uiB.errors().isEmpty())
      << uiA.errors().join(u'\n').toStdString() << uiB.errors().join(u'\n').toStdString();
  EXPECT_EQ(docA.workDir(), first.path());
  EXPECT_EQ(docA.sysInfo().toString(), u"BN-PN, DI8"_s);
  EXPECT_EQ(docB.sysInfo().toString(), u"BN-PN, DO8, DO8"_s);
  EXPECT_EQ(a.dataFilePath(), QDir(first.path()).filePath(u"Tavrix.dat"_s));

  // The files of a command go into the project's work directory.
  EXPECT_EQ(docA.proposedOrderFile(), QDir(first.path()).filePath(u"Tavrix-order.xlsx"_s));
  EXPECT_EQ(docB.proposedOrderFile(), QDir(second.path()).filePath(u"Tavrix-order.xlsx"_s));

  docA.addFromCatalogue(u"DO8"_s);
  for (StationDocument* d : {&docA, &docB}) d->FormClose();
  EXPECT_FALSE(a.store().isOpen());
  EXPECT_EQ(QDir::currentPath(), dir.path());
  EXPECT_EQ(storedStation(), (QStringList{u"BN-MB"_s, u"DO8"_s}));
  Store file;
  ASSERT_EQ(file.Open(first.path(), password), Store::OpenResult::Opened);
  EXPECT_EQ(file.workingField(u"pos2"_s), u"DO8"_s);
}
