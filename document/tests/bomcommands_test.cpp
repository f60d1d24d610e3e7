// The commands of the bill of material on a started document: the CSV file read back byte for
// byte, the report as the printer is given it, the list price. A decimal-point locale, set in
// this file's own main before Qt reads it.
#include <QClipboard>
#include <QFileDevice>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bom/tests/csvreader.h"
#include "document/tests/document_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The tests compare the file byte for byte, so the column names must stay spelled exactly as they
// are here, and the line ends in CR LF.
const QByteArray kHeader = "Pos;Velta;Supplier;Type;Discription;Listprice\r\n";
// The byte \x80 is the euro sign in Windows-1252, the encoding the expected file is in. The space
// after it also ends the hex escape, so the digits of the price are not taken into it.
const QByteArray kBusNodeLine =
    "1;VT-10102;63729;BN-PN;Tavrix PROFINET Device bus node, 2 x RJ45 100 Mbit/s, integrated "
    "switch, max. 64 modules;\x80 389\r\n";
// The end plate takes the position after the last station entry: 2 behind a bus node alone, 3
// behind a bus node and one module. Its price is that of the sample catalogue, so a test that
// changes the price can't use this line.
QByteArray endPlateLine(int pos) {
  return QByteArray::number(pos) +
         ";VT-10307;63817;63817;Bus cover and end plate for the Tavrix I/O station;\x80 9.8\r\n";
}

using CsvExport = DocumentTest;

TEST_F(CsvExport, ABusNodeAloneThenTheEndPlateThenTheClipboardAndOpen) {
  startSample({u"BN-PN"_s});
  doc->exportCsvAndShow();
  EXPECT_EQ(csv(), kHeader + kBusNodeLine + endPlateLine(2));  // no option ticked: ends here
  EXPECT_TRUE(ui.messages().isEmpty());
  EXPECT_TRUE(ui.errors().isEmpty());
  EXPECT_EQ(ui.opened(), QStringList{u"Tavrix.csv"_s});
  // Only the size is compared, which is enough to tell that the station picture was put on the
  // clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), doc->view().picture.size());
}

// The ticks are set as EMB3-7, NSW5, TR100, but the lines are expected as TR100, NSW5, EMB3-7: the
// order of the list decides, not the order of ticking. Option lines carry " - " instead of a
// position and follow the end plate.
TEST_F(CsvExport, OptionLinesInTheListOrderSpecialRowsNever) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  tick({u"EMB3-7"_s, u"NSW5"_s, u"TR100"_s});
  editOptions([](bom::Selection& s) { s.specials[1].selected = true; });
  doc->exportCsvAndShow();
  const QByteArray bytes = csv();
  EXPECT_TRUE(bytes.endsWith(
      endPlateLine(3) +
      " - ;VT-20102;TR100;TR100;Control transformer 1-ph, prim. 230/400 V AC, sec. 24 V AC, 100 "
      "VA;\x80 54.8\r\n"
      " - ;VT-20401;NSW5;NSW5;Unmanaged Ethernet switch, 5 x RJ45 10/100 Mbit/s, 24 V DC, DIN "
      "rail;\x80 79\r\n"
      " - ;VT-20601;EMB3-7;EMB3-7;EMC filter book-style 3-ph, 480 V AC, 7 A, for drives, side "
      "mount;\x80 98\r\n"))
      << bytes.toStdString();
  // Searched in the whole file and not just at its end, so a special row would be noticed at any
  // place.
  for (const char* special : {"RAIL35X7.5", "ArtNr2", "Price2", "specification"})
    EXPECT_FALSE(bytes.contains(special)) << special;

  // The ticks last for the run: the next export, untouched, writes the same file.
  QFile::remove(csvPath());
  doc->exportCsvAndShow();
  EXPECT_EQ(csv(), bytes);
}

// The export to a path of its own: the file there, nothing opened and nothing on the clipboard.
TEST_F(CsvExport, ToAPathOfItsOwn) {
  startSample({u"BN-PN"_s});
  tick({u"PSU1-24-5"_s});
  // The clipboard belongs to the application and may still hold the picture of an earlier test.
  // Emptied here, a null image further down shows that this export put nothing on it.
  QGuiApplication::clipboard()->clear();
  const QString path = dir.filePath(u"elsewhere.csv"_s);
  EXPECT_TRUE(doc->exportCsv(path));
  EXPECT_FALSE(QFile::exists(csvPath()));
  EXPECT_TRUE(ui.entries().empty());  // no message, no open
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(
      written.readAll().endsWith(";PSU1-24-5;PSU1-24-5;Power supply 1-ph, 100-240 V AC / 24 V DC, "
                                 "5 A, 120 W, DIN rail;\x80 109\r\n"));
  // The export to another path leaves the ticks as they were, so the ordinary export that follows
  // still ends with the same option line.
  doc->exportCsvAndShow();
  EXPECT_TRUE(
      csv().endsWith(";PSU1-24-5;PSU1-24-5;Power supply 1-ph, 100-240 V AC / 24 V DC, 5 "
                     "A, 120 W, DIN rail;\x80 109\r\n"));
}

// The limit counts the station entries without the end plate. The bus node and 62 modules make 63
// entries, and the end plate then becomes position 64.
TEST_F(CsvExport, SixtyThreeEntriesAreWrittenSixtyFourRefused) {
  QStringList station{u"BN-PN"_s};
  for (int i = 1; i < 63; ++i) station << (i % 2 ? u"DI8"_s : u"DO8"_s);
  startSample(station);
  doc->exportCsvAndShow();
  const auto rows = csvtest::readCsv(csv());
  // One header, 63 station entries and the end plate make 65 rows.
  ASSERT_EQ(rows.size(), 65);
  // Row 0 is the header, so the index of a row equals its position number. Row 63 is the module
  // added at i = 62, which is even and therefore a DO8.
  for (int i = 1; i <= 64; ++i) EXPECT_EQ(rows[i][0], QString::number(i));
  EXPECT_EQ(rows[63][3], u"DO8"_s);
  EXPECT_EQ(rows[64][3], u"63817"_s);

  // The 64th entry, one more than the export takes.
  station << u"DO8"_s;
  // The file of the first export has to go, or the check that the refused export wrote no file
  // would find it.
  QFile::remove(csvPath());
  startSample(station);
  doc->exportCsvAndShow();
  EXPECT_EQ(ui.messages(), QStringList{u"You are outsite the limits of the system!"_s});
  EXPECT_FALSE(QFile::exists(csvPath()));
  EXPECT_TRUE(ui.opened().isEmpty());
}

TEST_F(CsvExport, AnEmptyStationIsRefused) {
  startSample({});
  doc->exportCsvAndShow();
  EXPECT_EQ(ui.messages(),
            QStringList{u"There is no data, please create a valid configuration!"_s});
  EXPECT_FALSE(QFile::exists(csvPath()));
}

// Changes one text for each rule of the format: the price is written as held, blanks at the ends
// of a field stay, and a field with a semicolon or a quote is put in quotes with its inner quotes
// doubled.
TEST_F(CsvExport, CatalogueTextsAsTheyAreHeld) {
  startSample({u"BN-PN"_s, u"DI8"_s}, [](datafile::Contents& c) {
    rowOf(c, "63817").prijs = u"9.4"_s;
    rowOf(c, "DI8").levnr = u" 63 907 "_s;
    // The ellipsis has a byte of its own in Windows-1252, \x85, while the omega has none and comes
    // out as a question mark.
    rowOf(c, "DI8").omsch = u"Tavrix DI8; 8 x \"fast\" inputs, 24 V \u2026 \u03A9"_s;
    rowOf(c, "BN-PN").velnr = u"VT-1;2"_s;
  });
  doc->exportCsvAndShow();
  const QByteArray bytes = csv();
  EXPECT_TRUE(bytes.contains(";\x80 9.4\r\n"));
  EXPECT_TRUE(
      bytes.contains("2;VT-10210; 63 907 ;DI8;\"Tavrix DI8; 8 x \"\"fast\"\" inputs, 24 V "
                     "\x85 ?\";\x80 58.9\r\n"))
      << bytes.toStdString();
  // The file begins directly with the header, without a UTF-8 byte order mark.
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(bytes.count("\r\n"), 4);
  // As many line feeds as CR LF pairs, so no line ends in a bare line feed. The four lines are the
  // header, BN-PN, DI8 and the end plate.
  EXPECT_EQ(bytes.count('\n'), 4);
  const auto rows = csvtest::readCsv(bytes);
  ASSERT_EQ(rows.size(), 4);
  // A semicolon inside a field must not split it, so the changed rows still read back as six
  // columns.
  for (const QStringList& r : rows) EXPECT_EQ(r.size(), 6) << r.join(u'|').toStdString();
  EXPECT_EQ(rows[1][1], u"VT-1;2"_s);
  EXPECT_EQ(rows[2][2], u" 63 907 "_s);
  EXPECT_TRUE(rows[2][4].startsWith(u"Tavrix DI8; 8 x \"fast\" inputs, 24 V "_s));
  EXPECT_EQ(rows[3][5], u"\u20AC 9.4"_s);
}

// An article id that begins longer ones finds the first record whose Type begins with it.
TEST_F(CsvExport, AnOptionFindsItsRecordByTheLookupRule) {
  // With the row TR63 gone, the option TR63 can still be ticked, and its lookup goes on to TR630,
  // the record that begins with the same characters.
  startSample({u"BN-PN"_s}, [](datafile::Contents& c) { removeRow(c, "TR63"); });
  tick({u"TR63"_s, u"ECB1-1"_s});
  doc->exportCsvAndShow();
  const auto rows = csvtest::readCsv(csv());
  // The header, the bus node, the end plate and the two options, which puts the options in rows 3
  // and 4.
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[3][3], u"TR630"_s);   // column 4 shows the record's own Type
  EXPECT_EQ(rows[4][3], u"ECB1-1"_s);  // an exact match wins over ECB1-10
}

TEST_F(CsvExport, AMissingArticleStopsTheExportAndLeavesTheEarlierFile) {
  const QByteArray earlier = "Pos;an earlier export\r\n1;\x80 1\r\n";
  // A null removed leaves the catalogue as it is: in the first case the station itself names a
  // type that has no record. In the last case the missing option is ticked between two others, and
  // even so no part of a new file may appear.
  const struct {
    const char* name;
    QStringList station;
    const char* removed;
    QStringList ticked;
    QString message;
  } cases[] = {
      {"station type",
       {u"BN-PN"_s, u"ZZ9"_s, u"DI8"_s},
       nullptr,
       {},
       u"Error: ZZ9 not found in the database."_s},
      {"end plate",
       {u"BN-PN"_s},
       "63817",
       {},
       u"Error: Tavrix Bus cover / end plate not found in the database."_s},
      {"option article",
       {u"BN-PN"_s},
       "DN-TAP-5",
       {u"TR100"_s, u"DN-TAP-5"_s, u"EMF1-1"_s},
       u"Error: DN-TAP-5 not found in the database."_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, so that the comparison after the export shows whether this very
    // case touched the file.
    writeEarlierCsv(earlier);
    startSample(c.station, [&c](datafile::Contents& contents) {
      if (c.removed) removeRow(contents, c.removed);
    });
    tick(c.ticked);
    doc->exportCsvAndShow();
    EXPECT_EQ(ui.messages(), QStringList{c.message});
    EXPECT_EQ(csv(), earlier);
    EXPECT_TRUE(ui.opened().isEmpty());
    EXPECT_TRUE(ui.errors().isEmpty());
    // A fresh script for the next case, since the expected list holds one message and entries left
    // from this case would break the comparison.
    ui = ScriptedUserInterface();
  }
}

TEST_F(CsvExport, AReadOnlyFileIsKeptAndTheSystemsErrorShown) {
  const QByteArray earlier = "kept\r\n";
  writeEarlierCsv(earlier);
  ASSERT_TRUE(QFile::setPermissions(csvPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  startSample({u"BN-PN"_s});
  doc->exportCsvAndShow();
  ASSERT_EQ(ui.errors().size(), 1);
  // Only the fixed beginning is compared; what follows it is the system's own reason.
  EXPECT_TRUE(ui.errors()[0].startsWith(u"Cannot create file \""_s + csvPath() + u"\". "_s))
      << ui.errors()[0].toStdString();
  EXPECT_EQ(csv(), earlier);
  EXPECT_TRUE(ui.opened().isEmpty());
  QFile::setPermissions(csvPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A file that cannot be put in place: the system's reason, and what was there stays.
TEST_F(CsvExport, AFileThatCannotBeReplacedLeavesWhatWasThere) {
  // A directory that is not empty stands under the name of the CSV file, so no file can be moved
  // into its place.
  ASSERT_TRUE(QDir(dir.path()).mkpath(u"Tavrix.csv/inside"_s));
  startSample({u"BN-PN"_s});
  doc->exportCsvAndShow();
  ASSERT_EQ(ui.errors().size(), 1);
  EXPECT_TRUE(ui.errors()[0].startsWith(u"Cannot create file \""_s + csvPath() + u"\". "_s));
  // Longer than the fixed beginning means that a reason from the system follows, whatever its
  // wording.
  EXPECT_GT(ui.errors()[0].size(), (u"Cannot create file \""_s + csvPath() + u"\". "_s).size());
  EXPECT_TRUE(QFileInfo(csvPath() + u"/inside"_s).isDir());
  EXPECT_TRUE(ui.opened().isEmpty());
  // No leftovers: the data file and, while the program runs, its lock.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            (QStringList{u"Tavrix.dat"_s, u"Tavrix.dat.lock"_s}));
}

// A file that cannot grow past a few bytes, as on a full disk: the export fails with the
// system's reason, the earlier file stays byte for byte, nothing is handed to the desktop, and
// no temporary file is left. The limit is set in a child process, so that nothing else of the
// test run is bound by it; SIGXFSZ is ignored there, so writes fail with EFBIG.
struct ChildResult {
  QStringList errors, messages, opened;
};
// The child works on its own copy of the document and the user script, so what the script records
// there is not visible to the parent. The three lists therefore come back as text through a pipe,
// and the parent takes them apart again.
ChildResult exportUnderFileSizeLimit(StationDocument& doc, ScriptedUserInterface& ui,
                                     rlim_t limit) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    // The current limits are read first so that the hard limit stays as it is and just the soft
    // one is lowered.
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit;
    // The child leaves through _exit on every path, so it runs no destructors and does not remove
    // the temporary directory that the parent still uses. Status 3 means the limit could not be
    // set, 4 that the report was not sent whole.
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(3);
    doc.exportCsvAndShow();
    // U+001E stands between the entries of a list and U+001F between the lists. One error and
    // nothing else gives the error followed by two U+001F, which splits into three parts, the last
    // two empty.
    const QByteArray report = (ui.errors().join(u'\x1e') + u'\x1f' + ui.messages().join(u'\x1e') +
                               u'\x1f' + ui.opened().join(u'\x1e'))
                                  .toUtf8();
    const bool sent = ::write(out[1], report.constData(), static_cast<size_t>(report.size())) ==
                      static_cast<ssize_t>(report.size());
    ::_exit(sent ? 0 : 4);
  }
  ::close(out[1]);
  QByteArray report;
  char buffer[4096];
  // The loop ends when no write end of the pipe is open any more, which is why the parent closes
  // its own before reading. Reading comes before waitpid, because a child blocked on a full pipe
  // would never exit.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const QStringList parts = QString::fromUtf8(report).split(u'\x1f');
  // A child that ended before reporting leaves an empty text, which splits into one part. The
  // empty result then fails the caller's check for exactly one error.
  if (parts.size() != 3) return {};
  // Splitting an empty text would give a list with one empty entry, so an empty part is turned
  // into an empty list here.
  auto list = [](const QString& s) { return s.isEmpty() ? QStringList() : s.split(u'\x1e'); };
  return {list(parts[0]), list(parts[1]), list(parts[2])};
}

TEST_F(CsvExport, AFileThatCannotGrowKeepsTheEarlierFile) {
  const QByteArray earlier = "Pos;Velta;Supplier;Type;Discription;Listprice\r\n1;kept;;;;\r\n";
  writeEarlierCsv(earlier);
  startSample({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
  // 0 bytes: no write succeeds; 100 bytes: the first lines are written, the rest fail.
  for (const rlim_t limit : {rlim_t(0), rlim_t(100)}) {
    SCOPED_TRACE(limit);
    const ChildResult r = exportUnderFileSizeLimit(*doc, ui, limit);
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors[0].toStdString(),
              (u"Cannot create file \""_s + csvPath() + u"\". File too large"_s).toStdString());
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_TRUE(r.opened.isEmpty());
    EXPECT_EQ(csv(), earlier);
    // The listing must match exactly, so a temporary file left by the failed export would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{u"Tavrix.csv"_s, u"Tavrix.dat"_s, u"Tavrix.dat.lock"_s}));
  }
}

// A small file system filled to its last byte. Mounting needs root; elsewhere the test is
// skipped.
TEST_F(CsvExport, AFullDiskKeepsTheEarlierFile) {
  const QString mountPoint = dir.filePath(u"full"_s);
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"full"_s));
  const QByteArray target = QFile::encodeName(mountPoint);
  if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=16m") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  // Unmounts when the test is left, also when a failed assertion returns early. MNT_DETACH takes
  // the mount away from the tree even while the document or the current directory still uses it.
  struct Unmount {
    QByteArray at;
    ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
  } unmount{target};
  // The work directory on the small file system, the data file in it.
  ASSERT_TRUE(QDir::setCurrent(mountPoint));
  // The station is set up by hand, since the data file has to lie on the small file system. The
  // order matters: change the directory, write the data file and the earlier CSV, start the
  // document, and fill the disk last, so that all of this still finds room.
  datafile::Contents c = sample::contents();
  c.working = {{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}};
  datafile::write(QDir(mountPoint).filePath(Store::dataFileName()), c);
  const QByteArray earlier = "1;kept;;;;\r\n";
  const QString csvFile = QDir(mountPoint).filePath(u"Tavrix.csv"_s);
  {
    QFile f(csvFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(earlier);
  }
  makeDocument();
  doc->FormActivate();
  ASSERT_TRUE(doc->store().isOpen());
  ui.clear();
  {
    // Unbuffered, so that each write reaches the file system at once and its return value tells
    // whether there was room. Blocks of 4096 bytes fill most of the space, and single bytes then
    // take what is left.
    QFile filler(QDir(mountPoint).filePath(u"filler"_s));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
  }
  doc->exportCsvAndShow();
  ASSERT_EQ(ui.errors().size(), 1);
  EXPECT_EQ(
      ui.errors()[0].toStdString(),
      (u"Cannot create file \""_s + csvFile + u"\". No space left on device"_s).toStdString());
  EXPECT_TRUE(ui.opened().isEmpty());
  QFile kept(csvFile);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), earlier);
  // The filler is still there, so the disk was full during the whole export, and no temporary file
  // stands beside it.
  EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files),
            (QStringList{u"filler"_s, u"Tavrix.csv"_s, u"Tavrix.dat"_s, u"Tavrix.dat.lock"_s}));
  // The document is released and the work directory left before the destructor of unmount runs.
  doc.reset();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
}

// A work directory whose name is not in the system's encoding (Latin-1 bytes on a UTF-8
// system, where Qt cannot name it without loss): the data file is found, the station loads,
// and the export and the exit store write into that directory.
TEST_F(CsvExport, AWorkDirectoryWhoseNameIsNotUtf8) {
  // The byte \xe9 followed by a space is not valid UTF-8. The space also ends the hex escape,
  // which would otherwise take in the d of "dir".
  const QByteArray work = QFile::encodeName(dir.path()) + "/caf\xe9 dir";
  const QByteArray plain = QFile::encodeName(dir.path() + u"/plain"_s);
  ASSERT_EQ(::mkdir(work.constData(), 0700), 0);
  // Back in the test's directory, the work directory renamed to a name Qt can remove.
  struct Leave {
    // The names are kept as bytes and handed to the system calls directly, since a QString could
    // not carry them unchanged. The paths are absolute, so the rename works after the directory
    // has been changed back.
    QByteArray back, from, to;
    ~Leave() {
      EXPECT_EQ(::chdir(back.constData()), 0);
      EXPECT_EQ(::rename(from.constData(), to.constData()), 0);
    }
  } leave{QFile::encodeName(dir.path()), work, plain};
  ASSERT_EQ(::chdir(work.constData()), 0);
  datafile::Contents c = sample::contents();
  c.working = {{u"BN-PN"_s, u"DI8"_s}};
  // A relative path, so the name of the directory does not have to pass through Qt.
  datafile::write(u"./Tavrix.dat"_s, c);
  makeDocument();
  doc->FormActivate();
  EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'|').toStdString();
  ASSERT_TRUE(doc->store().isOpen());
  ASSERT_EQ(doc->sysInfo().count(), 2);
  EXPECT_EQ(doc->sysInfo().get(1), u"DI8"_s);

  ui.clear();
  doc->exportCsvAndShow();
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'|').toStdString();
  EXPECT_EQ(ui.opened(), QStringList{u"Tavrix.csv"_s});
  struct stat written {};
  // Asked through stat with the bytes of the name, which shows that the file lies in this very
  // directory.
  EXPECT_EQ(::stat((work + "/Tavrix.csv").constData(), &written), 0);
  EXPECT_GT(written.st_size, 0);
  doc->addFromCatalogue(u"DO8 Tavrix DO8"_s);
  ASSERT_EQ(doc->sysInfo().count(), 3);
  // Closing stores the station with the module just added; the store opened further down reads it
  // back from the file.
  doc->FormClose();
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'|').toStdString();
  doc.reset();

  // The stored station.
  Store store;
  ASSERT_EQ(store.Open(u"."_s, u"72908"_s), Store::OpenResult::Opened);
  // The fields count from 0, so pos2 is the third entry, the DO8 added before closing.
  EXPECT_EQ(store.workingField(u"pos2"_s), u"DO8"_s);
}

using Report = DocumentTest;

// Finds the first text that equals the given one as a whole, or gives null. The pointer leads into
// the page, so the page has to outlive it.
const bom::ReportText* textAt(const bom::ReportLayout& page, const QString& text) {
  const auto it = std::find_if(page.texts.begin(), page.texts.end(),
                               [&](const bom::ReportText& t) { return t.text == text; });
  return it == page.texts.end() ? nullptr : &*it;
}

TEST_F(Report, TheStationItsEndPlateTheOptionsAndTheSpecialsOnOnePage) {
  // ZZ9 has no record. The CSV export stops at such a type, while the report goes on without it.
  startSample({u"BN-PN"_s, u"ZZ9"_s, u"DI8"_s});
  bom::ProjectInfo project = doc->projectInfo();
  project.naam = u"Line 7 retrofit"_s;
  doc->setProjectInfo(project);
  tick({u"NSW5"_s});
  editOptions([](bom::Selection& s) { s.specials[1].selected = true; });
  doc->PrintRep();
  EXPECT_EQ(ui.printDialogsShown, 1);
  ASSERT_EQ(ui.printedPages.size(), 1u);
  const bom::ReportLayout& page = ui.printedPages[0];
  EXPECT_EQ(page.texts[1].text, u"Line 7 retrofit"_s);
  EXPECT_EQ(page.texts[1].at, QPoint(460, 600));
  EXPECT_TRUE(page.texts[5].text.startsWith(u"Technical Product Support / "_s));
  // ZZ9 is left out without a gap: BN-PN, DI8, the end plate.
  for (const auto& [text, y] :
       std::vector<std::pair<QString, int>>{{u"1x VT-10102 - 63729"_s, 1000},
                                            {u"1x VT-10210 - 63907"_s, 1100},
                                            {u"1x VT-10307 - 63817"_s, 1200},
                                            {u"Options"_s, 1500},  // b = 350
                                            {u"1x VT-20401 - NSW5"_s, 1700},
                                            {u"2x RAIL35X7.5"_s, 1800},
                                            {u"0x ArtNr2"_s, 1900},
                                            {u"\u20AC Price2"_s, 1900},
                                            {u"sales@velta.example"_s, 6080},
                                            {u"https://velta.example/tps"_s, 6160}}) {
    // Rows are 100 apart within a block. The ticked option stands at 1700, and the special rows
    // follow at 1800 and 1900 without a gap.
    const bom::ReportText* t = textAt(page, text);
    ASSERT_TRUE(t) << text.toStdString();
    EXPECT_EQ(t->at.y(), y) << text.toStdString();
  }
  // The last line drawn is the rule under the Options heading, between the heading at 1500 and the
  // first option row at 1700.
  EXPECT_EQ(page.lines.back(), (bom::ReportLine{{200, 1620}, {4600, 1620}}));
  EXPECT_EQ(page.images[2].rect.topLeft(), QPoint(200, 2100));
  EXPECT_EQ(page.stationPicture, doc->view().picture);
  EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Report, ACancelledPrintDialogPrintsNothingAnEmptyStationIsRefused) {
  startSample({u"BN-PN"_s});
  ui.printCancelled = true;
  doc->PrintRep();
  EXPECT_EQ(ui.printDialogsShown, 1);
  EXPECT_TRUE(ui.printedPages.empty());

  startSample({});
  ui.printCancelled = false;
  doc->PrintRep();
  EXPECT_EQ(ui.messages(),
            QStringList{u"There is no data, please create a valid configuration!"_s});
  // Still 1 from the cancelled print before: the empty station is refused before a dialog is
  // shown.
  EXPECT_EQ(ui.printDialogsShown, 1);
  EXPECT_TRUE(ui.printedPages.empty());
}

// The page for a width of its own is the page the printer is given for that width.
TEST_F(Report, ThePageWithoutThePrintDialog) {
  startSample({u"BN-PN"_s, u"DI8"_s});
  tick({u"NSW5"_s});
  doc->PrintRep();
  ASSERT_EQ(ui.printedPages.size(), 1u);
  const bom::ReportLayout page = doc->reportPage(ui.printableWidth, {});
  const bom::ReportLayout& printed = ui.printedPages[0];
  ASSERT_EQ(page.texts.size(), printed.texts.size());
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    // Texts with both a colon and a slash are left out of the comparison, the web addresses among
    // them; the remaining texts must agree in wording and place.
    if (page.texts[i].text.contains(u':') && page.texts[i].text.contains(u'/')) continue;
    EXPECT_EQ(page.texts[i].text, printed.texts[i].text);
    EXPECT_EQ(page.texts[i].at, printed.texts[i].at);
  }
  ASSERT_TRUE(textAt(page, u"1x VT-20401 - NSW5"_s));
  EXPECT_EQ(page.stationPicture, doc->view().picture);
  // The one dialog is that of PrintRep; working out the page by itself shows none.
  EXPECT_EQ(ui.printDialogsShown, 1);
}

// The picture as it stands: zoomed, it is what the page shows.
TEST_F(Report, AZoomedPictureIsPrintedAsShown) {
  startSample({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
  const QImage full = doc->view().picture;
  doc->MsliderChange(50);
  doc->PrintRep();
  ASSERT_EQ(ui.printedPages.size(), 1u);
  EXPECT_EQ(ui.printedPages[0].stationPicture, doc->view().picture);
  // Shows that the zoom did change the picture; without this, the comparison before it would also
  // hold for a page with the picture at full size.
  EXPECT_NE(ui.printedPages[0].stationPicture, full);
  EXPECT_EQ(doc->zoomPercent(), 50);  // printing draws nothing anew
}

using ListPrice = DocumentTest;

// 295 for the bus node and 2 x 61.5 for the modules give 418. The end plate is not in this sum,
// and neither the ticked option nor the selected special changes it.
TEST_F(ListPrice, TheStationAloneWhateverTheOptions) {
  startSample({u"BN-PN"_s, u"DI8"_s, u"DI8"_s}, [](datafile::Contents& c) {
    rowOf(c, "BN-PN").prijs = u"295"_s;
    rowOf(c, "DI8").prijs = u"61.5"_s;
  });
  doc->showListPrice();
  tick({u"TR100"_s});
  editOptions([](bom::Selection& s) { s.specials[3].selected = true; });
  doc->showListPrice();
  EXPECT_EQ(ui.messages(), (QStringList{u"The price of the system ex. options is \u20AC 418"_s,
                                        u"The price of the system ex. options is \u20AC 418"_s}));
  // An empty station is not refused here, unlike in the export and the report: its price is 0.
  startSample({});
  doc->showListPrice();
  EXPECT_EQ(ui.messages(), QStringList{u"The price of the system ex. options is \u20AC 0"_s});
}

}  // namespace

int main(int argc, char** argv) {
  // LC_ALL goes before the other locale variables, so a different setting in the caller's
  // environment cannot change how numbers are written.
  setenv("LC_ALL", "en_US.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  // Test mode points the standard paths to locations of their own, so a run does not touch the
  // user's settings and data there.
  QStandardPaths::setTestModeEnabled(true);
  // The clipboard needs an application object, and it has to exist before the first test runs.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
