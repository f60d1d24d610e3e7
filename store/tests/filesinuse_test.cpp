// The data file an open store holds and the lock a program took are no whole-file write's
// target, under any name; once they are let go they are files like any other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/datafile.h"
#include "store/datafilelock.h"
#include "store/filesinuse.h"
#include "store/store.h"
#include "store/wholefile.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FilesInUse, NoWriteReplacesTheOpenDataFileOrTheLockUnderAnyName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  datafile::Contents contents;
  const QString data = dir.filePath(u"Tavrix.dat"_s);
  datafile::write(data, contents);
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
  ASSERT_TRUE(QFile::link(data, dir.filePath(u"symlink"_s)));
  ASSERT_EQ(::link(QFile::encodeName(data).constData(),
                   QFile::encodeName(dir.filePath(u"hardlink"_s)).constData()),
            0);
  const QByteArray before = contentsOf(data);
  const QString names[] = {data, dir.filePath(u"sub/../Tavrix.dat"_s), dir.filePath(u"symlink"_s),
                           dir.filePath(u"hardlink"_s)};

  Store store;
  ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  DataFileLock lock;
  ASSERT_FALSE(lock.take(dir.path()).has_value());
  const QString lockFile = dir.filePath(DataFileLock::lockFileName());
  const QByteArray lockBytes = contentsOf(lockFile);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(writeWholeFile(name, "over it"),
              u"It is the data file in use; nothing was written."_s);
  }
  EXPECT_EQ(writeWholeFile(lockFile, "over it"),
            u"It is the lock file of the data file in use; nothing was written."_s);
  EXPECT_EQ(contentsOf(data), before);
  EXPECT_EQ(contentsOf(lockFile), lockBytes);
  // Another file of the folder is written as ever.
  EXPECT_TRUE(writeWholeFile(dir.filePath(u"other"_s), "bytes").isNull());

  // A store moved keeps its file in use; closed, it is a file like any other.
  Store moved(std::move(store));
  EXPECT_FALSE(writeWholeFile(data, "over it").isNull());
  moved.Close();
  lock.release();
  EXPECT_TRUE(writeWholeFile(dir.filePath(u"hardlink"_s), "now").isNull());
  EXPECT_TRUE(filesinuse::refusal(lockFile).isNull());

  // A store that goes out of scope open, as a prepared start that is not taken, lets go too.
  {
    Store prepared;
    ASSERT_EQ(prepared.Open(dir.path(), contents.password), Store::OpenResult::Opened);
    EXPECT_FALSE(filesinuse::refusal(data).isNull());
  }
  EXPECT_TRUE(filesinuse::refusal(data).isNull());
}

}  // namespace
