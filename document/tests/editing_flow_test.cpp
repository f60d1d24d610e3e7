// The editing on the station picture, on the document: the clicks that open the menus, every
// mode started, refused and completed, the range question answered Yes and No, the click on a
// zoomed picture, and the two Cancel items; then the operations by positions that the clicks
// end in. The station is "BN-PN", "DI8", "DO8", "AI4_U" of a catalogue whose modules draw no
// current: the bus node spans x 0 to 374, DI8 376 to 476, DO8 477 to 578, AI4_U 579 to 680, and
// the free place right of it 681 to 782.
#include <limits>

#include "document/tests/document_fixture.h"
#include "editing/editops.h"

using namespace Qt::StringLiterals;
using editing::EditMode;

namespace {

const QStringList kStation{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"AI4_U"_s};

const EditMode kModes[] = {EditMode::RemoveRange,      EditMode::Exchange,
                           EditMode::CutInsertBefore,  EditMode::CutInsertAfter,
                           EditMode::CopyInsertBefore, EditMode::CopyInsertAfter};

}  // namespace

class EditingFlowTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    startOn(kStation);
  }
  // The station of the start again, by undoing every step since.
  void restore() {
    while (doc->undoStack().canUndo()) doc->undo();
    ASSERT_EQ(station(), kStation);
    clear();
  }
  // A left click at x, then the mode command of the editing menu.
  void startMode(EditMode mode, int x) {
    tool->press(Qt::LeftButton, x);
    tool->startMode(mode);
  }
};

TEST_F(EditingFlowTest, ALeftClickMarksTheModuleAndOpensTheEditMenu) {
  const QImage drawn = doc->view().picture;
  tool->press(Qt::LeftButton, 450);
  EXPECT_EQ(log,
            (QStringList{u"picture"_s, u"text:"_s + editing::leftButtonText(), u"popup:edit"_s}));
  EXPECT_EQ(tool->clickX(), 450);
  EXPECT_NE(doc->view().picture, drawn);  // the scissors
  EXPECT_EQ(tool->editMode(), EditMode::None);

  // Cancel of the editing menu: the label goes, the redraw takes the marker away.
  clear();
  tool->cancelEditMenu();
  EXPECT_EQ(log, (QStringList{u"hidden"_s, u"picture"_s, u"panel"_s}));
  EXPECT_EQ(doc->view().picture, drawn);
  EXPECT_EQ(station(), kStation);

  // On the bus node the label shows but no marker is drawn on it.
  clear();
  tool->press(Qt::LeftButton, 200);
  EXPECT_EQ(doc->view().picture, drawn);
  EXPECT_TRUE(ui.entries().empty());
}

TEST_F(EditingFlowTest, ARightClickOpensTheItemMenu) {
  tool->press(Qt::RightButton, 600);
  EXPECT_EQ(log, (QStringList{u"hidden"_s, u"popup:item"_s}));
  EXPECT_EQ(tool->infoClickX(), 600);
  EXPECT_EQ(tool->clickX(), 0);  // the left click's x is not touched
  clear();
  tool->press(Qt::MiddleButton, 600);
  EXPECT_TRUE(log.isEmpty());
  // Cancel of the item menu hides the label and nothing else.
  tool->cancelItemMenu();
  EXPECT_EQ(log, QStringList{u"hidden"_s});
}

// Every mode command: started on a module, refused on the bus node with its message (the label
// keeps "Left mouse button pressed."), ignored right of the hit test.
TEST_F(EditingFlowTest, EveryModeStartsIsRefusedOrIgnored) {
  for (const EditMode mode : kModes) {
    const bool range = mode == EditMode::RemoveRange;
    SCOPED_TRACE(editing::modeText(mode).toStdString());

    clear();
    startMode(mode, 500);
    EXPECT_EQ(tool->editMode(), mode);
    EXPECT_EQ(tool->sourcePos(), 2);
    EXPECT_EQ(log.last(), u"text:"_s + editing::modeText(mode));
    EXPECT_TRUE(ui.entries().empty());
    tool->press(Qt::LeftButton, 100);  // left of every limit: the mode stays
    EXPECT_EQ(tool->editMode(), mode);
    ui.answer({false});
    tool->press(Qt::LeftButton, 500);  // completes (a range answered No)
    EXPECT_EQ(tool->editMode(), EditMode::None);
    restore();

    // The bus node: its message, no mode. For a range, x 344 to 375 is module 1 already.
    for (const int x : {0, 343, range ? 343 : 375}) {
      clear();
      startMode(mode, x);
      EXPECT_EQ(ui.messages(),
                QStringList{range ? editing::couplerMessage() : editing::busNodeMessage()});
      EXPECT_EQ(tool->editMode(), EditMode::None);
      EXPECT_EQ(log.last(), u"popup:edit"_s);  // the label keeps the left click's text
    }
    if (range) {
      clear();
      startMode(mode, 344);
      EXPECT_EQ(tool->editMode(), EditMode::RemoveRange);
      EXPECT_EQ(tool->sourcePos(), 1);
      tool->press(Qt::LeftButton, 400);
      EXPECT_EQ(tool->editMode(), EditMode::None);
    }

    clear();
    startMode(mode, 10001);
    EXPECT_EQ(tool->editMode(), EditMode::None);
    EXPECT_TRUE(ui.entries().empty());
    EXPECT_EQ(station(), kStation);
  }
}

// The edge cases of the editing: each mode completed from a left click at one module by a
// click at another.
TEST_F(EditingFlowTest, EveryModeCompletes) {
  const struct {
    const char* name;
    EditMode mode;
    int from, to;
    QStringList after;
    Qt::MouseButton completingButton = Qt::LeftButton;
  } cases[] = {
      {"cut AI4_U, insert before DI8",
       EditMode::CutInsertBefore,
       600,
       400,
       {u"BN-PN"_s, u"AI4_U"_s, u"DI8"_s, u"DO8"_s}},
      {"cut DI8, insert after AI4_U",
       EditMode::CutInsertAfter,
       400,
       600,
       {u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI8"_s}},
      {"cut DI8, insert before itself", EditMode::CutInsertBefore, 400, 450, kStation},
      {"cut DI8, insert after itself",
       EditMode::CutInsertAfter,
       400,
       450,
       {u"BN-PN"_s, u"DO8"_s, u"DI8"_s, u"AI4_U"_s}},
      {"copy DO8, insert before the free place", EditMode::CopyInsertBefore, 500, 700,
       kStation + QStringList{u"DO8"_s}},
      {"copy DO8, insert after AI4_U", EditMode::CopyInsertAfter, 500, 600,
       kStation + QStringList{u"DO8"_s}},
      {"exchange DI8 with AI4_U",
       EditMode::Exchange,
       400,
       600,
       {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}},
      {"a right click completes",
       EditMode::Exchange,
       400,
       600,
       {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s},
       Qt::RightButton},
      {"range AI4_U to DI8", EditMode::RemoveRange, 600, 400, {u"BN-PN"_s}},
      {"range DI8 to AI4_U", EditMode::RemoveRange, 400, 600, {u"BN-PN"_s}},
      {"range from the bus node's right edge", EditMode::RemoveRange, 350, 600, {u"BN-PN"_s}},
      {"range to past the last module", EditMode::RemoveRange, 500, 900, {u"BN-PN"_s, u"DI8"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restore();
    startMode(c.mode, c.from);
    clear();
    tool->press(c.completingButton, c.to);
    EXPECT_EQ(station(), c.after);
    EXPECT_EQ(tool->editMode(), EditMode::None);
    EXPECT_EQ(ui.confirmations(), c.mode == EditMode::RemoveRange
                                      ? QStringList{editing::rangeQuestion()}
                                      : QStringList());
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.errors().isEmpty());
    // The label goes first; the redraw stores and calculates what the sequence now holds.
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), u"hidden"_s);
    EXPECT_EQ(log.last(), u"panel"_s);
    EXPECT_EQ(storedStation(), c.after);
    EXPECT_EQ(doc->infoPanel().INFlist.value(u"Number_off_Modules"_s),
              QString::number(c.after.size()));
  }
}

// The range question: No changes nothing and ends the mode; Yes on one module says so and
// removes nothing. Both run the placement and the redraw.
TEST_F(EditingFlowTest, TheRangeQuestion) {
  const struct {
    const char* name;
    bool yes;
    int to;
    QStringList messages;
  } cases[] = {
      {"No", false, 600, {}},
      {"Yes on one module", true, 450, {editing::singleModuleRangeMessage()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startMode(EditMode::RemoveRange, 400);
    clear();
    ui.answer({c.yes});
    tool->press(Qt::LeftButton, c.to);
    EXPECT_EQ(ui.confirmations(), QStringList{editing::rangeQuestion()});
    EXPECT_EQ(ui.messages(), c.messages);
    EXPECT_EQ(station(), kStation);
    EXPECT_EQ(tool->editMode(), EditMode::None);
    EXPECT_EQ(log.first(), u"hidden"_s);
    EXPECT_EQ(log.last(), u"panel"_s);
  }
  EXPECT_EQ(editing::rangeQuestion(),
            u"You are about to remove a range. Do you really want to continue?"_s);
}

// A click on the zoomed picture only brings the zoom back; no menu opens and a pending mode
// stays pending for the next click.
TEST_F(EditingFlowTest, AZoomedClickOnlyZoomsBack) {
  for (const bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "a mode pending" : "no mode pending");
    if (pending) startMode(EditMode::Exchange, 400);
    doc->MsliderChange(50);
    clear();
    tool->press(Qt::LeftButton, 600);
    EXPECT_EQ(doc->zoomPercent(), 100);
    EXPECT_EQ(log, (QStringList{u"zoomReset"_s, u"picture"_s}));
    EXPECT_EQ(station(), kStation);
    EXPECT_EQ(tool->editMode(), pending ? EditMode::Exchange : EditMode::None);
    EXPECT_TRUE(ui.entries().empty());
  }
  tool->press(Qt::LeftButton, 600);
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s}));
}

// Neither Cancel ends a pending mode.
TEST_F(EditingFlowTest, CancelLeavesAPendingModePending) {
  startMode(EditMode::CopyInsertAfter, 500);
  tool->cancelItemMenu();
  tool->press(Qt::RightButton, 10001);  // outside: nothing, still pending
  tool->cancelEditMenu();
  EXPECT_EQ(tool->editMode(), EditMode::CopyInsertAfter);
  tool->press(Qt::LeftButton, 400);
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"DO8"_s, u"AI4_U"_s}));
}

TEST_F(EditingFlowTest, RemoveOneModule) {
  tool->press(Qt::LeftButton, 500);
  clear();
  tool->removeClickedModule();
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s}));
  EXPECT_EQ(log, (QStringList{u"hidden"_s, u"picture"_s, u"panel"_s}));
  EXPECT_EQ(storedStation(), station());

  // The bus node: the message, nothing else.
  tool->press(Qt::LeftButton, 375);
  clear();
  tool->removeClickedModule();
  EXPECT_EQ(ui.messages(), QStringList{editing::busNodeMessage()});
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(editing::busNodeMessage(),
            u"You can not delete a Bus Node !\nJust select a new Bus Node to replace this one."_s);

  // Right of the last module nothing stands to be removed, and the redraw runs all the same;
  // right of the hit test nothing runs.
  for (const int x : {750, 10001}) {
    tool->press(Qt::LeftButton, x);
    clear();
    tool->removeClickedModule();
    EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s}));
    EXPECT_TRUE(ui.entries().empty());
    EXPECT_EQ(log.contains(u"panel"_s), x == 750);
  }
}

// Removing one module runs no placement; a completed mode does.
class PlacementAfterEditingTest : public DocumentTest {};

TEST_F(PlacementAfterEditingTest, OnlyACompletedModePlacesPowerModules) {
  datafile::Contents c = testdata::catalogue();
  for (auto& r : c.catalogue)
    if (r.type == u"DO8"_s) r.verbIO = u"6"_s;
  c.working = {{u"BN-PN"_s, u"DO8"_s, u"PM"_s, u"DO8"_s, u"DI8"_s}};
  write(c);
  start();
  ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();

  // Remove the first DO8: the PM stays where it was.
  tool->press(Qt::LeftButton, 400);
  tool->removeClickedModule();
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"PM"_s, u"DO8"_s, u"DI8"_s}));

  // Exchange the PM with DI8: the placement takes the PM out, and the one DO8 needs none.
  tool->press(Qt::LeftButton, 400);
  tool->startMode(EditMode::Exchange);
  tool->press(Qt::LeftButton, 600);
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
  EXPECT_EQ(storedStation(), station());
}

// The editing operations by positions, as a front end without the picture calls them: each
// change is stored and is one step named after it; what is refused says why and leaves no step,
// and what finds no module only redraws.
TEST_F(EditingFlowTest, TheOperationsByPositions) {
  using Insert = StationDocument::Insert;
  const struct {
    const char* name;
    std::function<void(StationDocument&)> run;
    QStringList after;
    QStringList messages;
    QString step;  // none when empty
  } cases[] = {
      {"remove position 2",
       [](StationDocument& d) { d.removePosition(2); },
       {u"BN-PN"_s, u"DI8"_s, u"AI4_U"_s},
       {},
       u"remove position 2"_s},
      {"remove the bus node",
       [](StationDocument& d) { d.removePosition(0); },
       kStation,
       {editing::busNodeMessage()},
       {}},
      {"remove past the last module",
       [](StationDocument& d) { d.removePosition(9); },
       kStation,
       {},
       {}},
      {"remove a range",
       [](StationDocument& d) { d.removeRange(3, 1); },
       {u"BN-PN"_s},
       {},
       u"remove positions 1 to 3"_s},
      {"a range to far past the last module",
       [](StationDocument& d) { d.removeRange(2, std::numeric_limits<int>::max()); },
       {u"BN-PN"_s, u"DI8"_s},
       {},
       u"remove positions 2 to 2147483647"_s},
      {"a range not confirmed",
       [](StationDocument& d) { d.removeRange(1, 3, false); },
       kStation,
       {},
       {}},
      {"a range of one module",
       [](StationDocument& d) { d.removeRange(2, 2); },
       kStation,
       {editing::singleModuleRangeMessage()},
       {}},
      {"exchange",
       [](StationDocument& d) { d.exchange(1, 3); },
       {u"BN-PN"_s, u"AI4_U"_s, u"DO8"_s, u"DI8"_s},
       {},
       u"exchange of positions 1 and 3"_s},
      {"exchange with no module", [](StationDocument& d) { d.exchange(1, 7); }, kStation, {}, {}},
      {"move before",
       [](StationDocument& d) { d.move(3, 1, Insert::Before); },
       {u"BN-PN"_s, u"AI4_U"_s, u"DI8"_s, u"DO8"_s},
       {},
       u"move of position 3 before position 1"_s},
      {"move after the last module",
       [](StationDocument& d) { d.move(1, 9, Insert::After); },
       {u"BN-PN"_s, u"DO8"_s, u"AI4_U"_s, u"DI8"_s},
       {},
       u"move of position 1 after position 9"_s},
      {"copy before",
       [](StationDocument& d) { d.copy(2, 1, Insert::Before); },
       {u"BN-PN"_s, u"DO8"_s, u"DI8"_s, u"DO8"_s, u"AI4_U"_s},
       {},
       u"copy of position 2 before position 1"_s},
      {"copy of the bus node",
       [](StationDocument& d) { d.copy(0, 1, Insert::After); },
       kStation,
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restore();
    c.run(*doc);
    EXPECT_EQ(station(), c.after);
    EXPECT_EQ(storedStation(), c.after);
    EXPECT_EQ(ui.messages(), c.messages);
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    EXPECT_EQ(doc->undoStack().index(), c.step.isEmpty() ? 0 : 1);
    if (!c.step.isEmpty()) {
      EXPECT_EQ(doc->undoStack().undoText(), c.step);
    }
    // A refusal draws nothing; everything else ends with the redraw.
    EXPECT_EQ(log.contains(u"panel"_s), c.messages != QStringList{editing::busNodeMessage()});
  }

  // A copy into a full station is refused.
  setStation(stationOf(QStringList{u"BN-PN"_s} + modules(u"DI8"_s, 64)));
  doc->copy(1, 2, Insert::After);
  EXPECT_EQ(ui.messages(), QStringList{editing::stationFullMessage()});
  EXPECT_EQ(doc->sysInfo().count(), 65);
  EXPECT_EQ(doc->undoStack().count(), 0);
}
