// What tavrix-cli writes and where it finds its data file: every output whole or absent, never
// over the data file or its lock, text cells that no spreadsheet runs, the program's own
// messages, the project information of a quotation and the batch file's optional columns.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "data/sample.h"
#include "store/datafile.h"
#include "store/datafilelock.h"
#include "store/store.h"
#include "testsupport/encode.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QString pdfText(const QString& pdf) {
  QProcess text;
  text.start(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s});
  if (!text.waitForFinished(60000)) return {};
  return QString::fromUtf8(text.readAllStandardOutput());
}

// The sample catalogue's bus nodes, digital and power modules, the tile, the end plate and the
// rail, with plain pictures of the same sizes, but for DI8 and DO8 whose faces are noise that
// no compression shrinks: a data file small beside the report of a long station, for the tests
// of a disk that fills.
datafile::Contents withPlainPictures(datafile::Contents contents) {
  std::erase_if(contents.catalogue, [](const datafile::CatalogueRow& row) {
    return !row.type.startsWith(u"BN-"_s) && !row.type.startsWith(u"DI"_s) &&
           !row.type.startsWith(u"DO"_s) && !row.type.startsWith(u"PM"_s) &&
           !QStringList{u"WIS"_s, u"63817"_s, u"RAIL35X7.5"_s}.contains(row.type);
  });
  for (datafile::CatalogueRow& row : contents.catalogue) {
    const QImage face = QImage::fromData(row.afb0);
    if (face.isNull()) continue;
    if (row.type == u"DI8"_s || row.type == u"DO8"_s) {
      QImage noise(face.size(), QImage::Format_RGB32);
      std::uint32_t state = row.type == u"DI8"_s ? 1u : 2u;
      for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
          state = state * 1664525u + 1013904223u;
          noise.setPixel(x, y, 0xff000000u | (state >> 8));
        }
      row.afb0 = testsupport::png(noise);
    } else {
      row.afb0 = testsupport::png(face.size(), qRgb(0x80, 0x90, 0xa0));
    }
    const QImage wire = QImage::fromData(row.wire);
    if (!wire.isNull()) row.wire = testsupport::jpeg(QSize(16, 16), qRgb(0xff, 0xff, 0xff));
  }
  return contents;
}

struct CliResult {
  int exitCode = -1;
  QByteArray out;
  QString err;
};

// How the process is started: its folder (by the system's bytes, so any name will do), the
// largest file it may write, and the environment changed.
struct Start {
  QByteArray workDir;
  rlim_t fileSizeLimit = RLIM_INFINITY;
  std::vector<std::pair<QString, QString>> environment;
};

class CliOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    contents = sample::contents();
    contents.working = {QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}};
  }
  QString dataFile() {
    const QString path = dir.filePath(Store::dataFileName());
    if (!QFile::exists(path)) datafile::write(path, contents);
    return path;
  }
  CliResult cli(const QStringList& args, const Start& start = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : start.environment) env.insert(name, value);
    p.setProcessEnvironment(env);
    const QByteArray workDir = start.workDir;
    const rlim_t limit = start.fileSizeLimit;
    p.setChildProcessModifier([workDir, limit] {
      if (!workDir.isEmpty() && ::chdir(workDir.constData()) != 0) ::_exit(125);
      if (limit != RLIM_INFINITY) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &l);
      }
    });
    p.start(QStringLiteral(TAVRIX_CLI), args);
    CliResult r;
    if (!p.waitForFinished(120000)) return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
  }
  CliResult cliOnData(QStringList args, const Start& start = {}) {
    return cli(args << u"--data"_s << dataFile(), start);
  }
  QString batchFile(const QByteArray& text) {
    const QString path = dir.filePath(u"stations.tsv"_s);
    writeFile(path, text);
    return path;
  }

  QTemporaryDir dir;
  datafile::Contents contents;
};

// The report is painted into memory and written whole: on a disk with no room for it the
// earlier PDF stays as it was and the command fails with the system's reason.
TEST_F(CliOutputs, ReportOnAFullDiskKeepsTheEarlierPdf) {
  const QString pdf = dir.filePath(u"quote.pdf"_s);
  const QByteArray earlier = "%PDF-1.4 the earlier quotation";
  writeFile(pdf, earlier);
  contents = withPlainPictures(contents);
  // Room for the copy of the data file and its stores, none for a report of 40 modules.
  Start full;
  full.fileSizeLimit = static_cast<rlim_t>(QFileInfo(dataFile()).size() + 16 * 1024);
  const CliResult r = cliOnData({u"report"_s, u"--network"_s, u"Profinet"_s, u"--di-u"_s, u"200"_s,
                                 u"--do-u"_s, u"160"_s, u"--pdf"_s, pdf},
                                full);
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.startsWith(u"Cannot create file \""_s)) << r.err.toStdString();
  EXPECT_EQ(readAll(pdf), earlier);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
      << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
}

// A batch on a disk that fills: a row is made whole or leaves nothing behind, and the summary
// says which rows were made and which failed.
TEST_F(CliOutputs, BatchOnAFullDiskLeavesWholeRowsOnly) {
  const QString stations = batchFile(
      "name\tnetwork\tDI_U\tDO_U\tDO_2A\tDO_REL\tAI_U\tAI_I\tAI_UPN\tAO_U\tAO_UPN\n"
      "small\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\n"
      "large\tProfinet\t200\t160\t0\t0\t0\t0\t0\t0\t0\n");
  contents = withPlainPictures(contents);
  const QString out = dir.filePath(u"quotes"_s);
  // Learn the small row's largest file, then leave room for it and not for the large row's.
  const CliResult probe = cliOnData({u"batch"_s, stations, u"--out"_s, out});
  ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
  qint64 smallest = 0, largest = 0;
  for (const QFileInfo& f : QDir(out).entryInfoList(QDir::Files)) {
    if (f.fileName().startsWith(u"002-"_s)) smallest = std::max(smallest, f.size());
    if (f.fileName().startsWith(u"003-"_s) && f.suffix() == u"pdf"_s) largest = f.size();
  }
  ASSERT_GT(largest, smallest + 2048);
  ASSERT_TRUE(QDir(out).removeRecursively());

  Start full;
  full.fileSizeLimit = static_cast<rlim_t>(
      std::max<qint64>(QFileInfo(dataFile()).size() + 16 * 1024, smallest + 1024));
  ASSERT_LT(full.fileSizeLimit, static_cast<rlim_t>(largest)) << "the data file is too large";
  const CliResult r = cliOnData({u"batch"_s, stations, u"--out"_s, out}, full);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.startsWith(u"stations.tsv:3: Cannot create file"_s)) << r.err.toStdString();
  EXPECT_EQ(
      QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name),
      (QStringList{u"002-small-channels.csv"_s, u"002-small-markers.csv"_s, u"002-small.csv"_s,
                   u"002-small.dxf"_s, u"002-small.pdf"_s, u"002-small.png"_s, u"summary.tsv"_s}));
  EXPECT_TRUE(pdfText(QDir(out).filePath(u"002-small.pdf"_s)).contains(u"Customer"_s));
  const QStringList summary =
      QString::fromUtf8(readAll(QDir(out).filePath(u"summary.tsv"_s))).split(u'\n');
  ASSERT_GE(summary.size(), 4);
  EXPECT_TRUE(summary.at(1).startsWith(u"2\tsmall\tProfinet\t"_s));
  EXPECT_TRUE(summary.at(2).startsWith(u"Total\t"_s));
  EXPECT_TRUE(summary.at(3).startsWith(u"Failed\t3\tlarge\tProfinet\tCannot create file"_s))
      << summary.at(3).toStdString();
}

// No output of any command replaces the data file it works on or the lock a program holds on
// it, under whatever name it is given: a message, and the file as it was.
TEST_F(CliOutputs, NeverWritesOverTheDataFileOrItsLock) {
  const QString data = dataFile();
  const QByteArray original = readAll(data);
  ASSERT_TRUE(QFile::link(data, dir.filePath(u"link.dat"_s)));
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
  DataFileLock held;
  ASSERT_FALSE(held.take(dir.path()).has_value());
  const QString lock = dir.filePath(DataFileLock::lockFileName());
  const QByteArray lockBytes = readAll(lock);
  struct Case {
    QStringList args;
    QString target;
  };
  const Case cases[] = {
      {{u"bom"_s, u"--out"_s}, data},
      {{u"bom"_s, u"--out"_s}, dir.filePath(u"link.dat"_s)},
      {{u"order"_s, u"--out"_s}, dir.filePath(u"sub/../Tavrix.dat"_s)},
      {{u"panel"_s, u"--out"_s}, data},
      {{u"picture"_s, u"--png"_s}, data},
      {{u"report"_s, u"--pdf"_s}, data},
      {{u"bom"_s, u"--out"_s}, lock},
  };
  for (const Case& c : cases) {
    const CliResult r = cliOnData(QStringList(c.args) << c.target);
    SCOPED_TRACE((c.args.join(u' ') + u' ' + c.target).toStdString());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"in use"_s)) << r.err.toStdString();
    EXPECT_EQ(readAll(data), original);
    EXPECT_EQ(readAll(lock), lockBytes);
  }
  // A batch whose folder is the data file's own keeps it too.
  const QString stations = batchFile("Tavrix.dat\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\n");
  EXPECT_EQ(cliOnData({u"batch"_s, stations, u"--out"_s, dir.path()}).exitCode, 0);
  EXPECT_EQ(readAll(data), original);
}

// The messages of the program itself where the bill of material cannot be made.
TEST_F(CliOutputs, BomSaysTheProgramsMessage) {
  QStringList tooLong{u"BN-PN"_s};
  for (int i = 0; i < 63; ++i) tooLong << u"DI8"_s;
  struct Case {
    const char* name;
    QStringList working;
    QStringList args;
    QString message;
  };
  const Case cases[] = {
      {"missing article",
       {u"BN-PN"_s, u"DI8"_s},
       {u"--option"_s, u"TR100"_s},
       u"Error: TR100 not found in the database."_s},
      {"empty station", {}, {}, u"There is no data, please create a valid configuration!"_s},
      {"over the limit", tooLong, {}, u"You are outsite the limits of the system!"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(dir.filePath(Store::dataFileName()));
    contents = sample::contents();
    if (c.name == std::string("missing article"))
      std::erase_if(contents.catalogue, [](const datafile::CatalogueRow& row) {
        return row.type.startsWith(u"TR100"_s);
      });
    contents.working = {c.working};
    const CliResult r = cliOnData(QStringList{u"bom"_s} << c.args);
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_EQ(r.err.trimmed(), c.message);
  }
}

// A data file's own option lists are the ones --option ticks, in every command with options.
TEST_F(CliOutputs, OptionsFromTheDataFilesOwnLists) {
  cataloguelists::OptionLists lists;
  lists[1] = QStringList{u"PSU24 Power supply 24 V 5 A"_s};
  contents.options = lists;
  datafile::CatalogueRow psu = contents.catalogue.front();
  psu.type = u"PSU24"_s;
  psu.omsch = u"Power supply 24 V 5 A"_s;
  contents.catalogue.push_back(psu);
  contents.working = {QStringList{u"BN-PN"_s, u"DI8"_s}};
  const CliResult bom = cliOnData({u"bom"_s, u"--option"_s, u"PSU24"_s});
  ASSERT_EQ(bom.exitCode, 0) << bom.err.toStdString();
  EXPECT_TRUE(bom.out.contains("PSU24")) << bom.out.toStdString();
  const CliResult order =
      cliOnData({u"order"_s, u"--option"_s, u"PSU24"_s, u"--out"_s, dir.filePath(u"o.csv"_s)});
  EXPECT_EQ(order.exitCode, 0) << order.err.toStdString();
  EXPECT_TRUE(readAll(dir.filePath(u"o.csv"_s)).contains("PSU24"));
  // The fixed list's rows are not the file's.
  const CliResult fixed = cliOnData({u"bom"_s, u"--option"_s, u"TR100"_s});
  EXPECT_EQ(fixed.exitCode, 1);
  EXPECT_EQ(fixed.err.trimmed(), u"No option row has the article id \"TR100\"."_s);
}

// Without --data the data file is found as the program finds it: the current folder first,
// then the user's data folder; a missing file names both places and --data.
TEST_F(CliOutputs, FindsTheDataFileAsTheProgramDoes) {
  const QString home = dir.filePath(u"home"_s);
  const QString userData = home + u"/.local/share/Velta/Tavrix"_s;
  ASSERT_TRUE(QDir().mkpath(userData));
  ASSERT_TRUE(QDir().mkpath(dir.filePath(u"elsewhere"_s)));
  Start start;
  start.workDir = QFile::encodeName(dir.filePath(u"elsewhere"_s));
  start.environment = {{u"HOME"_s, home}, {u"XDG_DATA_HOME"_s, home + u"/.local/share"_s}};
  const CliResult missing = cli({u"price"_s}, start);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains(dir.filePath(u"elsewhere"_s))) << missing.err.toStdString();
  EXPECT_TRUE(missing.err.contains(userData)) << missing.err.toStdString();
  EXPECT_TRUE(missing.err.contains(u"--data"_s));

  ASSERT_TRUE(QFile::copy(dataFile(), userData + u"/Tavrix.dat"_s));
  const CliResult user = cli({u"price"_s}, start);
  EXPECT_EQ(user.exitCode, 0) << user.err.toStdString();
  EXPECT_TRUE(user.out.startsWith("The price of the system")) << user.out.toStdString();
  const QString stations = batchFile("Hall A\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\n");
  const CliResult batch = cli({u"batch"_s, stations, u"--out"_s, u"quotes"_s}, start);
  EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
  EXPECT_TRUE(QFile::exists(dir.filePath(u"elsewhere/quotes/001-Hall_A.pdf"_s)));

  // One in the current folder wins: an empty station there.
  contents.working = {QStringList()};
  datafile::write(dir.filePath(u"elsewhere/Tavrix.dat"_s), contents);
  const CliResult here = cli({u"wizard"_s, u"--bulk-add"_s, u"--di-u"_s, u"8"_s}, start);
  EXPECT_EQ(here.exitCode, 1) << here.out.toStdString();
}

// A folder whose name is not valid UTF-8 works as any other, for reading and for writing.
TEST_F(CliOutputs, WorksInAFolderWhoseNameIsNotUtf8) {
  const QByteArray folder = QFile::encodeName(dir.path()) + "/Hall-\xE9-\xFF";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  ASSERT_TRUE(QFile::copy(dataFile(), dir.filePath(u"plain.dat"_s)));
  ASSERT_EQ(::link(QFile::encodeName(dir.filePath(u"plain.dat"_s)).constData(),
                   (folder + "/Tavrix.dat").constData()),
            0);
  Start start;
  start.workDir = folder;
  const CliResult price = cli({u"price"_s, u"--station"_s, u"BN-PN,DI8"_s}, start);
  EXPECT_EQ(price.exitCode, 0) << price.err.toStdString();
  const CliResult bom =
      cli({u"bom"_s, u"--station"_s, u"BN-PN,DI8"_s, u"--out"_s, u"hall.csv"_s}, start);
  EXPECT_EQ(bom.exitCode, 0) << bom.err.toStdString();
  struct stat made {};
  EXPECT_EQ(::stat((folder + "/hall.csv").constData(), &made), 0);
}

// A data file another program holds is said to be held, with the holder, and left as it is.
TEST_F(CliOutputs, ALockedFileIsSaidToBeHeld) {
  const QByteArray original = readAll(dataFile());
  DataFileLock held;
  ASSERT_FALSE(held.take(dir.path()).has_value());
  const CliResult r = cliOnData({u"wizard"_s, u"--di-u"_s, u"8"_s, u"--store"_s});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(u"is open in another program"_s)) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QString::number(QCoreApplication::applicationPid())))
      << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(u"Open the file anyway"_s));
  EXPECT_EQ(readAll(dataFile()), original);
}

// The usage of the wizard says the network it takes without --network; --help says which
// data file --store and --save-slot change.
TEST_F(CliOutputs, HelpSaysTheDefaults) {
  const CliResult wizard = cli({u"wizard"_s, u"--help"_s});
  EXPECT_TRUE(wizard.out.startsWith("usage: tavrix-cli wizard [--network NAME]"));
  EXPECT_TRUE(wizard.out.contains("default: Profinet"));
  EXPECT_TRUE(wizard.out.contains("Tavrix.dat only"));
  const CliResult noNetwork = cliOnData({u"wizard"_s, u"--di-u"_s, u"8"_s});
  ASSERT_EQ(noNetwork.exitCode, 0);
  EXPECT_TRUE(noNetwork.out.startsWith("BN-PN\n"));
}

// Text cells of summary.tsv never begin a formula nor hold a control character; numbers stay
// numbers. A message that quotes a name shows its control characters escaped.
TEST_F(CliOutputs, SummaryCellsAreText) {
  const QString stations = batchFile(
      "=HYPERLINK(\"http://x\")\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\n"
      "@SUM(A1)\x07\x1b\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\n"
      "-2\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\n");
  const QString out = dir.filePath(u"quotes"_s);
  const CliResult r = cliOnData({u"batch"_s, stations, u"--out"_s, out});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList summary =
      QString::fromUtf8(readAll(QDir(out).filePath(u"summary.tsv"_s))).split(u'\n');
  ASSERT_GE(summary.size(), 4);
  EXPECT_EQ(summary.at(1).section(u'\t', 1, 1), u"'=HYPERLINK(\"http://x\")"_s);
  EXPECT_EQ(summary.at(2).section(u'\t', 1, 1), u"'@SUM(A1)  "_s);
  EXPECT_EQ(summary.at(3).section(u'\t', 1, 1), u"'-2"_s);
  EXPECT_EQ(summary.at(1).section(u'\t', 0, 0), u"1"_s);
  EXPECT_EQ(summary.at(1).section(u'\t', 3, 3), u"1"_s);  // the modules, a number

  const CliResult bad = cliOnData({u"price"_s, u"--station"_s, u"BN-PN,DI8\u001b[2J\u0007"_s});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err.trimmed(), u"Error: DI8\\x1b[2J\\a not found in the database."_s);
}

// The project information of a quotation, from the options and from the batch file's optional
// columns, with its options and special rows; read back from the PDFs.
TEST_F(CliOutputs, ProjectInformationAndBatchColumns) {
  const QString pdf = dir.filePath(u"quote.pdf"_s);
  const CliResult report =
      cliOnData({u"report"_s, u"--network"_s, u"Profinet"_s, u"--di-u"_s, u"8"_s, u"--project"_s,
                 u"Pump station 4"_s, u"--customer"_s, u"Waterworks North"_s, u"--author"_s,
                 u"J. Doe"_s, u"--pdf"_s, pdf});
  ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains(u"Pump station 4"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Waterworks North"_s));
  EXPECT_TRUE(text.contains(u"J. Doe"_s));
  EXPECT_FALSE(text.contains(u"Velta bv"_s));

  const QString stations = batchFile(
      "name\tnetwork\tDI_U\tDO_U\tDO_2A\tDO_REL\tAI_U\tAI_I\tAI_UPN\tAO_U\tAO_UPN\tcustomer\t"
      "options\tspecials\n"
      "Hall A\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\tAcme Foods\tTR100\t5;RJ45-FC;Field plug;12,50\n"
      "Hall B\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\n"
      "Hall C\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\tOrbit Mills\tNOSUCH\n");
  const QString out = dir.filePath(u"quotes"_s);
  const CliResult batch =
      cliOnData({u"batch"_s, stations, u"--out"_s, out, u"--author"_s, u"Sales"_s});
  EXPECT_EQ(batch.exitCode, 1);
  EXPECT_EQ(batch.err.trimmed(), u"stations.tsv:4: No option row has the article id \"NOSUCH\"."_s);
  const QString a = pdfText(QDir(out).filePath(u"002-Hall_A.pdf"_s));
  EXPECT_TRUE(a.contains(u"Acme Foods"_s)) << a.toStdString();
  EXPECT_TRUE(a.contains(u"Sales"_s));
  EXPECT_TRUE(a.contains(u"RJ45-FC"_s));
  EXPECT_TRUE(readAll(QDir(out).filePath(u"002-Hall_A.csv"_s)).contains("TR100"));
  const QString b = pdfText(QDir(out).filePath(u"003-Hall_B.pdf"_s));
  EXPECT_TRUE(b.contains(u"Velta bv"_s)) << b.toStdString();
  EXPECT_FALSE(readAll(QDir(out).filePath(u"003-Hall_B.csv"_s)).contains("TR100"));
  EXPECT_FALSE(QFile::exists(QDir(out).filePath(u"004-Hall_C.pdf"_s)));

  // A header's column it does not know, and a special row with too few fields.
  const QString bad = batchFile(
      "name\tnetwork\tDI_U\tDO_U\tDO_2A\tDO_REL\tAI_U\tAI_I\tAI_UPN\tAO_U\tAO_UPN\tcustmer\t"
      "specials\n"
      "Hall A\tProfinet\t8\t0\t0\t0\t0\t0\t0\t0\t0\tAcme\t5;RJ45-FC\n");
  const CliResult wrong = cliOnData({u"batch"_s, bad, u"--out"_s, out});
  EXPECT_EQ(wrong.exitCode, 1);
  const QStringList lines = wrong.err.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << wrong.err.toStdString();
  EXPECT_TRUE(lines.at(0).startsWith(u"stations.tsv:1: unknown column \"custmer\""_s));
  EXPECT_TRUE(lines.at(1).startsWith(u"stations.tsv:2: a special row takes four fields"_s));
}

}  // namespace
