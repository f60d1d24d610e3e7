// The base bytes of the station's images: set as one step of the history and refused out of
// range, kept with the station in the working configuration and in the slots (Save, Open, New,
// undo, redo, a new run), absent from an older file, and followed by the channel list and the
// markers.
#include <gtest/gtest.h>

#include "base/commanderror.h"
#include "document/channelcommands.h"
#include "document/tests/document_fixture.h"
#include "store/basestable.h"
#include "store/sqlitedb.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kStation{u"BN-PN"_s, u"DI8"_s, u"DO8"_s};

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ImageBasesTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    startSample(kStation);
  }
  // The first input's and the first output's address in the channel list.
  QStringList firstAddresses() {
    const channels::ChannelList list =
        channelcommands::channelList(*doc, channelcommands::addressSettings(*doc));
    QStringList out;
    for (const channels::Direction d : {channels::Direction::Input, channels::Direction::Output})
      for (const channels::Channel& c : list.channels)
        if (c.direction == d) {
          out << c.address;
          break;
        }
    return out;
  }
  std::vector<basestable::Row> rowsInTheFile() {
    SqliteDb db;
    db.open(dataFile(), password);
    return basestable::read(db);
  }
  bool tableInTheFile() {
    SqliteDb db;
    db.open(dataFile(), password);
    return basestable::exists(db);
  }
  void expectNoErrors() {
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  }
};

// Setting the bytes is one step named "base bytes", stored at once and redrawing nothing; the
// same bytes again are no step; undo and redo give the bytes back, stored too.
TEST_F(ImageBasesTest, SetAsOneStepUndoneAndRedone) {
  EXPECT_EQ(firstAddresses(), (QStringList{u"%IX0.0"_s, u"%QX0.0"_s}));
  const int steps = doc->undoStack().count();
  doc->setImageBases({100, 20});
  ASSERT_EQ(doc->undoStack().count(), steps + 1);
  EXPECT_EQ(doc->undoStack().undoText(), u"base bytes"_s);
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));
  EXPECT_EQ(reopened().workingBases(), (ImageBases{100, 20}));
  EXPECT_EQ(firstAddresses(), (QStringList{u"%IX100.0"_s, u"%QX20.0"_s}));
  doc->setImageBases({100, 20});
  EXPECT_EQ(doc->undoStack().count(), steps + 1);

  doc->undo();
  EXPECT_EQ(doc->sysInfo().bases(), ImageBases());
  EXPECT_EQ(reopened().workingBases(), ImageBases());
  EXPECT_EQ(station(), kStation);
  doc->redo();
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));
  EXPECT_EQ(reopened().workingBases(), (ImageBases{100, 20}));
  // An edit of the station keeps them, and its undo too.
  doc->addFromCatalogue(u"DI8"_s);
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));
  doc->undo();
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));
  expectNoErrors();
}

TEST_F(ImageBasesTest, OutOfRangeIsRefusedAndChangesNothing) {
  doc->setImageBases({4, 6});
  const int steps = doc->undoStack().count();
  struct Case {
    ImageBases bases;
    QString message;
  };
  const Case cases[] = {
      {{-1, 0}, u"The input base byte -1 lies outside 0 to 65534."_s},
      {{65535, 0}, u"The input base byte 65535 lies outside 0 to 65534."_s},
      {{0, 65535}, u"The output base byte 65535 lies outside 0 to 65534."_s},
      {{0, -2}, u"The output base byte -2 lies outside 0 to 65534."_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    try {
      doc->setImageBases(c.bases);
      ADD_FAILURE() << "not refused";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), c.message);
    }
    EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{4, 6}));
    EXPECT_EQ(doc->undoStack().count(), steps);
    EXPECT_EQ(reopened().workingBases(), (ImageBases{4, 6}));
  }
  // The highest byte is allowed.
  doc->setImageBases({65534, 65534});
  EXPECT_EQ(reopened().workingBases(), (ImageBases{65534, 65534}));
}

// Save carries the bytes into the slot, New sets them back to 0, Open brings them back (also in
// a new run); the working configuration keeps them over a new run.
TEST_F(ImageBasesTest, SaveNewOpenAndANewRun) {
  doc->setImageBases({100, 20});
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 2, u"Based"_s));
  {
    Store& file = reopened();
    ASSERT_TRUE(file.findSlot(2));
    EXPECT_EQ(file.slotBases(), (ImageBases{100, 20}));
    ASSERT_TRUE(file.findSlot(3));
    EXPECT_EQ(file.slotBases(), ImageBases());
  }
  doc->newSystem();
  EXPECT_EQ(doc->sysInfo().bases(), ImageBases());
  EXPECT_EQ(reopened().workingBases(), ImageBases());
  doc->openSlot(2);
  EXPECT_EQ(station(), kStation);
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));
  EXPECT_EQ(reopened().workingBases(), (ImageBases{100, 20}));
  doc->undo();
  EXPECT_EQ(doc->sysInfo().bases(), ImageBases());
  doc->redo();
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));

  restart();
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));
  EXPECT_EQ(firstAddresses(), (QStringList{u"%IX100.0"_s, u"%QX20.0"_s}));
  doc->newSystem();
  restart();
  EXPECT_EQ(doc->sysInfo().bases(), ImageBases());
  doc->openSlot(2);
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{100, 20}));
  // Saved again with 0, the slot's row goes.
  doc->setImageBases({});
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 2));
  EXPECT_TRUE(rowsInTheFile().empty());
  expectNoErrors();
}

// The bytes set on New's empty station stay with it when a later step is undone back to it.
TEST_F(ImageBasesTest, NewsStationKeepsItsBytesThroughUndo) {
  doc->newSystem();
  doc->setImageBases({8, 12});
  doc->addFromCatalogue(u"BN-PN"_s);
  doc->addFromCatalogue(u"DI8"_s);
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{8, 12}));
  doc->undo();
  doc->undo();
  EXPECT_EQ(doc->sysInfo().count(), 0);
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{8, 12}));
  EXPECT_EQ(reopened().workingBases(), (ImageBases{8, 12}));
  doc->undo();
  EXPECT_EQ(doc->sysInfo().bases(), ImageBases());
  doc->redo();
  doc->redo();
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{8, 12}));
  expectNoErrors();
}

// A file of an older program has no table of base bytes: it reads as 0, and stays without the
// table through Save and Open until a byte other than 0 is stored. Rows that belong to no
// configuration or hold no byte are passed over.
TEST_F(ImageBasesTest, AnOlderFileHasNoTable) {
  EXPECT_EQ(doc->sysInfo().bases(), ImageBases());
  doc->addFromCatalogue(u"DI8"_s);
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 1));
  doc->openSlot(1);
  doc->newSystem();
  EXPECT_FALSE(tableInTheFile());
  doc->openSlot(1);
  doc->setImageBases({0, 30});
  EXPECT_EQ(rowsInTheFile(), (std::vector<basestable::Row>{{u"SysSetup"_s, 0, 0, 30}}));
  doc->setImageBases({});
  EXPECT_TRUE(tableInTheFile());
  EXPECT_TRUE(rowsInTheFile().empty());

  // A file written with rows of its own, some of them of no use.
  startSample(kStation, [](datafile::Contents& c) {
    c.bases = {{u"SysSetup"_s, 0, 6, 2}, {u"BackUp"_s, 4, 40, 0}, {u"BackUp"_s, 5, 0, 0}};
  });
  {
    SqliteDb db;
    db.open(dataFile(), password);
    db.exec(
        "INSERT INTO \"ImageBases\" VALUES ('Other', 0, 1, 1), ('BackUp', 6, 65535, 1), "
        "('BackUp', 7, 'x', 1), ('BackUp', 8, 2.0, 4)");
  }
  restart();
  EXPECT_EQ(doc->sysInfo().bases(), (ImageBases{6, 2}));
  Store& file = reopened();
  for (const auto& [slot, bases] : std::vector<std::pair<int, ImageBases>>{
           {4, {40, 0}}, {5, {}}, {6, {}}, {7, {}}, {8, {2, 4}}, {9, {}}}) {
    ASSERT_TRUE(file.findSlot(slot));
    EXPECT_EQ(file.slotBases(), bases) << slot;
  }
  expectNoErrors();
}

// The markers' channel addresses count from the station's bytes.
TEST_F(ImageBasesTest, TheMarkersFollowTheBytes) {
  const QString path = dir.filePath(u"markers.csv"_s);
  auto addresses = [&] {
    QStringList out;
    for (const QString& line : QString::fromUtf8(contentsOf(path)).split(u"\r\n"_s))
      if (line.startsWith(u"channel,"_s)) out << line.split(u',').at(8);
    return out;
  };
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  QStringList shown = addresses();
  ASSERT_EQ(shown.size(), 16);
  EXPECT_EQ(shown.at(0), u"%IX0.0"_s);
  EXPECT_EQ(shown.at(8), u"%QX0.0"_s);
  doc->setImageBases({100, 21});
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  shown = addresses();
  EXPECT_EQ(shown.at(0), u"%IX100.0"_s);
  EXPECT_EQ(shown.at(7), u"%IX100.7"_s);
  EXPECT_EQ(shown.at(8), u"%QX21.0"_s);
  doc->undo();
  ASSERT_TRUE(doc->exportMarkers(path, panel::MarkerRows::ModulesAndChannels));
  EXPECT_EQ(addresses().at(8), u"%QX0.0"_s);
  expectNoErrors();
}
