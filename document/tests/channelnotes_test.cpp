// The notes of the channels (a tag and a comment) travel with their modules: through every
// editing operation, the placement of power modules, the wizard and the bulk add, New, Save and
// Open of a slot, undo and redo, and a new run on the data file. A moved module keeps its
// notes, a copy and an inserted power module have none, a removed module's notes go with it.
#include <gtest/gtest.h>

#include "base/commanderror.h"
#include "document/tests/document_fixture.h"
#include "store/notestable.h"
#include "store/sqlitedb.h"
#include "wizards/channelcounts.h"

using namespace Qt::StringLiterals;

namespace {

using Insert = StationDocument::Insert;

// Every module of the station has a note on its first channel naming its position at the
// start: "T1" to "T4".
const QStringList kStation{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"AI4_U"_s, u"DI2"_s};

ChannelNote note(const QString& tag, const QString& comment = {}) {
  return {tag, comment};
}

// The tag on the first channel of each position ("" for none), and every position's notes
// whole.
QStringList firstTags(const SysInfo& s) {
  QStringList tags;
  for (int i = 0; i < s.count(); ++i)
    tags << (s.notes(i).count(1) ? s.notes(i).at(1).tag : QString());
  return tags;
}

std::vector<ChannelNotes> notesOf(const SysInfo& s) {
  std::vector<ChannelNotes> all;
  for (int i = 0; i < s.count(); ++i) all.push_back(s.notes(i));
  return all;
}

}  // namespace

class ChannelNotesTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    startSample(kStation);
    tagEveryModule();
  }
  // "T<position>" on channel 1 of every module, the last with a comment too; the history
  // emptied by a new run on the file, which keeps them.
  void tagEveryModule() {
    std::vector<ChannelNoteChange> changes;
    for (int p = 1; p < doc->sysInfo().count(); ++p)
      changes.push_back({p, 1, note(u"T%1"_s.arg(p))});
    changes.back().note.comment = u"last <b>module</b>"_s;
    doc->setChannelNotes(changes);
    restart();
    ASSERT_EQ(firstTags(doc->sysInfo()), (QStringList{{}, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s}));
    ASSERT_EQ(doc->undoStack().count(), 0);
  }
  void expectNoErrors() {
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  }
  // The notes of the working configuration as a store of its own reads them.
  Store::ConfigNotes storedNotes() { return reopened().workingNotes(); }
};

TEST_F(ChannelNotesTest, ANoteIsOneStepAndComesBackFromTheFile) {
  doc->setChannelNote(2, 5, note(u"Pump_run"_s, u"Pump 3 running"_s));
  ASSERT_EQ(doc->undoStack().count(), 1);
  EXPECT_EQ(doc->undoStack().undoText(), u"tag of position 2, channel 5"_s);
  EXPECT_EQ(doc->sysInfo().notes(2).at(5), note(u"Pump_run"_s, u"Pump 3 running"_s));
  EXPECT_EQ(storedNotes().at(2).at(5), note(u"Pump_run"_s, u"Pump 3 running"_s));
  // The same note again changes nothing: no step.
  doc->setChannelNote(2, 5, note(u"Pump_run"_s, u"Pump 3 running"_s));
  EXPECT_EQ(doc->undoStack().count(), 1);
  // An empty note takes the typed one away.
  doc->setChannelNote(2, 1, {});
  EXPECT_EQ(doc->sysInfo().notes(2).count(1), 0u);
  EXPECT_EQ(doc->undoStack().count(), 2);
  doc->undo();
  doc->undo();
  EXPECT_EQ(doc->sysInfo().notes(2), (ChannelNotes{{1, note(u"T2"_s)}}));
  EXPECT_EQ(storedNotes().at(2), (ChannelNotes{{1, note(u"T2"_s)}}));
  doc->redo();
  restart();
  EXPECT_EQ(doc->sysInfo().notes(2),
            (ChannelNotes{{1, note(u"T2"_s)}, {5, note(u"Pump_run"_s, u"Pump 3 running"_s)}}));
  expectNoErrors();
}

// A note is no picture change: nothing is drawn for it, also not for its undo; a list of the
// channels hears of each change, as of every other change of the station.
TEST_F(ChannelNotesTest, ANoteRedrawsNothing) {
  int changes = 0;
  QObject::connect(doc.get(), &StationDocument::stationChanged, [&changes] { ++changes; });
  doc->setChannelNote(1, 3, note(u"Door"_s));
  doc->undo();
  doc->redo();
  EXPECT_EQ(count(u"picture"_s), 0);
  EXPECT_EQ(count(u"panel"_s), 0);
  EXPECT_EQ(changes, 3);
  doc->addFromCatalogue(u"DI8"_s);
  EXPECT_EQ(changes, 4);
  EXPECT_THROW(doc->setChannelNote(1, 9, note(u"Nine"_s)), CommandError);
  EXPECT_EQ(changes, 4);
}

// A position or a channel the station lacks is refused whole, the rest of the batch with it.
TEST_F(ChannelNotesTest, OutOfRangeIsRefusedAndChangesNothing) {
  const SysInfo before = doc->sysInfo();
  const struct {
    const char* name;
    std::vector<ChannelNoteChange> changes;
  } cases[] = {
      {"past the last module", {{5, 1, note(u"X"_s)}}},
      {"below the bus node", {{-1, 1, note(u"X"_s)}}},
      {"channel 0", {{1, 0, note(u"X"_s)}}},
      {"past the module's channels", {{4, 3, note(u"X"_s)}}},  // DI2
      {"the bus node has no channels", {{0, 1, note(u"X"_s)}}},
      {"the last of a batch", {{1, 2, note(u"A"_s)}, {2, 2, note(u"B"_s)}, {3, 5, note(u"C"_s)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(doc->setChannelNotes(c.changes), CommandError);
    if (c.changes.size() == 1) {
      const ChannelNoteChange& one = c.changes.front();
      EXPECT_THROW(doc->setChannelNote(one.position, one.channel, one.note), CommandError);
    }
    EXPECT_EQ(doc->sysInfo(), before);
    EXPECT_EQ(doc->undoStack().count(), 0);
  }
  EXPECT_EQ(doc->moduleChannels(1), 8);
  EXPECT_EQ(doc->moduleChannels(3), 4);
  EXPECT_EQ(doc->moduleChannels(0), 0);
  EXPECT_THROW(doc->moduleChannels(5), CommandError);
}

TEST_F(ChannelNotesTest, ABatchIsOneStep) {
  doc->setChannelNotes({{1, 2, note(u"A"_s)}, {2, 8, note(u"B"_s)}, {1, 1, {}}});
  ASSERT_EQ(doc->undoStack().count(), 1);
  EXPECT_EQ(doc->undoStack().undoText(), u"tags of 3 channels"_s);
  EXPECT_EQ(doc->sysInfo().notes(1), (ChannelNotes{{2, note(u"A"_s)}}));
  doc->undo();
  EXPECT_EQ(doc->sysInfo().notes(1), (ChannelNotes{{1, note(u"T1"_s)}}));
}

// Every operation, its station's first-channel tags after it, undone to the tagged station
// and redone; a new run on the file then shows the station as it was left.
TEST_F(ChannelNotesTest, EveryOperationCarriesTheNotes) {
  using Run = std::function<void(StationDocument&)>;
  const struct {
    const char* name;
    Run run;
    QStringList tags;
  } cases[] = {
      {"remove", [](StationDocument& d) { d.removePosition(2); }, {{}, u"T1"_s, u"T3"_s, u"T4"_s}},
      {"remove a range", [](StationDocument& d) { d.removeRange(2, 3); }, {{}, u"T1"_s, u"T4"_s}},
      {"exchange",
       [](StationDocument& d) { d.exchange(1, 3); },
       {{}, u"T3"_s, u"T2"_s, u"T1"_s, u"T4"_s}},
      {"move after",
       [](StationDocument& d) { d.move(1, 3, Insert::After); },
       {{}, u"T2"_s, u"T3"_s, u"T1"_s, u"T4"_s}},
      {"move before",
       [](StationDocument& d) { d.move(4, 1, Insert::Before); },
       {{}, u"T4"_s, u"T1"_s, u"T2"_s, u"T3"_s}},
      {"move to the end",
       [](StationDocument& d) { d.move(1, 30, Insert::After); },
       {{}, u"T2"_s, u"T3"_s, u"T4"_s, u"T1"_s}},
      {"copy after",
       [](StationDocument& d) { d.copy(1, 4, Insert::After); },
       {{}, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, {}}},
      {"copy before",
       [](StationDocument& d) { d.copy(2, 1, Insert::Before); },
       {{}, {}, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s}},
      {"add a module",
       [](StationDocument& d) { d.addFromCatalogue(u"DO8"_s); },
       {{}, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, {}}},
      {"another bus node",
       [](StationDocument& d) { d.addFromCatalogue(u"BN-MB"_s); },
       {{}, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s}},
      {"bulk add",
       [](StationDocument& d) {
         wizards::ChannelCounts counts;
         counts.DI_U = 8;
         d.bulkAdd(counts);
       },
       {{}, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, {}}},
      {"wizard",
       [](StationDocument& d) {
         wizards::ChannelCounts counts;
         counts.DI_U = 16;
         d.newFromWizard(wizards::Network::Profinet, counts);
       },
       {{}, {}, {}}},
      {"New", [](StationDocument& d) { d.newSystem(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SysInfo tagged = doc->sysInfo();
    c.run(*doc);
    expectNoErrors();
    EXPECT_EQ(firstTags(doc->sysInfo()), c.tags);
    EXPECT_EQ(station::notesOf(doc->sysInfo()), storedNotes());
    const SysInfo after = doc->sysInfo();
    // The module that keeps its tag keeps all its notes: the last one's comment too.
    for (int i = 0; i < after.count(); ++i)
      if (firstTags(after)[i] == u"T4"_s) {
        EXPECT_EQ(after.notes(i).at(1).comment, u"last <b>module</b>"_s);
      }
    ASSERT_EQ(doc->undoStack().count(), 1);
    doc->undo();
    EXPECT_EQ(doc->sysInfo(), tagged);
    EXPECT_EQ(storedNotes(), station::notesOf(tagged));
    doc->redo();
    EXPECT_EQ(doc->sysInfo(), after);
    restart();
    EXPECT_EQ(doc->sysInfo(), after);
    // Back to the tagged station for the next case.
    setStation(tagged);
    ASSERT_EQ(doc->sysInfo(), tagged);
    ASSERT_EQ(doc->undoStack().count(), 0);
  }
}

// The placement takes the power modules out and puts new ones in: each module keeps its own
// notes, and the power modules it inserts have none.
TEST_F(ChannelNotesTest, ThePlacementKeepsEachModulesNotes) {
  // Seven DO8 draw 9.1 A of the 10 A I/O supply: the eighth needs a PM in front of it.
  setStation(stationOf(QStringList{u"BN-PN"_s} + modules(u"DO8"_s, 7)));
  std::vector<ChannelNoteChange> changes;
  for (int p = 1; p <= 7; ++p) changes.push_back({p, 8, note(u"M%1"_s.arg(p))});
  doc->setChannelNotes(changes);
  doc->addFromCatalogue(u"DO8"_s);
  doc->addFromCatalogue(u"DO8"_s);
  expectNoErrors();
  const SysInfo& s = doc->sysInfo();
  QStringList types(s.entries().begin(), s.entries().end());
  ASSERT_TRUE(types.contains(u"PM"_s)) << types.join(u", "_s).toStdString();
  int module = 0;
  for (int i = 1; i < s.count(); ++i) {
    if (s.get(i) == u"PM"_s || s.get(i) == u"PM2"_s) {
      EXPECT_TRUE(s.notes(i).empty()) << i;
      continue;
    }
    ++module;
    if (module <= 7) {
      EXPECT_EQ(s.notes(i), (ChannelNotes{{8, note(u"M%1"_s.arg(module))}})) << i;
    } else {
      EXPECT_TRUE(s.notes(i).empty()) << i;
    }
  }
  EXPECT_EQ(module, 9);
  // A range removal over the PM places anew: the modules behind keep theirs.
  const int pm = static_cast<int>(types.indexOf(u"PM"_s));
  doc->removeRange(1, 2);
  int kept = 0;
  for (int i = 1; i < doc->sysInfo().count(); ++i)
    if (!doc->sysInfo().notes(i).empty()) {
      EXPECT_EQ(doc->sysInfo().notes(i), (ChannelNotes{{8, note(u"M%1"_s.arg(kept + 3))}}));
      ++kept;
    }
  EXPECT_EQ(kept, 5);
  EXPECT_GT(pm, 0);
}

// Save carries the notes into the slot and Open brings them back, also in a new run; a slot's
// modules behind an empty field keep the notes of their own fields.
TEST_F(ChannelNotesTest, SaveAndOpenCarryTheNotes) {
  const SysInfo tagged = doc->sysInfo();
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 2, u"Tagged"_s));
  doc->newSystem();
  ASSERT_EQ(doc->sysInfo().count(), 0);
  doc->openSlot(2);
  EXPECT_EQ(doc->sysInfo(), tagged);
  doc->undo();
  doc->undo();
  EXPECT_EQ(doc->sysInfo(), tagged);
  doc->newSystem();
  restart();
  doc->openSlot(2);
  EXPECT_EQ(doc->sysInfo(), tagged);

  // Slot 5 written with a gap at pos2: DO8 at pos3 and its note come up as position 2.
  {
    Store& file = reopened();
    ASSERT_TRUE(file.findSlot(5));
    file.storeSlot({{u"Naam"_s, u"Gap"_s},
                    {u"BN"_s, u"BN-PN"_s},
                    {u"pos1"_s, u"DI8"_s},
                    {u"pos2"_s, QString()},
                    {u"pos3"_s, u"DO8"_s}},
                   {{1, {{2, note(u"In2"_s)}}}, {3, {{7, note(u"Out7"_s, u"valve"_s)}}}});
    file.Close();
  }
  doc->openSlot(5);
  EXPECT_EQ(
      notesOf(doc->sysInfo()),
      (std::vector<ChannelNotes>{{}, {{2, note(u"In2"_s)}}, {{7, note(u"Out7"_s, u"valve"_s)}}}));
  // Saved again into slot 6, the notes go to the positions the station has now.
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 6));
  Store& file = reopened();
  ASSERT_TRUE(file.findSlot(6));
  EXPECT_EQ(file.slotNotes(), (Store::ConfigNotes{{1, {{2, note(u"In2"_s)}}},
                                                  {2, {{7, note(u"Out7"_s, u"valve"_s)}}}}));
  ASSERT_TRUE(file.findSlot(2));
  EXPECT_EQ(file.slotNotes(), station::notesOf(tagged));
  expectNoErrors();
}

// A file of an older program has no notes table: it opens with no notes, and stays without
// the table until a note is stored; Save and Open work on it as before.
TEST_F(ChannelNotesTest, AnOlderFileHasNoNotes) {
  startSample(kStation);
  EXPECT_FALSE(doc->sysInfo().hasNotes());
  doc->addFromCatalogue(u"DI8"_s);
  doc->saveIntoSlot(configs::saveInto(doc->slotNames(), 1));
  doc->openSlot(1);
  {
    SqliteDb db;
    db.open(dataFile(), password);
    EXPECT_FALSE(notestable::exists(db));
  }
  doc->setChannelNote(1, 1, note(u"First"_s));
  {
    SqliteDb db;
    db.open(dataFile(), password);
    EXPECT_EQ(notestable::read(db),
              (std::vector<notestable::Row>{{u"SysSetup"_s, 0, 1, 1, u"First"_s, {}}}));
  }
  expectNoErrors();
}
