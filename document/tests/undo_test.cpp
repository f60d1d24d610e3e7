// Undo and redo of every command that changes the station: each step gives back the station
// exactly as it was (its power modules where they stood), with its picture, its info panel and
// the working configuration in the file, and redo the station after the step. A command that
// completes without a change, fails or is refused leaves no step, and an undo that cannot store
// changes nothing, the history included. A Save into a slot is no step, and no undo or redo
// writes a slot.
//
// The catalogue's modules draw no current, so every placement of power modules takes the PM
// of the station out: a PM that comes back shows that no placement ran.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cctype>
#include <random>

#include "document/tests/document_fixture.h"
#include "testsupport/fulldisk.h"
#include "wizards/channelcounts.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kStation{u"BN-PN"_s, u"DO8"_s, u"PM"_s, u"AI4_U"_s, u"DI2"_s};
const QStringList kSlot4{u"BN-MB"_s, u"AI4_U"_s, u"DI8"_s};
const QString kPassword = u"x'6A3F0C5E91B24D7788A1C3E5F70912345678ABCDEF0123456789ABCDEF012345'"_s;

// The middle of module k on the picture.
int xOf(int k) {
  return 375 + 102 * (k - 1) + 50;
}

// What a step may change, the file read by a store of its own: the slot rows raw, so that a
// NULL that came back as an empty text would show.
struct State {
  QStringList station;
  int pictureWidth = 0;
  QImage picture;
  InfoPanel panel;
  QStringList working;
  std::vector<Store::Values> slots;
  bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& os, const State& s) {
  return os << s.station.join(u", "_s).toStdString() << " (" << s.pictureWidth << " wide)";
}

using Step = std::function<void(StationDocument&, ScriptedUserInterface&)>;

// One of the editing operations on positions.
Step edit(const std::function<void(StationDocument&)>& operation) {
  return [operation](StationDocument& doc, ScriptedUserInterface&) { operation(doc); };
}
using Insert = StationDocument::Insert;

Step add(const QString& node) {
  return [node](StationDocument& doc, ScriptedUserInterface&) { doc.addFromCatalogue(node); };
}

Step wizard(int inputs) {
  return [inputs](StationDocument& doc, ScriptedUserInterface&) {
    wizards::ChannelCounts counts;
    counts.DI_U = inputs;
    doc.newFromWizard(wizards::Network::Profinet, counts);
  };
}

Step bulkAdd(int inputs, int outputs = 0) {
  return [inputs, outputs](StationDocument& doc, ScriptedUserInterface&) {
    wizards::ChannelCounts counts;
    counts.DI_U = inputs;
    counts.DO_U = outputs;
    doc.bulkAdd(counts);
  };
}

// The slot the open dialog's item opens.
Step openItem(int item) {
  return [item](StationDocument& doc, ScriptedUserInterface&) {
    doc.runCommand([&] {
      if (const auto id = configs::slotOfItem(doc.openItems(), item)) doc.openSlot(*id);
    });
  };
}

Step saveInto(int nr, const QString& name = {}) {
  return [nr, name](StationDocument& doc, ScriptedUserInterface&) {
    doc.runCommand([&] { doc.saveIntoSlot(configs::saveInto(doc.slotNames(), nr, name)); });
  };
}

Step newSystem() {
  return [](StationDocument& doc, ScriptedUserInterface&) { doc.newSystem(); };
}

struct StepCase {
  const char* name;
  Step run;
  QString text;  // what the Edit menu names
};

std::vector<StepCase> stepCases() {
  return {
      {"add a module", add(u"DI8 Digital input module"_s), u"add DI8"_s},
      {"add a bus node", add(u"BN-MB Modbus TCP bus node"_s), u"add BN-MB"_s},
      {"remove a module", edit([](StationDocument& d) { d.removePosition(4); }),
       u"remove position 4"_s},
      {"remove a range", edit([](StationDocument& d) { d.removeRange(3, 1); }),
       u"remove positions 1 to 3"_s},
      {"exchange", edit([](StationDocument& d) { d.exchange(1, 4); }),
       u"exchange of positions 1 and 4"_s},
      {"cut and insert before", edit([](StationDocument& d) { d.move(4, 1, Insert::Before); }),
       u"move of position 4 before position 1"_s},
      {"cut and insert after", edit([](StationDocument& d) { d.move(1, 3, Insert::After); }),
       u"move of position 1 after position 3"_s},
      {"copy and insert before", edit([](StationDocument& d) { d.copy(3, 1, Insert::Before); }),
       u"copy of position 3 before position 1"_s},
      {"copy and insert after", edit([](StationDocument& d) { d.copy(1, 4, Insert::After); }),
       u"copy of position 1 after position 4"_s},
      {"the wizard", wizard(16), u"wizard (Profinet, 2 modules)"_s},
      {"the bulk add", bulkAdd(8), u"bulk add"_s},
      {"New", newSystem(), u"new system"_s},
      {"Open", openItem(3), u"open of slot 4 \"Hall B\""_s},
  };
}

}  // namespace

class UndoTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    startOnStation(kStation);
  }
  // A fresh run on a file whose working configuration holds the station.
  void startOnStation(const QStringList& working) {
    datafile::Contents data = testdata::catalogue();
    data.password = kPassword;
    data.working = {working};
    data.slots[3].naam = u"Hall B"_s;
    data.slots[3].fields = kSlot4;
    newDocument();
    startWith(data);
    ASSERT_EQ(station(), working);
  }

  State state() const {
    State s{station(), doc->view().picture.width(), doc->view().picture, doc->infoPanel(), {}, {}};
    Store file;
    if (file.Open(dir.path(), kPassword) != Store::OpenResult::Opened) return s;
    for (const QString& name : schema::configFieldNames()) s.working << file.workingField(name);
    const QStringList columns = QStringList{u"Naam"_s} + schema::configFieldNames();
    for (qint64 id = 1; id <= 10; ++id)
      if (file.findSlot(id)) s.slots.push_back(file.slotValues(columns));
    return s;
  }
  const QUndoStack& history() const { return doc->undoStack(); }
  void expectNoErrors() {
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  }
};

class UndoStepTest : public UndoTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(UndoStepTest, UndoesAndRedoes) {
  const StepCase c = stepCases()[GetParam()];
  const State before = state();
  c.run(*doc, ui);
  expectNoErrors();
  const State after = state();
  ASSERT_NE(after, before) << "the command changed nothing";
  ASSERT_EQ(history().count(), 1);
  EXPECT_EQ(history().undoText(), c.text);
  EXPECT_FALSE(history().canRedo());

  doc->undo();
  expectNoErrors();
  EXPECT_EQ(state(), before);
  EXPECT_FALSE(history().canUndo());
  EXPECT_EQ(history().redoText(), c.text);

  doc->redo();
  expectNoErrors();
  EXPECT_EQ(state(), after);
  EXPECT_EQ(history().undoText(), c.text);

  doc->undo();
  EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UndoStepTest,
                         ::testing::Range<std::size_t>(0, stepCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                           std::string name = stepCases()[p.param].name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// The placement ran for the add and took the PM out; the undo puts it back where it stood.
TEST_F(UndoTest, UndoKeepsThePowerModulesWhereTheyStood) {
  add(u"DI8 Digital input module"_s)(*doc, ui);
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI2"_s, u"DI8"_s}));
  doc->undo();
  EXPECT_EQ(station(), kStation);
}

// The first run's empty station has no bus node of the catalogue: its panel is what the start
// showed, also after the wizard's drawing.
TEST_F(UndoTest, UndoGivesThePanelBackAsShown) {
  startOnStation({});
  const State before = state();
  wizard(16)(*doc, ui);
  ASSERT_EQ(history().count(), 1);
  doc->undo();
  EXPECT_EQ(state(), before);
  expectNoErrors();
}

// Nothing completed with a change: no step.
TEST_F(UndoTest, NoStepForWhatChangedNothing) {
  const Step cases[] = {
      add(u"XYZ no such module"_s),
      [](StationDocument& d, ScriptedUserInterface&) { d.openSlot(11); },  // no such row
      saveInto(0),                                                         // no box ticked
      bulkAdd(256, 256),  // refused: 64 modules more
      [this](StationDocument&, ScriptedUserInterface&) { tool->cancelEditMenu(); },
  };
  for (const Step& run : cases) {
    run(*doc, ui);
    doc->ReImage();
  }
  EXPECT_EQ(station(), kStation);
  EXPECT_EQ(history().count(), 0);
  // A command that fails on a full disk leaves no step either.
  {
    FullDisk full;
    ASSERT_TRUE(full.set());
    add(u"DI8 Digital input module"_s)(*doc, ui);
    saveInto(2)(*doc, ui);
  }
  EXPECT_EQ(ui.errors().size(), 2);
  EXPECT_EQ(station(), kStation);
  EXPECT_EQ(history().count(), 0);
}

// An undo or redo that cannot store shows the error and changes nothing: the station, the
// picture, the panel, the file and the history's place; once the disk has room again it runs.
TEST_F(UndoTest, UndoOrRedoThatFailsChangesNothing) {
  // The states after no step, the add, the exchange and the Open.
  std::vector<State> states{state()};
  for (const Step& run : {add(u"DI8 Digital input module"_s),
                          edit([](StationDocument& d) { d.exchange(1, 2); }), openItem(3)}) {
    run(*doc, ui);
    states.push_back(state());
  }
  expectNoErrors();
  ASSERT_EQ(history().count(), 3);
  const auto failsOnAFullDisk = [this](bool backwards) {
    ui.clear();
    const int index = history().index();
    const State before = state();
    {
      FullDisk full;
      ASSERT_TRUE(full.set());
      backwards ? doc->undo() : doc->redo();
    }
    EXPECT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(history().index(), index);
    ui.clear();
  };
  // Each step, the Open's, the exchange's and the add's stations, fails once on its way back and
  // forth; the next try draws and stores it whole.
  for (const int index : {3, 2, 1}) {
    if (index != 1) failsOnAFullDisk(true);
    doc->undo();
    EXPECT_EQ(state(), states[static_cast<std::size_t>(index - 1)]);
  }
  for (const int index : {1, 2, 3}) {
    if (index != 3) failsOnAFullDisk(false);
    doc->redo();
    EXPECT_EQ(state(), states[static_cast<std::size_t>(index)]);
  }
  expectNoErrors();
  EXPECT_EQ(history().index(), 3);
}

// A pending editing mode ends before the undo: the next click on the picture is no target.
TEST_F(UndoTest, UndoCancelsAPendingMode) {
  add(u"DI8 Digital input module"_s)(*doc, ui);
  tool->press(Qt::LeftButton, xOf(1));
  tool->startMode(editing::EditMode::Exchange);
  ASSERT_EQ(tool->editMode(), editing::EditMode::Exchange);
  doc->undo();
  EXPECT_EQ(tool->editMode(), editing::EditMode::None);
  EXPECT_EQ(station(), kStation);
  EXPECT_EQ(history().index(), 0);
}

// Commands drawn at random, then as many undos as steps give back the first station and file,
// and as many redos the last.
TEST_F(UndoTest, RandomSequenceUndoneAndRedone) {
  std::mt19937 random(20261220);
  const auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  const QStringList nodes{u"DI2"_s, u"DI8 Digital input module"_s, u"DO8"_s, u"AI4_U"_s,
                          u"PM"_s,  u"BN-MB Modbus TCP bus node"_s};
  const State first = state();
  for (int i = 0; i < 40; ++i) {
    const int modules = std::max(1, doc->sysInfo().count() - 1);
    switch (pick(0, 8)) {
      case 0:
      case 1:
        add(nodes[pick(0, static_cast<int>(nodes.size()) - 1)])(*doc, ui);
        break;
      case 2: {
        const int target = pick(1, modules);
        doc->exchange(pick(1, modules), target);
        break;
      }
      case 3: {
        const int target = pick(1, modules);
        doc->copy(pick(1, modules), target, Insert::After);
        break;
      }
      case 4:
        doc->removePosition(pick(1, modules));
        break;
      case 5:
        bulkAdd(pick(1, 16))(*doc, ui);
        break;
      case 6:
        openItem(pick(0, 9))(*doc, ui);
        break;
      case 7:
        saveInto(pick(1, 10))(*doc, ui);
        break;
      case 8:
        pick(0, 3) == 0 ? newSystem()(*doc, ui) : wizard(pick(1, 24))(*doc, ui);
        break;
    }
  }
  const State last = state();
  const int steps = history().count();
  ASSERT_GT(steps, 10);
  ASSERT_NE(last, first);
  ui.clear();
  // The slots keep what was saved into them, whatever the history does.
  const auto withSlotsOf = [](State s, const State& slots) {
    s.slots = slots.slots;
    return s;
  };
  for (int i = 0; i < steps; ++i) doc->undo();
  expectNoErrors();
  EXPECT_FALSE(history().canUndo());
  EXPECT_EQ(state(), withSlotsOf(first, last));
  for (int i = 0; i < steps; ++i) doc->redo();
  expectNoErrors();
  EXPECT_FALSE(history().canRedo());
  EXPECT_EQ(state(), last);
}

// A Save into a slot leaves the history as it was, whatever stood in it: the same steps, the
// same place, the same texts; and no undo or redo afterwards writes the slot.
TEST_F(UndoTest, SaveIsNoStepAndNoUndoWritesASlot) {
  const struct {
    const char* name;
    std::vector<Step> before;
    int undos;
  } cases[] = {
      {"no history", {}, 0},
      {"after an add", {add(u"DI8 Digital input module"_s)}, 0},
      {"after an undone add",
       {add(u"DI8 Digital input module"_s), edit([](StationDocument& d) { d.removePosition(1); })},
       1},
      {"after an Open", {openItem(3)}, 0},
      {"after New", {newSystem()}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startOnStation(kStation);
    for (const Step& run : c.before) run(*doc, ui);
    for (int i = 0; i < c.undos; ++i) doc->undo();
    const int count = history().count();
    const int index = history().index();
    const QString undoText = history().undoText();
    const QString redoText = history().redoText();
    const State before = state();
    saveInto(3, u"Hall C"_s)(*doc, ui);
    expectNoErrors();
    const State saved = state();
    ASSERT_NE(saved.slots, before.slots);
    EXPECT_EQ(saved.station, before.station);
    EXPECT_EQ(history().count(), count);
    EXPECT_EQ(history().index(), index);
    EXPECT_EQ(history().undoText(), undoText);
    EXPECT_EQ(history().redoText(), redoText);
    // The whole history walked back and forth: the slots stay as saved.
    while (history().canUndo()) doc->undo();
    EXPECT_EQ(state().slots, saved.slots);
    while (history().canRedo()) doc->redo();
    EXPECT_EQ(state().slots, saved.slots);
    expectNoErrors();
  }
}

// The stack alone drives the document, as a QUndoView does: its undo() and redo(), and a jump
// over several steps with setIndex(); a step that cannot store on the way stops the jump where
// the document stands, and its failure is shown.
TEST_F(UndoTest, TheStackItselfMovesTheDocument) {
  std::vector<State> states{state()};
  for (const Step& run : {add(u"DI8 Digital input module"_s),
                          edit([](StationDocument& d) { d.exchange(1, 2); }), openItem(3)}) {
    run(*doc, ui);
    states.push_back(state());
  }
  expectNoErrors();
  QUndoStack& stack = doc->undoStack();
  ASSERT_EQ(stack.index(), 3);
  stack.undo();
  EXPECT_EQ(state(), states[2]);
  stack.redo();
  EXPECT_EQ(state(), states[3]);
  stack.setIndex(0);
  EXPECT_EQ(state(), states[0]);
  stack.setIndex(2);
  EXPECT_EQ(state(), states[2]);
  expectNoErrors();
  {
    FullDisk full;
    ASSERT_TRUE(full.set());
    stack.setIndex(0);
  }
  EXPECT_EQ(ui.errors().size(), 1);
  EXPECT_EQ(stack.index(), 2);
  EXPECT_EQ(state(), states[2]);
  ui.clear();
  stack.setIndex(3);
  EXPECT_EQ(state(), states[3]);
  expectNoErrors();
}
