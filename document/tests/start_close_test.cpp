// The start and the close on the document: the disclaimer, the start sequence with a data file,
// without one and with one that cannot be opened, the close soon after a declined disclaimer,
// and the store at exit.
#include <QFile>
#include <functional>

#include "document/tests/document_fixture.h"
#include "testsupport/fulldisk.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDisclaimer = QStringLiteral(
    "The Velta Tavrix configurator is a standalone edition.\n"
    "This program is freeware and delivered as is.\n"
    "We do not take any liability for the use of this program.\n"
    "Any of the trademarks used in this program are the property of their respective owners.\n"
    "If you agree to this, click on the yes button.");
const QString kNotOpen = QStringLiteral("The data file \"Tavrix.dat\" is not open.");

}  // namespace

using StartTest = DocumentTest;

TEST_F(StartTest, TheDisclaimerIsAskedOnceAndOnlyYesAccepts) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    ui.clear();
    ui.answer({yes});
    doc->FormCreate();
    EXPECT_EQ(ui.confirmations(), QStringList{kDisclaimer});
    EXPECT_EQ(doc->disclaimerAccepted(), yes);
    EXPECT_EQ(ui.entries().size(), 1u);
  }
}

// Yes and No both load and show the station; only No asks for the close, and only after the
// picture and the panel are shown.
TEST_F(StartTest, LoadsRedrawsAndFillsThePanel) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    write({u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    newDocument();
    log.clear();
    ui.clear();
    // The signals of the new document.
    QObject::connect(doc.get(), &StationDocument::pictureChanged, [this] { log << u"picture"_s; });
    QObject::connect(doc.get(), &StationDocument::infoPanelChanged, [this] { log << u"panel"_s; });
    QObject::connect(doc.get(), &StationDocument::closeSoonRequested,
                     [this] { log << u"closeSoon"_s; });
    start(yes);
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(doc->started());
    EXPECT_EQ(doc->workDir(), QDir::currentPath());
    EXPECT_TRUE(doc->store().isOpen());
    EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
    EXPECT_EQ(doc->view().picture.size(), QSize(375 + 3 * 102 + 5, 850));
    const InfoPanel& panel = doc->infoPanel();
    EXPECT_EQ(panel.INFlist.value(u"Number_off_Modules"_s), u"3"_s);
    EXPECT_EQ(panel.INFlist.value(u"Image_Inputs_bits"_s), u"8192"_s);
    EXPECT_EQ(panel.INFlist.value(u"PII_Used"_s), u"8"_s);
    EXPECT_EQ(panel.INFlist.value(u"PII_Result"_s), u"8184"_s);
    EXPECT_EQ(panel.DIlist.value(u"DI8"_s), u"8"_s);
    // The empty background, then the redraw's picture and panel; the close request last.
    QStringList expected{u"picture"_s, u"picture"_s, u"panel"_s};
    if (!yes) expected << u"closeSoon"_s;
    EXPECT_EQ(log, expected);
    // The redraw stored the station again.
    EXPECT_EQ(storedStation(), station());

    // A second activation (after a modal window) is no new start.
    log.clear();
    doc->FormActivate();
    EXPECT_TRUE(log.isEmpty());
  }
}

TEST_F(StartTest, AnEmptyWorkingConfigurationStartsAnEmptyStation) {
  datafile::Contents contents = testdata::catalogue();
  contents.working.clear();  // SysSetup without a row
  write(contents);
  start();
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  EXPECT_EQ(doc->sysInfo().count(), 0);
  EXPECT_EQ(doc->infoPanel().INFlist.value(u"Number_off_Modules"_s), u"0"_s);
  // The first redraw added the row.
  EXPECT_EQ(storedFields().size(), 65);
}

// Without a data file: the message, nothing drawn, no close after No; the commands that need
// the catalogue fail with the store's text, and the close is quiet.
TEST_F(StartTest, AMissingDataFile) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    newDocument();
    ui.clear();
    start(yes);
    EXPECT_EQ(ui.messages(), QStringList{Store::missingFileMessage()});
    EXPECT_EQ(Store::missingFileMessage(),
              u"The file \"Tavrix.dat\" is missing!\n"
              "Please terminated the program and copy the file to the same map as the "
              "executable."_s);
    EXPECT_TRUE(ui.errors().isEmpty());
    EXPECT_FALSE(doc->store().isOpen());
    EXPECT_TRUE(doc->view().picture.isNull());
    bool closeSoon = false;
    QObject::connect(doc.get(), &StationDocument::closeSoonRequested, [&] { closeSoon = true; });
    EXPECT_FALSE(closeSoon);

    ui.clear();
    doc->addFromCatalogue(u"DI8 Tavrix DI8"_s);
    doc->addFromCatalogue(u"BN-PN Tavrix PROFINET Device"_s);
    EXPECT_EQ(ui.errors(), (QStringList{kNotOpen, kNotOpen}));
    EXPECT_EQ(doc->sysInfo().count(), 0);

    ui.clear();
    doc->FormClose();
    EXPECT_TRUE(ui.entries().empty());
    EXPECT_FALSE(QFile::exists(dataFile()));
  }
}

// A data file that cannot be opened: the database's text in an error box, and the program as
// without a file: nothing drawn, no close after No, commands fail with the store's text.
TEST_F(StartTest, ADataFileThatCannotBeOpened) {
  const struct {
    const char* name;
    std::function<void(const QString& path)> make;
    bool drawnBeforeTheFailure;
  } cases[] = {
      {"wrong password",
       [](const QString& path) {
         datafile::Contents c = testdata::catalogue();
         c.password = u"another"_s;
         datafile::write(path, c);
       },
       false},
      {"not a database",
       [](const QString& path) {
         QFile f(path);
         f.open(QIODevice::WriteOnly);
         f.write(QByteArray(4096, 'x'));
       },
       false},
      {"no working configuration table",
       [](const QString& path) {
         datafile::Contents c = testdata::catalogue();
         c.omitTables << u"SysSetup"_s;
         datafile::write(path, c);
       },
       false},
      {"a working configuration without pos64",
       [](const QString& path) {
         datafile::Contents c = testdata::catalogue();
         c.working = {QStringList{u"BN-PN"_s} + modules(u"DI8"_s, 64)};
         c.omitColumns[u"SysSetup"_s] = QStringList{u"pos64"_s};
         datafile::write(path, c);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(dataFile());
    c.make(dataFile());
    newDocument();
    bool closeSoon = false;
    QObject::connect(doc.get(), &StationDocument::closeSoonRequested, [&] { closeSoon = true; });
    ui.clear();
    start(false);
    ASSERT_EQ(ui.errors().size(), 1) << ui.errors().join(u'\n').toStdString();
    EXPECT_FALSE(ui.errors().first().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(doc->store().isOpen());
    EXPECT_FALSE(closeSoon);
    EXPECT_EQ(doc->view().picture.isNull(), !c.drawnBeforeTheFailure);
    if (!c.drawnBeforeTheFailure) {
      EXPECT_EQ(doc->sysInfo().count(), 0);
    }

    ui.clear();
    doc->addFromCatalogue(u"DI8 Tavrix DI8"_s);
    EXPECT_EQ(ui.errors(), QStringList{kNotOpen});
    ui.clear();
    doc->FormClose();
    EXPECT_TRUE(ui.entries().empty());
  }
}

using CloseTest = DocumentTest;

// The close stores what the sequence holds, even a station the start could not store (the
// start closes the gap of its working configuration, on a full disk), and then closes the data
// file.
TEST_F(CloseTest, StoresTheStationAndClosesTheFile) {
  write({u"BN-MB"_s, u"DI8"_s, QString(), u"DO8"_s});
  {
    FullDisk full;
    ASSERT_TRUE(full.set());
    start();
  }
  ASSERT_EQ(ui.errors().size(), 1);
  ASSERT_EQ(storedFields(), padded({u"BN-MB"_s, u"DI8"_s, QString(), u"DO8"_s}));
  ASSERT_EQ(station(), (QStringList{u"BN-MB"_s, u"DI8"_s}));
  clear();
  doc->FormClose();
  EXPECT_FALSE(doc->store().isOpen());
  EXPECT_TRUE(ui.entries().empty());
  EXPECT_EQ(storedFields(), padded({u"BN-MB"_s, u"DI8"_s}));
  // A second close (the destructor's) does nothing more.
  doc->FormClose();
  EXPECT_TRUE(ui.entries().empty());
}

// All 65 fields are written: no field of a longer station stays behind the shorter one.
TEST_F(CloseTest, WritesAllSixtyFiveFields) {
  startOn(QStringList{u"BN-PN"_s} + modules(u"DI8"_s, 64));
  EXPECT_EQ(doc->sysInfo().count(), 65);
  doc->removeRange(1, 64);
  doc->addFromCatalogue(u"BN-MB"_s);
  doc->addFromCatalogue(u"DO8"_s);
  ASSERT_EQ(station(), (QStringList{u"BN-MB"_s, u"DO8"_s}));
  doc->FormClose();
  QStringList expected = QStringList{u"BN-MB"_s, u"DO8"_s} + QStringList(63, QString());
  EXPECT_EQ(storedFields(), expected);

  // The next start brings back exactly that station.
  newDocument();
  ui.clear();
  start();
  EXPECT_EQ(station(), (QStringList{u"BN-MB"_s, u"DO8"_s}));
}

// A working configuration that lacks a column it never needed to read: the redraws' stores fail
// with the database's text, and so does the store at exit, which shows its error once and still
// closes the file.
TEST_F(CloseTest, AFailingStoreIsShownAndTheFileClosed) {
  datafile::Contents c = testdata::catalogue();
  c.working = {{u"BN-PN"_s}};
  c.omitColumns[u"SysSetup"_s] = QStringList{u"pos64"_s};
  write(c);
  start(false);
  EXPECT_EQ(station(), QStringList{u"BN-PN"_s});
  ASSERT_EQ(ui.errors().size(), 1);
  const QString failure = ui.errors().first();
  EXPECT_FALSE(failure.isEmpty());
  EXPECT_EQ(count(u"closeSoon"_s), 0);  // the start ended at the failing step
  EXPECT_TRUE(doc->store().isOpen());
  clear();
  doc->FormClose();
  EXPECT_EQ(ui.errors(), QStringList{failure});
  EXPECT_FALSE(doc->store().isOpen());
}
