// Every command that changes the station completes or leaves everything as it was: with a
// failure at one of its steps (a supplier number that is no whole number stops the placement
// or the calculation, a picture that cannot be decoded stops the drawing, a store that fails
// on a full disk, in a read-only directory or on a file another program holds), the station,
// the picture, the info panel and the working configuration in the file are what they were
// before the command. Without a failure, the four agree: a program started afresh on the file
// shows the same station, picture and panel.
//
// The station is "BN-PN", "DO8", "AI4_U", "DI2", "AO2_U" of a catalogue whose modules draw no
// current, so the placement inserts nothing: module k spans x 375 + 102 (k - 1) to
// 375 + 102 k. AO2_U is 60 pixels wide: the calculation passes over it, the placement does
// not.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cctype>
#include <memory>

#include "app/tests/filetroubles.h"
#include "document/tests/document_fixture.h"
#include "picture/knip.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/store.h"
#include "testsupport/fulldisk.h"
#include "testsupport/scripteduserinterface.h"
#include "testsupport/testcatalogue.h"
#include "wizards/channelcounts.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kStation{u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI2"_s, u"AO2_U"_s};
const QStringList kSlot3{u"BN-MB"_s, u"AI4_U"_s, u"DI8"_s};
// A raw key: the cipher takes it as it is.
const QString kPassword = u"x'6A3F0C5E91B24D7788A1C3E5F70912345678ABCDEF0123456789ABCDEF012345'"_s;

// What stands in the command's way.
enum class Trouble {
  None,
  Placement,    // DI8 and AO2_U have the supplier number "63x57"
  Picture,      // the pictures of DI8 and BN-MB cannot be decoded
  FullDisk,     // no file can grow while the command runs
  ReadOnlyDir,  // the work directory turns read-only after the start
  Locked,       // another program holds the data file in a write transaction
};

const char* nameOf(Trouble t) {
  switch (t) {
    case Trouble::None:
      return "no failure";
    case Trouble::Placement:
      return "supplier number 63x57";
    case Trouble::Picture:
      return "picture that cannot be decoded";
    case Trouble::FullDisk:
      return "full disk";
    case Trouble::ReadOnlyDir:
      return "read-only directory";
    case Trouble::Locked:
      return "locked file";
  }
  return "";
}

// The middle of module k on the picture.
int xOf(int k) {
  return 375 + 102 * (k - 1) + 50;
}

using Step = std::function<void(StationDocument&, EditingTool&, ScriptedUserInterface&)>;

// A command as the user gives it: prepare opens it (the left click, which marks the module on
// the picture, and the mode command of the editing menu), run is the step that changes the
// station. A command that fails leaves everything as it was before the left click: the marker
// goes with the failed redraw as it would with a good one.
struct Command {
  const char* name;
  Step prepare;
  Step run;
  QStringList changed;            // the station after it, without a failure
  std::vector<Trouble> troubles;  // the failures that end it
  // What else shows the command's work: Save fills slot 3; New cuts the picture and puts 0 in
  // the panel's rows, which no start shows.
  enum class Shows { Station, Slot3, NewStation };
  Shows shows = Shows::Station;
};

Step nothing() {
  return [](StationDocument&, EditingTool&, ScriptedUserInterface&) {};
}

// A left click on module k, then the mode command.
Step modeOn(int k, editing::EditMode mode) {
  return [k, mode](StationDocument&, EditingTool& tool, ScriptedUserInterface&) {
    tool.press(Qt::LeftButton, xOf(k));
    tool.startMode(mode);
  };
}

Step clickOn(int k) {
  return [k](StationDocument&, EditingTool& tool, ScriptedUserInterface&) {
    tool.press(Qt::LeftButton, xOf(k));
  };
}

std::vector<Command> commands() {
  using T = Trouble;
  const std::vector<T> stores{T::FullDisk};
  const std::vector<T> placedAndStored{T::Placement, T::FullDisk};
  const std::vector<T> all{T::Placement, T::Picture, T::FullDisk};
  const auto add = [](const QString& node) {
    return [node](StationDocument& doc, EditingTool&, ScriptedUserInterface&) {
      doc.addFromCatalogue(node);
    };
  };
  wizards::ChannelCounts eightInputs;
  eightInputs.DI_U = 8;
  return {
      {"add a module",
       nothing(),
       add(u"DI8 Digital input module"_s),
       kStation + QStringList{u"DI8"_s},
       {T::Placement, T::Picture, T::FullDisk, T::ReadOnlyDir, T::Locked}},
      {"add a bus node", nothing(), add(u"BN-MB Modbus TCP bus node"_s),
       QStringList{u"BN-MB"_s} + kStation.mid(1), all},
      {"exchange",
       modeOn(1, editing::EditMode::Exchange),
       clickOn(3),
       {u"BN-PN"_s, u"DI2"_s, u"AI4_U"_s, u"DO8"_s, u"AO2_U"_s},
       placedAndStored},
      {"cut and insert before",
       modeOn(3, editing::EditMode::CutInsertBefore),
       clickOn(1),
       {u"BN-PN"_s, u"DI2"_s, u"DO8"_s, u"AI4_U"_s, u"AO2_U"_s},
       placedAndStored},
      {"cut and insert after",
       modeOn(1, editing::EditMode::CutInsertAfter),
       clickOn(3),
       {u"BN-PN"_s, u"AI4_U"_s, u"DI2"_s, u"DO8"_s, u"AO2_U"_s},
       placedAndStored},
      {"copy and insert before",
       modeOn(2, editing::EditMode::CopyInsertBefore),
       clickOn(1),
       {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"AI4_U"_s, u"DI2"_s, u"AO2_U"_s},
       placedAndStored},
      {"copy and insert after",
       modeOn(1, editing::EditMode::CopyInsertAfter),
       clickOn(3),
       {u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI2"_s, u"DO8"_s, u"AO2_U"_s},
       placedAndStored},
      {"remove a range",
       modeOn(1, editing::EditMode::RemoveRange),
       clickOn(2),
       {u"BN-PN"_s, u"DI2"_s, u"AO2_U"_s},
       placedAndStored},
      // No placement after a single removal, and the calculation passes over AO2_U.
      {"remove a module",
       clickOn(2),
       [](StationDocument&, EditingTool& tool, ScriptedUserInterface&) {
         tool.removeClickedModule();
       },
       {u"BN-PN"_s, u"DO8"_s, u"DI2"_s, u"AO2_U"_s},
       stores},
      {"New",
       nothing(),
       [](StationDocument& doc, EditingTool&, ScriptedUserInterface&) { doc.newSystem(); },
       {},
       stores,
       Command::Shows::NewStation},
      {"the wizard",
       nothing(),
       [eightInputs](StationDocument& doc, EditingTool&, ScriptedUserInterface&) {
         doc.newFromWizard(wizards::Network::Profinet, eightInputs);
       },
       {u"BN-PN"_s, u"DI8"_s},
       all},
      {"the bulk add", nothing(),
       [eightInputs](StationDocument& doc, EditingTool&, ScriptedUserInterface&) {
         doc.bulkAdd(eightInputs);
       },
       kStation + QStringList{u"DI8"_s}, all},
      // Item 2 opens slot 3; the calculation stops at its DI8 when its number is 63x57.
      {"Open", nothing(),
       [](StationDocument& doc, EditingTool&, ScriptedUserInterface&) { doc.openSlot(3); }, kSlot3,
       all},
      {"Save", nothing(),
       [](StationDocument& doc, EditingTool&, ScriptedUserInterface&) {
         // as the window asks the save dialog: the names read within the command
         doc.runCommand([&] { doc.saveIntoSlot(configs::saveInto(doc.slotNames(), 3)); });
       },
       kStation, stores, Command::Shows::Slot3},
  };
}

// One command with one trouble in its way.
struct Case {
  std::size_t command;
  Trouble trouble;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  const std::vector<Command> all = commands();
  for (std::size_t i = 0; i < all.size(); ++i) {
    out.push_back({i, Trouble::None});
    for (const Trouble t : all[i].troubles) out.push_back({i, t});
  }
  return out;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name =
      std::string(commands()[info.param.command].name) + " with " + nameOf(info.param.trouble);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// Everything a command may change: the station, the picture, the info panel, and the working
// configuration and slot 3 as the file holds them.
struct State {
  QStringList station;
  QImage picture;
  QImage zoomSource;
  InfoPanel panel;
  QStringList working;
  QStringList slot3;
};

}  // namespace

// A document in a work directory of its own, the process's current directory while a test
// runs, on a data file keyed with a raw key (no key derivation at each of the many openings),
// with a scripted user. What the file holds is read by a store of its own.
class OnDataFileTest : public DocumentTest {
 protected:
  void SetUp() override {
    password = kPassword;
    DocumentTest::SetUp();
  }
  void write(datafile::Contents data) {
    data.password = kPassword;
    DocumentTest::write(data);
  }
  // The 65 fields of the working configuration, and of slot 3, as the file holds them.
  QStringList storedFields() const { return fieldsInFile(false); }
  QStringList slot3() const { return fieldsInFile(true); }

  // A document on the file written for the trouble, started.
  void startWith(Trouble trouble) {
    datafile::Contents data = testdata::catalogue();
    data.working = {kStation};
    data.slots[2].fields = kSlot3;
    for (datafile::CatalogueRow& row : data.catalogue) {
      if (trouble == Trouble::Placement && (row.type == u"DI8"_s || row.type == u"AO2_U"_s))
        row.levnr = u"63x57"_s;
      if (trouble == Trouble::Picture && (row.type == u"DI8"_s || row.type == u"BN-MB"_s))
        row.afb0 = QByteArray("not a picture");
    }
    write(data);
    start();
    ASSERT_TRUE(doc->store().isOpen());
    ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    ASSERT_EQ(station(), kStation);
    ui.clear();
  }

 private:
  QStringList fieldsInFile(bool slot) const {
    Store s;
    if (s.Open(dir.path(), kPassword) != Store::OpenResult::Opened) return {};
    if (slot && !s.findSlot(3)) return {};
    QStringList fields;
    for (const QString& name : schema::configFieldNames())
      fields << (slot ? s.slotField(name) : s.workingField(name));
    return fields;
  }
};

class WholeCommandTest : public OnDataFileTest, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    filetroubles::permissionsBind(false);
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
    OnDataFileTest::TearDown();
  }

  State state() const {
    return {station(),        doc->view().picture, doc->view().zoomSource,
            doc->infoPanel(), storedFields(),      slot3()};
  }
  // Runs the step with the store's trouble standing in its way.
  void runWith(Trouble trouble, const Step& run) {
    std::unique_ptr<filetroubles::Holder> holder;
    if (trouble == Trouble::Locked) {
      holder = std::make_unique<filetroubles::Holder>(dataFile(), kPassword, false);
      ASSERT_TRUE(holder->held());
    }
    if (trouble == Trouble::ReadOnlyDir) {
      ASSERT_TRUE(filetroubles::permissionsBind(true));
      ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    }
    {
      std::unique_ptr<FullDisk> full;
      if (trouble == Trouble::FullDisk) {
        full = std::make_unique<FullDisk>();
        ASSERT_TRUE(full->set());
      }
      run(*doc, *tool, ui);
    }
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
    filetroubles::permissionsBind(false);
    if (holder) {
      ASSERT_TRUE(holder->release());
    }
  }

  void expectUnchanged(const State& before) {
    const State after = state();
    EXPECT_EQ(after.station, before.station);
    EXPECT_TRUE(after.picture == before.picture) << "the picture changed";
    EXPECT_TRUE(after.zoomSource == before.zoomSource) << "the zoom source changed";
    EXPECT_EQ(after.panel, before.panel);
    EXPECT_EQ(after.working, before.working);
    EXPECT_EQ(after.slot3, before.slot3);
  }

  // The four agree: the file holds the station, and a program started afresh on the file
  // shows the same station, picture and panel.
  void expectAgreeing(const Command& c) {
    EXPECT_EQ(station(), c.changed);
    EXPECT_EQ(storedFields(), padded(c.changed));
    if (c.shows == Command::Shows::Slot3) {
      EXPECT_EQ(slot3(), padded(c.changed));
    }
    ScriptedUserInterface otherUi;
    Project otherProject(dir.path(), doc->settings());
    StationDocument other(otherProject, otherUi);
    other.FormActivate();
    EXPECT_TRUE(otherUi.errors().isEmpty()) << otherUi.errors().join(u'\n').toStdString();
    EXPECT_EQ(other.sysInfo(), doc->sysInfo());
    if (c.shows != Command::Shows::NewStation) {
      EXPECT_TRUE(other.view().picture == doc->view().picture) << "the pictures differ";
      EXPECT_EQ(other.infoPanel(), doc->infoPanel());
    }
  }
};

TEST_P(WholeCommandTest, CompletesOrChangesNothing) {
  const Command c = commands()[GetParam().command];
  const Trouble trouble = GetParam().trouble;
  startWith(trouble);
  const State before = state();
  c.prepare(*doc, *tool, ui);
  ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  ui.clear();

  runWith(trouble, c.run);

  if (trouble == Trouble::None) {
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    expectAgreeing(c);
  } else {
    EXPECT_EQ(ui.errors().size(), 1) << ui.errors().join(u'\n').toStdString();
    expectUnchanged(before);
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, WholeCommandTest, ::testing::ValuesIn(cases()), caseName);

// A station that could not be stored at the start (its working configuration has a gap the
// start closes): Save puts into the slot the station the user sees, not the fields the file
// still holds.
TEST_F(OnDataFileTest, SaveWritesTheStationOnScreen) {
  datafile::Contents data = testdata::catalogue();
  data.working = {{u"BN-PN"_s, u"DI8"_s, QString(), u"DO8"_s}};
  write(data);
  ui.answer({true});
  doc->FormCreate();
  {
    FullDisk full;
    ASSERT_TRUE(full.set());
    doc->FormActivate();
  }
  ASSERT_EQ(ui.errors().size(), 1);
  ASSERT_EQ(storedFields(), padded({u"BN-PN"_s, u"DI8"_s, QString(), u"DO8"_s}));
  const QStringList shown{u"BN-PN"_s, u"DI8"_s};
  ASSERT_EQ(station(), shown);

  ui.clear();
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 3));
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  EXPECT_EQ(slot3(), padded(shown));
}

// After New the picture is cut to 150 pixels: a command that fails then leaves that picture.
TEST_F(OnDataFileTest, AFailingCommandAfterNewKeepsItsPicture) {
  startWith(Trouble::Picture);
  doc->newSystem();
  ASSERT_EQ(doc->view().picture.width(), 150);
  const QImage cut = doc->view().picture;
  doc->addFromCatalogue(u"BN-MB Modbus TCP bus node"_s);
  EXPECT_EQ(ui.errors().size(), 1);
  EXPECT_EQ(station(), QStringList());
  EXPECT_TRUE(doc->view().picture == cut);
  EXPECT_EQ(storedFields(), padded({}));
}

// A station wider than the working canvas, so that its picture is the zoom source, held by the
// document alone: the scissors markers are drawn in that memory (no copy of the picture), a
// command that fails after them shows the last drawing again pixel for pixel, without them, and
// the next command draws what it draws on a program that had neither.
TEST_F(OnDataFileTest, AFailingCommandAfterTheMarkersShowsTheLastDrawingAgain) {
  datafile::Contents data = testdata::catalogue();
  QStringList wide{u"BN-PN"_s};
  for (int i = 0; i < 60; ++i) wide << (i % 2 ? u"DO8"_s : u"AI4_U"_s);
  data.working = {wide};
  for (datafile::CatalogueRow& row : data.catalogue)
    if (row.type == u"DI8"_s) row.afb0 = QByteArray("not a picture");
  data.password = kPassword;
  const auto removeSecond = [](EditingTool& t) {
    t.press(Qt::LeftButton, xOf(2));
    t.removeClickedModule();
  };

  // The program that only removes the module, in a work directory of its own.
  QTemporaryDir otherDir;
  ASSERT_TRUE(otherDir.isValid());
  datafile::write(QDir(otherDir.path()).filePath(Store::dataFileName()), data);
  ASSERT_TRUE(QDir::setCurrent(otherDir.path()));
  ScriptedUserInterface otherUi;
  Project otherProject(otherDir.path(), doc->settings());
  StationDocument other(otherProject, otherUi);
  EditingTool otherTool(other, otherUi);
  other.FormActivate();
  removeSecond(otherTool);
  ASSERT_TRUE(otherUi.errors().isEmpty()) << otherUi.errors().join(u'\n').toStdString();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));

  write(data);
  doc->FormActivate();
  ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  ASSERT_EQ(doc->view().picture.size(), QSize(375 + 102 * 61 + 5, 850));
  const QImage drawn = doc->view().picture.copy();
  const uchar* memory = doc->view().picture.constBits();

  tool->press(Qt::LeftButton, xOf(2));
  tool->press(Qt::LeftButton, xOf(60));
  QImage marked = drawn.copy();
  drawKnip(marked, xOf(2));
  drawKnip(marked, xOf(60));
  EXPECT_TRUE(doc->view().picture == marked);
  EXPECT_EQ(doc->view().picture.constBits(), memory);

  doc->addFromCatalogue(u"DI8 Digital input module"_s);
  EXPECT_EQ(ui.errors().size(), 1);
  EXPECT_EQ(station(), wide);
  EXPECT_EQ(doc->view().picture.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(doc->view().picture == drawn);
  EXPECT_TRUE(doc->view().zoomSource == drawn);

  ui.clear();
  removeSecond(*tool);
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  EXPECT_EQ(doc->sysInfo(), other.sysInfo());
  EXPECT_TRUE(doc->view().picture == other.view().picture);
  EXPECT_TRUE(doc->view().zoomSource == other.view().zoomSource);
}
