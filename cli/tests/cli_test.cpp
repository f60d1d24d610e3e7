// tavrix-cli run as a process on a data file of the sample catalogue, against the program's own
// document driven as the window drives it: the same bytes, pixels and lists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "channels/tagimport.h"
#include "configs/backup.h"
#include "data/sample.h"
#include "document/channelcommands.h"
#include "document/stationdocument.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "testsupport/scripteduserinterface.h"

using namespace Qt::StringLiterals;

namespace {

// An exitCode of -1 stays when the process did not start or finish in time, and cli() sets -2 for
// a crash, so neither passes for a real exit code. The output stays as bytes because the tests
// compare it byte for byte with the program's files.
struct CliRun {
  int exitCode = -1;
  QByteArray out;
  QString err;
};

// A file that cannot be opened reads as empty, the same as an empty file. A test that compares two
// files must therefore first make sure that one of them holds something.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds the data file that the commands work on. A test changes contents first and then calls
// dataFile(), directly or through cliOnData() or program(); the first call writes the file, and
// later changes to contents no longer reach it.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    contents = sample::contents();
    // Slot 4 holds a station of its own; the working configuration another.
    contents.slots[3].naam = u"Hall B"_s;
    // The first field is the bus node and the others its modules, so the slots command has to
    // count 3 modules here, not 4. The index is one less than the slot number.
    contents.slots[3].fields = QStringList{u"BN-MB"_s, u"AI4_U"_s, u"AI4_U"_s, u"DO8"_s};
    contents.working = {QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DI8"_s}};
  }
  QString dataFile() {
    // The name comes from Store, so that a test can later open this same folder with Store::Open
    // and read what a command stored.
    const QString path = dir.filePath(Store::dataFileName());
    // Written once only: what a command stores with --store or --save-slot must still be there for
    // the next command of the same test.
    if (!QFile::exists(path)) datafile::write(path, contents);
    return path;
  }

  // Runs the command to its end and collects both streams. An empty workDir leaves the process in
  // the test's own current folder.
  CliRun cli(QStringList args, const QString& workDir = {}) {
    QProcess p;
    if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(TAVRIX_CLI), args);
    CliRun r;
    // Also taken when the program could not be started. The result keeps its -1, and the QProcess
    // kills a process still running as it is destroyed.
    if (!p.waitForFinished(120000)) return r;
    // exitCode() means nothing after a crash, so the exit status is asked first.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
  }
  // The option is appended last, so args may be a full command with its values but must not end in
  // an option that still waits for one.
  CliRun cliOnData(QStringList args) { return cli(args << u"--data"_s << dataFile()); }

  // The program: a document started on a copy of the data file in a folder of its own.
  struct Program {
    // The order of the members matters: they are destroyed from the last to the first, so the
    // document goes before the project and the interface it was given, and the folder goes last.
    QTemporaryDir dir;
    ScriptedUserInterface ui;
    std::unique_ptr<Project> project;
    std::unique_ptr<StationDocument> doc;
  };
  // Copies the data file as it stands at the call, so changes stored by earlier commands are seen,
  // while nothing the document does reaches the file the commands use. An empty build leaves the
  // document on the file's working configuration.
  std::unique_ptr<Program> program(const std::function<void(Program&)>& build) {
    auto p = std::make_unique<Program>();
    // EXPECT and not ASSERT, since gtest's fatal checks return without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(QFile::copy(dataFile(), p->dir.filePath(Store::dataFileName())));
    // The current folder belongs to the whole process. It is the copy's folder only while the
    // document starts and is built, so a test that later has the document write to the current
    // folder must switch again.
    const QString before = QDir::currentPath();
    QDir::setCurrent(p->dir.path());
    p->project = std::make_unique<Project>(p->dir.path());
    p->doc = std::make_unique<StationDocument>(*p->project, p->ui);
    p->doc->FormActivate();
    // The tables pass {} for a station that needs no building, and calling an empty std::function
    // would throw.
    if (build) build(*p);
    QDir::setCurrent(before);
    EXPECT_TRUE(p->ui.errors().isEmpty()) << p->ui.errors().join(u'\n').toStdString();
    return p;
  }

  QTemporaryDir dir;
  datafile::Contents contents;
};

// Writes the panel as the command has to print it: a line for each row with the list's name, the
// key and the value between tabs. The order of the lists is part of the comparison, as the result
// is compared whole.
QByteArray panelTsv(const InfoPanel& p) {
  QString text;
  const std::pair<const char*, const KeyValueList*> lists[] = {{"INFlist", &p.INFlist},
                                                               {"DIlist", &p.DIlist},
                                                               {"DOlist", &p.DOlist},
                                                               {"AIlist", &p.AIlist},
                                                               {"AOlist", &p.AOlist}};
  for (const auto& [name, list] : lists)
    for (const KeyValueRow& row : list->rows())
      text += QString::fromLatin1(name) + u'\t' + row.key + u'\t' + row.value + u'\n';
  return text.toUtf8();
}

// For a table of stations and their sources: the CSV of bom, the picture and the panel are
// those of the program for the same station and ticks.
TEST_F(CliTest, SameFilesAsTheProgram) {
  // One station told twice: source gives it to the command, build makes it in the document. The
  // two must describe the same station, or the comparison means nothing. The options are ticked on
  // both sides.
  struct Case {
    const char* name;
    QStringList source;
    std::function<void(Program&)> build;
    QStringList options;
  };
  // Wider than the picture's tiles: what the earlier pictures left shows beyond them.
  QStringList sixty{u"BN-PN"_s};
  // 20 rounds of three types make 60 modules, 61 entries with the bus node.
  for (int i = 0; i < 20; ++i) sixty << u"DI8"_s << u"DI4"_s << u"AI2_U"_s;
  // The first case has neither source nor build: command and document both take the working
  // configuration from the data file.
  const Case cases[] = {
      {"working configuration", {}, {}, {}},
      {"slot", {u"--slot"_s, u"4"_s}, [](Program& p) { p.doc->openSlot(4); }, {u"TR100"_s}},
      {"types",
       {u"--station"_s, u"BN-DP,DO4_2A,DO4_2A,DO4_2A,DO4_2A,DO4_2A,DI8,AO2_U"_s},
       [](Program& p) {
         // The document comes up with the file's working configuration, so a new system is begun
         // before the types are added.
         p.doc->newSystem();
         for (const char* t :
              {"BN-DP", "DO4_2A", "DO4_2A", "DO4_2A", "DO4_2A", "DO4_2A", "DI8", "AO2_U"})
           p.doc->addFromCatalogue(QString::fromLatin1(t));
       },
       {u"NSW5"_s, u"EMB3-7"_s}},
      {"60 modules",
       {u"--station"_s, sixty.join(u',')},
       [&sixty](Program& p) {
         p.doc->newSystem();
         for (const QString& t : sixty) p.doc->addFromCatalogue(t);
       },
       {}},
      {"wizard",
       {u"--network"_s, u"EtherCAT"_s, u"--di-u"_s, u"70"_s, u"--do-2a"_s, u"30"_s, u"--ai-i"_s,
        u"9"_s},
       [](Program& p) {
         // The same network and the same three counts as in the options of this case.
         wizards::ChannelCounts counts;
         counts.DI_U = 70;
         counts.DO_2A = 30;
         counts.AI_I = 9;
         p.doc->newFromWizard(wizards::Network::EtherCAT, counts);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Program> p = program(c.build);
    QStringList ticks;
    for (const QString& id : c.options) ticks << u"--option"_s << id;

    // The selection is a copy: it is ticked here and takes effect only when handed back with
    // setBomSelection. A tick that finds no row stops the test, as otherwise two lists without the
    // option could agree.
    bom::Selection selection = p->doc->bomSelection();
    for (const QString& id : c.options) ASSERT_TRUE(selection.tick(id));
    p->doc->setBomSelection(selection);
    // exportCsvAndShow takes no path; its Tavrix.csv is looked for in the copy's folder, so that
    // is made the current one for the call.
    const QString before = QDir::currentPath();
    QDir::setCurrent(p->dir.path());
    p->doc->exportCsvAndShow();
    QDir::setCurrent(before);
    const QByteArray programCsv = readAll(p->dir.filePath(u"Tavrix.csv"_s));
    // A missing file reads as empty and would equal an empty output of the command.
    ASSERT_FALSE(programCsv.isEmpty());

    const CliRun bom = cliOnData(QStringList{u"bom"_s} << c.source << ticks);
    ASSERT_EQ(bom.exitCode, 0) << bom.err.toStdString();
    EXPECT_EQ(bom.out, programCsv);

    const QString png = dir.filePath(u"station.png"_s);
    // The picture and the panel are asked for without the ticks, though the document has them set:
    // options must change neither.
    const CliRun picture = cliOnData(QStringList{u"picture"_s, u"--png"_s, png} << c.source);
    ASSERT_EQ(picture.exitCode, 0) << picture.err.toStdString();
    const QImage expected = p->doc->view().picture;
    // QImage compares images of different formats as unequal, so the picture read back is first
    // brought to the format of the document's.
    EXPECT_EQ(QImage(png).convertToFormat(expected.format()), expected);

    const CliRun panel = cliOnData(QStringList{u"panel"_s} << c.source);
    ASSERT_EQ(panel.exitCode, 0) << panel.err.toStdString();
    EXPECT_EQ(panel.out, panelTsv(p->doc->infoPanel()));
    p->doc->FormClose();
  }
}

// The report's PDF holds every text of the page the program lays out for a printer of the same
// width (the date and time aside, which are those of the moment).
TEST_F(CliTest, ReportHoldsTheProgramsPage) {
  const QString pdf = dir.filePath(u"report.pdf"_s);
  const CliRun r = cliOnData({u"report"_s, u"--pdf"_s, pdf, u"--option"_s, u"TR100"_s,
                              u"--special"_s, u"3;RJ45-FC;Field plug;12,50"_s});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QProcess text;
  // With -raw the text comes in the order in which it stands in the PDF's content, and "-" sends
  // it to standard output.
  text.start(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s});
  ASSERT_TRUE(text.waitForFinished(60000));
  // Compared without blanks: texts that touch on the page run together in the extraction.
  auto squeezed = [](QString t) {
    // The single character U+FB01 stands for the letters "fi" joined. It is written out, so that a
    // word extracted with it still matches the text of the page.
    t.replace(QChar(0xFB01), u"fi"_s);
    t.remove(QRegularExpression(u"\\s"_s));
    return t;
  };
  const QString printed = squeezed(QString::fromUtf8(text.readAllStandardOutput()));

  std::unique_ptr<Program> p = program({});
  p->ui.printableWidth = 9583;  // A4 at 1200 dpi within the default margins
  bom::Selection s = p->doc->bomSelection();
  ASSERT_TRUE(s.tick(u"TR100"_s));
  // Unticks the special rows the selection came with, then fills the first, so that the page holds
  // just the one given to the command with --special. The four fields after the flag follow the
  // order of that option.
  for (bom::SpecialRow& row : s.specials) row.selected = false;
  s.specials[0] = {true, u"3"_s, u"RJ45-FC"_s, u"Field plug"_s, u"12,50"_s};
  p->doc->setBomSelection(s);
  p->doc->PrintRep();
  // Must hold before front() is called below, which is undefined on an empty list.
  ASSERT_EQ(p->ui.printedPages.size(), 1u);
  // Counts the texts really looked for, so that a page with hardly any text, or one skipped
  // throughout, does not pass.
  int compared = 0;
  for (const bom::ReportText& t : p->ui.printedPages.front().texts) {
    if (t.text.contains(u':') && t.text.contains(u'/')) continue;  // the date and time
    // Only presence is checked; order and place on the page are not compared.
    EXPECT_TRUE(printed.contains(squeezed(t.text))) << t.text.toStdString();
    ++compared;
  }
  EXPECT_GT(compared, 10);
  p->doc->FormClose();
}

// The order list of the working configuration with options and a special row, as the Report
// menu writes it: the CSV byte for byte, and a workbook.
TEST_F(CliTest, OrderListAsTheProgramWritesIt) {
  std::unique_ptr<Program> p = program({});
  // Lies in the program's own folder, so that both sides can write an order.csv without touching
  // the other's.
  const QString programCsv = p->dir.filePath(u"order.csv"_s);
  bom::Selection s = p->doc->bomSelection();
  ASSERT_TRUE(s.tick(u"NSW5"_s));
  // The two rows stand in the order of the --special options below, since the files are compared
  // byte for byte.
  s.specials[0] = {true, u"2"_s, u"RAIL35X7.5"_s, u"Mounting rail 35 x 7.5 mm"_s, u"9,40"_s};
  s.specials[1] = {true, u"3"_s, u"RJ45-FC"_s, u"Field plug"_s, u"12,50"_s};
  p->doc->setBomSelection(s);
  const QString before = QDir::currentPath();
  QDir::setCurrent(p->dir.path());
  p->doc->exportOrderList(programCsv);
  QDir::setCurrent(before);
  // program() looked at the errors before the export ran, so those of the export are checked here.
  ASSERT_TRUE(p->ui.errors().isEmpty());
  p->doc->FormClose();

  const QString csv = dir.filePath(u"order.csv"_s);
  const CliRun r = cliOnData({u"order"_s, u"--out"_s, csv, u"--option"_s, u"NSW5"_s, u"--special"_s,
                              u"2;RAIL35X7.5;Mounting rail 35 x 7.5 mm;9,40"_s, u"--special"_s,
                              u"3;RJ45-FC;Field plug;12,50"_s});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(readAll(csv), readAll(programCsv));

  const QString xlsx = dir.filePath(u"order.xlsx"_s);
  const CliRun w = cliOnData({u"order"_s, u"--out"_s, xlsx});
  ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
  // A workbook is a ZIP archive, which begins with these two letters. Its content is not compared
  // here.
  EXPECT_TRUE(readAll(xlsx).startsWith("PK"));
}

TEST_F(CliTest, WizardPrintsTypesAndRefusesPast64) {
  const CliRun ok = cliOnData(
      {u"wizard"_s, u"--network"_s, u"Profinet"_s, u"--di-u"_s, u"16"_s, u"--do-2a"_s, u"8"_s});
  ASSERT_EQ(ok.exitCode, 0) << ok.err.toStdString();
  std::unique_ptr<Program> p = program([](Program& prog) {
    wizards::ChannelCounts counts;
    counts.DI_U = 16;
    counts.DO_2A = 8;
    prog.doc->newFromWizard(wizards::Network::Profinet, counts);
  });
  QByteArray types;
  // Each type ends with a line break, the last one too, as the command prints them.
  for (const QString& t : p->doc->sysInfo().entries()) types += t.toUtf8() + '\n';
  EXPECT_EQ(ok.out, types);
  p->doc->FormClose();

  // At eight channels a module, 350 inputs and 350 outputs need 44 modules each, 88 together and
  // past the limit of 64. Nothing may reach standard output then, not even the part that fits.
  const CliRun tooLarge = cliOnData({u"wizard"_s, u"--di-u"_s, u"350"_s, u"--do-u"_s, u"350"_s});
  EXPECT_EQ(tooLarge.exitCode, 1);
  EXPECT_TRUE(tooLarge.out.isEmpty());
  EXPECT_TRUE(tooLarge.err.contains(u"64"_s)) << tooLarge.err.toStdString();
}

TEST_F(CliTest, ChangesTheDataFileOnlyWhenAsked) {
  const QString path = dataFile();
  const QByteArray original = readAll(path);
  // One command for each way to give a station: channel counts, a slot and a list of types.
  // Without --store or --save-slot none may change a byte of the file.
  for (const QStringList& args :
       {QStringList{u"wizard"_s, u"--di-u"_s, u"8"_s}, QStringList{u"bom"_s, u"--slot"_s, u"4"_s},
        QStringList{u"price"_s, u"--station"_s, u"BN-PN,DI8"_s}}) {
    const CliRun r = cliOnData(args);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  }
  EXPECT_EQ(readAll(path), original);

  // A station that fails half-way reaches nothing, even when it was to be stored.
  const CliRun bad = cliOnData({u"price"_s, u"--station"_s, u"BN-PN,DI8,NOSUCH"_s, u"--store"_s});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err.trimmed(), u"Error: NOSUCH not found in the database."_s);
  EXPECT_EQ(readAll(path), original);

  const CliRun saved = cliOnData({u"wizard"_s, u"--network"_s, u"CANopen"_s, u"--do-u"_s, u"16"_s,
                                  u"--save-slot"_s, u"7"_s, u"--name"_s, u"Line 7"_s});
  ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
  Store store;
  ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  // findSlot moves to the slot that slotField reads from, so it has to succeed before the fields
  // are asked.
  ASSERT_TRUE(store.findSlot(7));
  EXPECT_EQ(store.slotField(u"Naam"_s), u"Line 7"_s);
  EXPECT_EQ(store.slotField(u"BN"_s), u"BN-CN"_s);
  // 16 outputs become two DO8, at the first and second positions; the bus node has a field of its
  // own.
  EXPECT_EQ(store.slotField(u"pos1"_s), u"DO8"_s);
  EXPECT_EQ(store.slotField(u"pos2"_s), u"DO8"_s);
  // Closed before the next command, which writes this same file.
  store.Close();

  // The station stored is the one the command computed, power modules placed.
  const CliRun stored = cliOnData(
      {u"bom"_s, u"--station"_s, u"BN-PN,DI8,DI8,DI8,DI8,DI8,DI8,DI8,DI8,AO2_U"_s, u"--store"_s});
  ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
  // Without a source the command reads the working configuration, which is the station the command
  // before it stored.
  const CliRun storedBom = cliOnData({u"bom"_s});
  ASSERT_EQ(storedBom.exitCode, 0) << storedBom.err.toStdString();
  EXPECT_EQ(storedBom.out, stored.out);
  // One document reads the stored station from a fresh copy of the file, the other builds it from
  // the same types. Equal entries and panels show that storing lost nothing.
  const std::unique_ptr<Program> reread = program({});
  const std::unique_ptr<Program> built = program([](Program& p) {
    p.doc->newSystem();
    for (const QString& t : u"BN-PN,DI8,DI8,DI8,DI8,DI8,DI8,DI8,DI8,AO2_U"_s.split(u','))
      p.doc->addFromCatalogue(t);
  });
  EXPECT_EQ(reread->doc->sysInfo().entries(), built->doc->sysInfo().entries());
  EXPECT_TRUE(reread->doc->infoPanel() == built->doc->infoPanel());

  const CliRun slots = cliOnData({u"slots"_s});
  ASSERT_EQ(slots.exitCode, 0);
  const QStringList lines = QString::fromUtf8(slots.out).split(u'\n', Qt::SkipEmptyParts);
  // All ten slots are listed, empty ones too, so the line at index 3 is slot 4. Its columns are
  // number, name, bus node and count of modules.
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines.at(3), u"4\tHall B\tBN-MB\t3"_s);
  EXPECT_EQ(lines.at(6), u"7\tLine 7\tBN-CN\t2"_s);
}

TEST_F(CliTest, LocaleSetsTheDecimalSeparator) {
  // Ends with --locale, so that each run only appends its value. The price has to differ in the
  // decimal separator alone.
  const QStringList station{u"price"_s, u"--station"_s, u"BN-PN,DI8,DO8"_s, u"--locale"_s};
  const CliRun comma = cliOnData(QStringList(station) << u"de_DE"_s);
  const CliRun point = cliOnData(QStringList(station) << u"en_US"_s);
  EXPECT_EQ(QString::fromUtf8(comma.out),
            u"The price of the system ex. options is \u20AC 520,3\n"_s);
  EXPECT_EQ(QString::fromUtf8(point.out),
            u"The price of the system ex. options is \u20AC 520.3\n"_s);
}

TEST_F(CliTest, UsageErrorsAndMissingFile) {
  struct Case {
    QStringList args;
    int exitCode;
    QString firstLine;
  };
  // Exit code 2 stands for a command line that cannot be understood, 1 for a well-formed command
  // that fails. These run without the fixture's data file, so the usage errors must come without
  // one.
  const Case cases[] = {
      {{}, 2, u"tavrix-cli: no command given"_s},
      {{u"quote"_s}, 2, u"tavrix-cli: unknown command \"quote\""_s},
      {{u"bom"_s, u"--slot"_s, u"12"_s},
       2,
       u"tavrix-cli: --slot takes a slot number from 1 to 10"_s},
      {{u"price"_s, u"--data"_s, u"/nonexistent/Tavrix.dat"_s},
       1,
       u"The data file \"/nonexistent/Tavrix.dat\" is missing."_s},
  };
  for (const Case& c : cases) {
    const CliRun r = cli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
    EXPECT_EQ(r.err.section(u'\n', 0, 0), c.firstLine);
    EXPECT_TRUE(r.out.isEmpty());
  }
  const CliRun help = cli({u"batch"_s, u"--help"_s});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("usage: tavrix-cli batch"));
}

TEST_F(CliTest, BatchMakesTheGoodRowsAndSaysTheOthers) {
  const QString stations = dir.filePath(u"stations.tsv"_s);
  QFile f(stations);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "name\tnetwork\tDI_U\tDO_U\tDO_2A\tDO_REL\tAI_U\tAI_I\tAI_UPN\tAO_U\tAO_UPN\n"
      "Hall A\tProfinet\t16\t8\t0\t0\t4\t0\t0\t0\t0\n"
      "too big\tProfinet\t350\t350\t0\t0\t0\t0\t0\t0\t0\n"
      "\n"
      "broken\tProfinet\t16\n"
      "../escape\tBN-MB\t0\t0\t0\t0\t0\t0\t0\t2\t0\n");
  // Closing flushes the text to the file before the other process reads it.
  f.close();
  const QString out = dir.filePath(u"out"_s);
  const CliRun r = cli({u"batch"_s, stations, u"--out"_s, out, u"--data"_s, dataFile()});
  // One failed row is enough for exit code 1, though the good rows are made.
  EXPECT_EQ(r.exitCode, 1);
  const QStringList messages = r.err.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(messages.size(), 2) << r.err.toStdString();
  EXPECT_TRUE(messages.at(0).startsWith(u"stations.tsv:3: "_s)) << messages.at(0).toStdString();
  EXPECT_TRUE(messages.at(1).startsWith(u"stations.tsv:5: "_s)) << messages.at(1).toStdString();

  QStringList made = QDir(out).entryList(QDir::Files, QDir::Name);
  // Six files for each good row and the summary, and nothing of rows 3 and 5. The blank in "Hall
  // A" and the slash in "../escape" become "_" while the dots stay, so the second name remains a
  // plain file in the folder.
  EXPECT_EQ(made, (QStringList{u"002-Hall_A-channels.csv"_s, u"002-Hall_A-markers.csv"_s,
                               u"002-Hall_A.csv"_s, u"002-Hall_A.dxf"_s, u"002-Hall_A.pdf"_s,
                               u"002-Hall_A.png"_s, u"006-.._escape-channels.csv"_s,
                               u"006-.._escape-markers.csv"_s, u"006-.._escape.csv"_s,
                               u"006-.._escape.dxf"_s, u"006-.._escape.pdf"_s,
                               u"006-.._escape.png"_s, u"summary.tsv"_s}));
  // Each station's channel list beside its other files, as the channels command writes it.
  const CliRun channels =
      cliOnData({u"channels"_s, u"--network"_s, u"Profinet"_s, u"--di-u"_s, u"16"_s, u"--do-u"_s,
                 u"8"_s, u"--ai-u"_s, u"4"_s, u"--out"_s, dir.filePath(u"hall-a.csv"_s)});
  ASSERT_EQ(channels.exitCode, 0) << channels.err.toStdString();
  EXPECT_EQ(readAll(QDir(out).filePath(u"002-Hall_A-channels.csv"_s)),
            readAll(dir.filePath(u"hall-a.csv"_s)));
  const CliRun bom = cliOnData({u"bom"_s, u"--network"_s, u"Profinet"_s, u"--di-u"_s, u"16"_s,
                                u"--do-u"_s, u"8"_s, u"--ai-u"_s, u"4"_s});
  EXPECT_EQ(readAll(QDir(out).filePath(u"002-Hall_A.csv"_s)), bom.out);
  const QStringList summary =
      QString::fromUtf8(readAll(QDir(out).filePath(u"summary.tsv"_s))).split(u'\n');
  ASSERT_GE(summary.size(), 4);
  EXPECT_TRUE(summary.at(1).startsWith(u"2\tHall A\tProfinet\t"_s));
  // The summary keeps the name as the batch file has it, not as the file names do, and gives the
  // network's name for the bus node type.
  EXPECT_TRUE(summary.at(2).startsWith(u"6\t../escape\tModbus TCP\t"_s));
  EXPECT_TRUE(summary.at(3).startsWith(u"Total\t"_s));
}

// The channel list of the command, byte for byte as the program's export writes it, in every
// format (the workbook and the PLCopen file apart from the time they were made); tags imported
// first, and an import with a refused row writes nothing.
TEST_F(CliTest, ChannelListsAsTheProgramWritesThem) {
  const QStringList types{u"BN-MB"_s, u"DI8"_s, u"AI4_U"_s, u"DO8"_s, u"AO2_U"_s};
  auto prog = program([&](Program& p) {
    p.doc->newSystem();
    for (const QString& t : types) p.doc->addFromCatalogue(t);
  });
  const QString tags = dir.filePath(u"tags.csv"_s);
  {
    // The block destroys the QFile at its end, which closes and flushes it before the import and
    // the commands read the tags.
    QFile f(tags);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Position 1 is the first module after the bus node, here DI8. The comment begins with "=" and
    // holds angle brackets, characters that the CSV and XML formats have to treat with care.
    f.write("Position;Channel;Tag;Comment\n1;2;Start;=press <here>\n");
  }
  // The bases 4 and 10 must match the --input-base and --output-base given below, or every address
  // would differ.
  const channels::AddressSettings settings =
      channelcommands::addressSettings(prog->doc->settings(), 4, 10);
  const channels::TagImport import = channelcommands::readTagImport(*prog->doc, settings, tags);
  ASSERT_TRUE(import.refused.empty());
  channelcommands::applyTagImport(*prog->doc, import);
  // The extension alone picks the format, as no --format is given.
  for (const char* name : {"list.csv", "list.st", "list.xml", "list.xlsx"}) {
    SCOPED_TRACE(name);
    const QString mine = dir.filePath(u"program-"_s + QLatin1String(name));
    const QString theirs = dir.filePath(u"cli-"_s + QLatin1String(name));
    channelcommands::exportChannelList(*prog->doc, settings, mine, std::nullopt, {});
    const CliRun r = cliOnData({u"channels"_s, types.join(u','), u"--out"_s, theirs, u"--tags"_s,
                                tags, u"--input-base"_s, u"4"_s, u"--output-base"_s, u"10"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QByteArray a = readAll(mine), b = readAll(theirs);
    ASSERT_FALSE(a.isEmpty());
    // The bytes of a workbook vary with the time it was made, so its rows are compared cell by
    // cell, after their number, as both lists are read by the same index.
    if (QLatin1String(name).endsWith(u".xlsx")) {
      const auto ra = channels::xlsxRows(a), rb = channels::xlsxRows(b);
      ASSERT_EQ(ra.size(), rb.size());
      for (std::size_t i = 0; i < ra.size(); ++i) EXPECT_EQ(ra[i].cells, rb[i].cells);
      continue;
    }
    // Cuts the time of creation from both texts; a text without that attribute is compared whole.
    const QRegularExpression made(u"creationDateTime=\"[^\"]*\""_s);
    EXPECT_EQ(QString::fromUtf8(a).remove(made), QString::fromUtf8(b).remove(made));
  }
  const QByteArray st = readAll(dir.filePath(u"cli-list.st"_s));
  // Input base 4 and byte 12 leave 8 bytes before DI8, just what the four words of AI4_U take.
  // Channel 2 is bit 1, as bits count from 0.
  EXPECT_TRUE(st.contains("    Start AT %IX12.1 : BOOL; (* =press <here> *)\n"))
      << st.toStdString();

  // A --format of its own, whatever the extension.
  const QString plain = dir.filePath(u"plain.txt"_s);
  EXPECT_EQ(
      cliOnData({u"channels"_s, u"--slot"_s, u"4"_s, u"--out"_s, plain, u"--format"_s, u"st"_s})
          .exitCode,
      0);
  EXPECT_TRUE(readAll(plain).startsWith("VAR_GLOBAL\n"));

  // A refused row: said with its line, nothing written.
  {
    QFile f(tags);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Position;Channel;Tag\n1;1;Good\n1;99;Bad\n");
  }
  const QString none = dir.filePath(u"none.csv"_s);
  const CliRun refused =
      cliOnData({u"channels"_s, types.join(u','), u"--out"_s, none, u"--tags"_s, tags});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains(u"Line 3: The station has no channel 99 at position 1."_s))
      << refused.err.toStdString();
  EXPECT_FALSE(QFile::exists(none));

  // Usage errors.
  for (const QStringList& args :
       {QStringList{u"channels"_s},
        QStringList{u"channels"_s, u"--out"_s, u"a.csv"_s, u"--format"_s, u"pdf"_s},
        QStringList{u"channels"_s, u"--out"_s, u"a.csv"_s, u"--input-base"_s, u"-1"_s},
        QStringList{u"channels"_s, u"3"_s, u"--slot"_s, u"2"_s, u"--out"_s, u"a.csv"_s}})
    EXPECT_EQ(cliOnData(args).exitCode, 2) << args.join(u' ').toStdString();
  // An extension that names no format fails with 1, when the file is to be written, while an
  // unknown --format above is a usage error with 2.
  EXPECT_EQ(cliOnData({u"channels"_s, u"--out"_s, dir.filePath(u"a.pdf"_s)}).exitCode, 1);
}

// The station's base bytes, stored with the working configuration and the slots, place the
// channels of the list and the markers; --input-base and --output-base take their place for the
// command, and --store or --save-slot keep them with the station.
TEST_F(CliTest, TheStationsBaseBytesAndTheirOverride) {
  // Each row gives the table, the slot number (0 for the working configuration), the input base
  // and the output base. Set before dataFile(), which writes contents only once.
  contents.bases = {{u"SysSetup"_s, 0, 100, 20}, {u"BackUp"_s, 4, 6, 8}};
  const QString data = dataFile();
  const QByteArray original = readAll(data);
  auto prog = program({});
  // Makes sure the document took the bases from the file before its list serves as the expected
  // one.
  ASSERT_EQ(prog->doc->sysInfo().bases(), (ImageBases{100, 20}));
  const QString mine = dir.filePath(u"program.csv"_s);
  channelcommands::exportChannelList(*prog->doc, channelcommands::addressSettings(*prog->doc), mine,
                                     std::nullopt, {});
  const QString theirs = dir.filePath(u"cli.csv"_s);
  const CliRun r = cliOnData({u"channels"_s, u"--out"_s, theirs});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(readAll(theirs), readAll(mine));
  EXPECT_TRUE(readAll(theirs).contains("%IX100.0")) << readAll(theirs).toStdString();
  EXPECT_TRUE(readAll(theirs).contains("%QX20.0"));

  struct Case {
    QStringList args;
    QList<QByteArray> addresses;
  };
  // An override replaces only its own side: with --input-base 0 the outputs still begin at 20.
  // Slot 4 begins with an analog module, so its first input is the word %IW6 and not a bit.
  const Case cases[] = {
      {{u"channels"_s, u"--slot"_s, u"4"_s}, {"%IW6", "%QX8.0"}},
      {{u"channels"_s, u"--input-base"_s, u"0"_s}, {"%IX0.0", "%QX20.0"}},
      {{u"channels"_s, u"--output-base"_s, u"3"_s}, {"%IX100.0", "%QX3.0"}},
      {{u"markers"_s}, {"%IX100.0", "%QX20.0"}},
      {{u"markers"_s, u"--slot"_s, u"4"_s}, {"%IW6", "%QX8.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const QString out = dir.filePath(u"out.csv"_s);
    // The cases share one path; without this a command that wrote nothing could pass on the file
    // of the case before.
    QFile::remove(out);
    const CliRun run = cliOnData(QStringList(c.args) << u"--out"_s << out);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const QByteArray& address : c.addresses)
      EXPECT_TRUE(readAll(out).contains(address)) << address.toStdString();
  }
  EXPECT_EQ(readAll(data), original);

  // Stored with the station.
  const QString out = dir.filePath(u"stored.csv"_s);
  ASSERT_EQ(cliOnData({u"channels"_s, u"--out"_s, out, u"--input-base"_s, u"50"_s, u"--store"_s})
                .exitCode,
            0);
  Store store;
  ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  // Only the input base was given, so the output base stored is still the station's 20.
  EXPECT_EQ(store.workingBases(), (ImageBases{50, 20}));
  store.Close();
  // The slot's station, opened, becomes the working configuration's too.
  ASSERT_EQ(cliOnData({u"channels"_s, u"--slot"_s, u"4"_s, u"--out"_s, out, u"--output-base"_s,
                       u"2"_s, u"--save-slot"_s, u"5"_s})
                .exitCode,
            0);
  ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  // Slot 4 brings 6 and 8, and the override turns the 8 into 2. The working configuration and slot
  // 5 both get the result, while slot 4, only read, keeps its own pair.
  EXPECT_EQ(store.workingBases(), (ImageBases{6, 2}));
  ASSERT_TRUE(store.findSlot(5));
  EXPECT_EQ(store.slotBases(), (ImageBases{6, 2}));
  ASSERT_TRUE(store.findSlot(4));
  EXPECT_EQ(store.slotBases(), (ImageBases{6, 8}));
}

}  // namespace

// The program's document copies its picture to the clipboard, as the window's does.
int main(int argc, char** argv) {
  // Must exist before the tests run and live until they end, as the documents they make use the
  // clipboard. Qt takes its own arguments first and leaves the others to gtest.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
