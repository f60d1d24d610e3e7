// The catalogue tool beside a running program and on folders that try to reach outside: a held
// data file is left to its program, texts that a spreadsheet would run or that hold control
// characters are said with their place (escaped), links out of the folder are refused, and
// the system's reasons and names are kept.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "store/datafilelock.h"
#include "tools/catalogue/tests/toolfixture.h"

using namespace Qt::StringLiterals;

namespace {

bool holdsControlCharacters(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 0x20 && c != u'\n') return true;
  return false;
}

}  // namespace

// A program holds the data file: --update, or a build onto it under another name, is refused
// with the holder's name and the file stays as the program has it.
TEST_F(ToolTest, ALiveLockIsRespected) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"work"_s));
  const QString data = path(u"work/Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, data}), 0) << err.toStdString();
  ASSERT_TRUE(QFile::link(data, path(u"other.dat"_s)));
  const QByteArray before = readAll(data);
  change(u"catalogue.tsv"_s, "\t88.2\t", "\t99.9\t");
  DataFileLock program;
  ASSERT_FALSE(program.take(path(u"work"_s)).has_value());
  const QStringList runs[] = {{u"build"_s, folder, u"--update"_s, data},
                              {u"build"_s, folder, path(u"other.dat"_s)}};
  for (const QStringList& args : runs) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    EXPECT_EQ(tool(args), 1);
    EXPECT_TRUE(err.contains(u"is open in another program"_s)) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::number(QCoreApplication::applicationPid())));
    EXPECT_TRUE(err.endsWith(u"nothing written\n"_s)) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(readAll(data), before);
  }
  // Once the program is gone the update is made.
  program.release();
  EXPECT_EQ(tool({u"build"_s, folder, u"--update"_s, data}), 0) << err.toStdString();
  EXPECT_NE(readAll(data), before);
}

// Texts that begin like a formula or hold control characters still build, each said with its
// file, line and column, the characters escaped; nothing raw reaches the terminal.
TEST_F(ToolTest, FormulaAndControlCharacterTextsAreSaid) {
  change(u"catalogue.tsv"_s, "\tSixteen inputs\t", "\t=HYPERLINK(\"http://x\")\t");
  change(u"catalogue.tsv"_s, "\tSixteen outputs\t", "\tOut\x07puts\x1b[2J\t");
  change(u"options.tsv"_s, "CLAMP Rail clamp", "CLAMP @SUM(A1)\x07");
  change(u"tree.tsv"_s, "Heads\t", "+Heads\t");
  const QString outFile = path(u"out.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, outFile}), 0) << err.toStdString();
  EXPECT_FALSE(holdsControlCharacters(err)) << err.toStdString();
  const QStringList lines = errorLines();
  auto has = [&lines](const QString& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const QString& l) { return l.startsWith(start); });
  };
  EXPECT_TRUE(
      has(u"catalogue.tsv:3:53: warning: Omsch \"=HYPERLINK(\"http://x\")\" begins "
          "like a spreadsheet formula"_s))
      << lines.join(u'\n').toStdString();
  EXPECT_TRUE(
      has(u"catalogue.tsv:4:56: warning: Omsch \"Out\\aputs\\x1b[2J\" holds a control "
          "character"_s));
  EXPECT_TRUE(err.contains(u"\"Out\\aputs\\x1b[2J\" holds a control character"_s))
      << err.toStdString();
  EXPECT_TRUE(has(u"tree.tsv:2:1: warning: Group \"+Heads\" begins like a spreadsheet formula"_s))
      << lines.join(u'\n').toStdString();
  EXPECT_TRUE(err.contains(u"Text \"CLAMP @SUM(A1)\\a\" holds a control character"_s))
      << err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(outFile));
}

// A picture reached through a link (a file or a folder) that leads out of the catalogue
// folder is refused at its cell, and nothing is written.
TEST_F(ToolTest, PictureLinksOutOfTheFolderAreRefused) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"elsewhere"_s));
  ASSERT_TRUE(
      QFile::copy(QDir(folder).filePath(u"pictures/IN16.png"_s), path(u"elsewhere/secret.png"_s)));
  ASSERT_TRUE(QFile::remove(QDir(folder).filePath(u"pictures/IN16.png"_s)));
  ASSERT_TRUE(
      QFile::link(path(u"elsewhere/secret.png"_s), QDir(folder).filePath(u"pictures/IN16.png"_s)));
  ASSERT_TRUE(QFile::link(path(u"elsewhere"_s), QDir(folder).filePath(u"outside"_s)));
  change(u"catalogue.tsv"_s, "pictures/OUT16.png", "outside/secret.png");
  // A link that stays inside the folder is a picture like any other.
  ASSERT_TRUE(QFile::link(QDir(folder).filePath(u"pictures/PM.png"_s),
                          QDir(folder).filePath(u"pictures/PM-link.png"_s)));
  change(u"catalogue.tsv"_s, "pictures/PM.png", "pictures/PM-link.png");
  const QString outFile = path(u"out.dat"_s);
  EXPECT_EQ(tool({u"build"_s, folder, outFile}), 1);
  const QStringList lines = errorLines();
  ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines[0].startsWith(u"catalogue.tsv:3:"_s)) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(u"the picture lies outside the folder, through a link"_s));
  EXPECT_TRUE(lines[1].startsWith(u"catalogue.tsv:4:"_s)) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith(u"the picture lies outside the folder, through a link"_s));
  EXPECT_FALSE(QFileInfo::exists(outFile));
}

// An export on a disk that fills, at once or after some of its files, says the system's reason.
TEST_F(ToolTest, ExportOnAFullDiskSaysWhy) {
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  for (const rlim_t room : {rlim_t{0}, rlim_t{300}, rlim_t{700}}) {
    SCOPED_TRACE(room);
    int rc = 0;
    {
      rlimit saved{};
      getrlimit(RLIMIT_FSIZE, &saved);
      const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
      const rlimit small{room, saved.rlim_max};
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      rc = tool({u"export"_s, file, path(u"exported"_s)});
      setrlimit(RLIMIT_FSIZE, &saved);
      signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(err.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << err.toStdString();
    EXPECT_FALSE(err.contains(u"Unknown error"_s));
    EXPECT_FALSE(QFileInfo::exists(path(u"exported"_s)));
  }
}

// In a work folder whose name is not UTF-8, relative names are that folder's, byte for byte.
TEST_F(ToolTest, AWorkFolderWhoseNameIsNotUtf8) {
  const QByteArray work = QFile::encodeName(dir.path()) + "/Hall-\xE9-\xFF";
  ASSERT_EQ(::mkdir(work.constData(), 0700), 0);
  const QString file = path(u"Tavrix.dat"_s);
  ASSERT_EQ(tool({u"build"_s, folder, file}), 0) << err.toStdString();
  const int back = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(back, 0);
  ASSERT_EQ(::chdir(work.constData()), 0);
  const int exported = tool({u"export"_s, file, u"exported"_s});
  const int built = tool({u"build"_s, folder, u"built.dat"_s});
  ASSERT_EQ(::fchdir(back), 0);
  ::close(back);
  EXPECT_EQ(exported, 0) << err.toStdString();
  EXPECT_EQ(built, 0) << err.toStdString();
  struct stat s {};
  EXPECT_EQ(::stat((work + "/exported/catalogue.tsv").constData(), &s), 0);
  EXPECT_EQ(::stat((work + "/built.dat").constData(), &s), 0);
}
