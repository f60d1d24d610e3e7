// tavrix-cli drawing and markers: the files of the Report menu's exports, byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "cli/options.h"
#include "data/sample.h"
#include "document/project.h"
#include "document/stationdocument.h"
#include "store/datafile.h"
#include "testsupport/scripteduserinterface.h"

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a comparison of two
// results proves something only when one of them is known to hold bytes.
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PanelCli : public ::testing::Test {
 protected:
  // Puts a sample data file with a known working configuration into a fresh folder for each test.
  // Runs without --station or --slot draw this station, BN-PN with DI8, PM and DO8.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    datafile::Contents contents = sample::contents();
    contents.working = {QStringList{u"BN-PN"_s, u"DI8"_s, u"PM"_s, u"DO8"_s}};
    datafile::write(dir.filePath(Store::dataFileName()), contents);
  }
  // Runs the program on the fixture's data file, with --data appended after the caller's
  // arguments. Returns its exit code, -1 when it did not finish within two minutes and -2 when it
  // crashed; err is left as it was in the first case.
  int cli(QStringList args, QString* err = nullptr) {
    QProcess p;
    p.start(QStringLiteral(TAVRIX_CLI), args << u"--data"_s << dir.filePath(Store::dataFileName()));
    if (!p.waitForFinished(120000)) return -1;
    if (err) *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }
  // What the program's document writes for its working configuration, by the window's
  // operation.
  QByteArray programs(const std::function<void(StationDocument&, const QString&)>& write,
                      const QString& name) {
    // The document works on a copy of the data file in a folder of its own, so whatever it stores
    // there cannot change what the command line runs read. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    QTemporaryDir work;
    EXPECT_TRUE(
        QFile::copy(dir.filePath(Store::dataFileName()), work.filePath(Store::dataFileName())));
    ScriptedUserInterface ui;
    {
      // The inner block ends the document and then its project before the errors and the written
      // file are looked at. The document is activated before the export and closed after it.
      Project project(work.path());
      StationDocument doc(project, ui);
      doc.FormActivate();
      write(doc, work.filePath(name));
      doc.FormClose();
    }
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    return contentsOf(work.filePath(name));
  }

  QTemporaryDir dir;
};

// Compares the command line's files with those the document writes for the same station, so the
// expected bytes come from the window's own operation and not from files kept with the test.
TEST_F(PanelCli, TheDrawingAndTheMarkersAsTheWindowWritesThem) {
  for (const QString& name : {u"rail.dxf"_s, u"rail.svg"_s}) {
    SCOPED_TRACE(name.toStdString());
    const QString out = dir.filePath(name);
    ASSERT_EQ(cli({u"drawing"_s, u"--out"_s, out}), 0);
    const QByteArray expected =
        programs([](StationDocument& d, const QString& path) { d.exportRailDrawing(path); }, name);
    // Without this check, an export that wrote no file on the document's side would compare as
    // empty bytes.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(contentsOf(out), expected);
  }
  // Both rounds write to the same markers.csv, so the second comparison also requires that the
  // file is replaced and not appended to.
  for (const bool modulesOnly : {false, true}) {
    const QString out = dir.filePath(u"markers.csv"_s);
    QStringList args{u"markers"_s, u"--out"_s, out};
    if (modulesOnly) args << u"--modules-only"_s;
    ASSERT_EQ(cli(args), 0);
    const panel::MarkerRows rows =
        modulesOnly ? panel::MarkerRows::ModulesOnly : panel::MarkerRows::ModulesAndChannels;
    EXPECT_EQ(
        contentsOf(out),
        programs([rows](StationDocument& d, const QString& path) { d.exportMarkers(path, rows); },
                 u"markers.csv"_s));
  }
  // A station given on the command line.
  const QString out = dir.filePath(u"two.dxf"_s);
  // AI4_U is not in the working configuration, so finding it in the drawing shows that --station
  // took that configuration's place.
  ASSERT_EQ(cli({u"drawing"_s, u"--station"_s, u"BN-MB,AI4_U"_s, u"--out"_s, out}), 0);
  EXPECT_TRUE(contentsOf(out).contains("AI4_U"));
}

TEST_F(PanelCli, UsageAndRefusals) {
  // The arguments are one string split at single spaces, so no argument of a case can hold a space
  // itself.
  struct Case {
    const char* args;
    const char* error;
  };
  // These cases call the parser directly and start no program. A missing --out and one with an
  // ending that is not accepted, such as rail.png, give the same message.
  for (const Case& c :
       {Case{"drawing", "drawing needs --out FILE.dxf or --out FILE.svg"},
        Case{"drawing --out rail.png", "drawing needs --out FILE.dxf or --out FILE.svg"},
        Case{"markers", "markers needs --out FILE.csv"},
        Case{"drawing --out r.dxf --modules-only", "--modules-only is not an option of drawing"},
        Case{"markers --out m.csv --modules-only=yes", "--modules-only takes no value"}}) {
    SCOPED_TRACE(c.args);
    const cli::Parsed p = cli::parse(QString::fromLatin1(c.args).split(u' '));
    EXPECT_EQ(p.error, QString::fromLatin1(c.error));
  }
  const cli::Parsed p =
      cli::parse({u"markers"_s, u"--slot"_s, u"2"_s, u"--out"_s, u"m.csv"_s, u"--modules-only"_s});
  EXPECT_TRUE(p.error.isEmpty());
  EXPECT_EQ(p.options.command, cli::Command::Markers);
  EXPECT_TRUE(p.options.modulesOnly);

  // A station the catalogue cannot draw: the program's message, exit code 1, nothing written.
  QString err;
  const QString out = dir.filePath(u"none.dxf"_s);
  // Exit code 1 tells this refusal apart from the helper's own -1 and -2, so it shows that the
  // program ran to its end and chose to refuse.
  EXPECT_EQ(cli({u"drawing"_s, u"--slot"_s, u"1"_s, u"--out"_s, out}, &err), 1);
  EXPECT_FALSE(err.isEmpty());
  EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
