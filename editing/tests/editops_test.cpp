/*
 * Checks the station edits without a window, comparing the whole sequence after each one. The
 * table of examples goes through runMode, which chains startMode, completesAt, PositionAtX and the
 * completing function as two clicks would. The tests for lost entries and for the size limit call
 * completeMode directly with positions, which also reaches positions such as 0. The others cover
 * the accepted click ranges, the removal of one module, the place of the marker and the texts.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "base/geometry.h"
#include "editing/editops.h"
#include "store/sysinfo.h"
#include "testsupport/stations.h"

using editing::EditMode;
using editing::EditResult;
using editing::ModeStart;

namespace {

// The station of the examples: positions 0 to 3; module 1 spans x 376 to 476, module 2 477 to
// 578, module 3 579 to 680, and the free slot right of AI4_U 681 to 782.
const QStringList kStation = {QStringLiteral("BN-PN"), QStringLiteral("DI8"), QStringLiteral("DO8"),
                              QStringLiteral("AI4_U")};

// Keeps the expected stations short in the tables below.
QStringList list(std::initializer_list<const char*> types) {
  QStringList l;
  for (const char* t : types) l << QString::fromLatin1(t);
  return l;
}

// A mode started by a left click at sourceX and completed by a click at targetX, as the window
// does it: the source from the mode command, the target from the completing click.
EditResult runMode(SysInfo& s, EditMode mode, int sourceX, int targetX) {
  const ModeStart start = editing::startMode(mode, sourceX);
  // Not fatal: a start that is refused is reported, and the run goes on with sourcePos 0, which
  // completeMode answers without a change.
  EXPECT_EQ(start.kind, ModeStart::Kind::Started);
  // A target outside the mode's range would leave the mode pending, so such a case does not belong
  // in the table.
  EXPECT_TRUE(editing::completesAt(mode, targetX));
  // The range has a function of its own; completeMode does nothing for RemoveRange.
  if (mode == EditMode::RemoveRange)
    return editing::removeRange(s, start.sourcePos, geometry::PositionAtX(targetX));
  return editing::completeMode(s, mode, start.sourcePos, geometry::PositionAtX(targetX));
}

// One example: two clicks in picture pixels and what they must leave behind.
struct ModeCase {
  // Names the case in the output when a check fails.
  const char* what;
  EditMode mode;
  int sourceX;
  int targetX;
  // The whole station afterwards, bus node included, so a change in the wrong place shows as well.
  QStringList expected;
  // True also where the sequence reads the same as before, as for a cut put back before itself.
  bool applied;
  QString message;
};

}  // namespace

// The clicks become positions first: 400 is 1, 500 is 2, 600 is 3, and 700 is 4, the free slot.
// "Cut DI8, insert after AI4_U" has s 1 and t 3, so the copy goes in at 4 before entry 1 is
// removed. "Cut DI8, insert after itself" has s and t 1: the module is removed, then inserted at 2
// of the shortened station, behind DO8.
TEST(EditOpsTest, CompletingModesOnTheExampleStation) {
  const QString single = editing::singleModuleRangeMessage();
  // The cases right of the last module show the difference between the commands: a cut or a copy
  // goes to the end, an exchange is not applied, and a range is cut off at the last entry. The
  // range from 700 to 900 covers positions 4 to 6 and removes nothing, yet is applied.
  const std::vector<ModeCase> cases = {
      {"cut AI4_U, insert before DI8",
       EditMode::CutInsertBefore,
       600,
       400,
       list({"BN-PN", "AI4_U", "DI8", "DO8"}),
       true,
       {}},
      {"cut DI8, insert after AI4_U",
       EditMode::CutInsertAfter,
       400,
       600,
       list({"BN-PN", "DO8", "AI4_U", "DI8"}),
       true,
       {}},
      {"cut DI8, insert before itself", EditMode::CutInsertBefore, 400, 476, kStation, true, {}},
      {"cut DI8, insert after itself",
       EditMode::CutInsertAfter,
       380,
       470,
       list({"BN-PN", "DO8", "DI8", "AI4_U"}),
       true,
       {}},
      {"cut DO8, insert before DI8",
       EditMode::CutInsertBefore,
       500,
       400,
       list({"BN-PN", "DO8", "DI8", "AI4_U"}),
       true,
       {}},
      {"cut DO8, insert after DI8", EditMode::CutInsertAfter, 500, 400, kStation, true, {}},
      {"copy DO8, insert before the free slot (left edge)",
       EditMode::CopyInsertBefore,
       500,
       681,
       list({"BN-PN", "DI8", "DO8", "AI4_U", "DO8"}),
       true,
       {}},
      {"copy DO8, insert before the free slot (right edge)",
       EditMode::CopyInsertBefore,
       500,
       782,
       list({"BN-PN", "DI8", "DO8", "AI4_U", "DO8"}),
       true,
       {}},
      {"copy DO8, insert after AI4_U",
       EditMode::CopyInsertAfter,
       500,
       600,
       list({"BN-PN", "DI8", "DO8", "AI4_U", "DO8"}),
       true,
       {}},
      {"copy DI8, insert after itself",
       EditMode::CopyInsertAfter,
       400,
       400,
       list({"BN-PN", "DI8", "DI8", "DO8", "AI4_U"}),
       true,
       {}},
      {"exchange DI8 with AI4_U",
       EditMode::Exchange,
       400,
       650,
       list({"BN-PN", "AI4_U", "DO8", "DI8"}),
       true,
       {}},
      {"exchange DI8 with itself", EditMode::Exchange, 400, 450, kStation, true, {}},
      {"range from AI4_U to DI8", EditMode::RemoveRange, 600, 400, list({"BN-PN"}), true, {}},
      {"range from DI8 to AI4_U", EditMode::RemoveRange, 400, 600, list({"BN-PN"}), true, {}},
      {"range started on the bus node's right edge",
       EditMode::RemoveRange,
       350,
       500,
       list({"BN-PN", "AI4_U"}),
       true,
       {}},
      {"range over one module", EditMode::RemoveRange, 500, 560, kStation, true, single},
      {"range from the bus node's edge to DI8", EditMode::RemoveRange, 344, 476, kStation, true,
       single},
      // Clicks right of the last module.
      {"range from DO8 past the last module",
       EditMode::RemoveRange,
       500,
       2000,
       list({"BN-PN", "DI8"}),
       true,
       {}},
      {"range wholly past the last module", EditMode::RemoveRange, 700, 900, kStation, true, {}},
      {"exchange DI8 with the free slot", EditMode::Exchange, 400, 700, kStation, false, {}},
      {"exchange the free slot with DI8", EditMode::Exchange, 700, 400, kStation, false, {}},
      {"cut the free slot", EditMode::CutInsertBefore, 700, 400, kStation, false, {}},
      {"copy the free slot", EditMode::CopyInsertAfter, 800, 400, kStation, false, {}},
      {"cut the last module, insert after itself",
       EditMode::CutInsertAfter,
       600,
       600,
       kStation,
       true,
       {}},
      {"cut DI8, insert before the free slot",
       EditMode::CutInsertBefore,
       400,
       700,
       list({"BN-PN", "DO8", "AI4_U", "DI8"}),
       true,
       {}},
      {"cut DI8, insert after a slot far right",
       EditMode::CutInsertAfter,
       400,
       2000,
       list({"BN-PN", "DO8", "AI4_U", "DI8"}),
       true,
       {}},
      {"cut AI4_U, insert after the free slot",
       EditMode::CutInsertAfter,
       600,
       700,
       kStation,
       true,
       {}},
      {"copy DI8, insert before a slot far right",
       EditMode::CopyInsertBefore,
       400,
       10000,
       list({"BN-PN", "DI8", "DO8", "AI4_U", "DI8"}),
       true,
       {}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so no case depends on the one before.
    SysInfo s = stationOf(kStation);
    const EditResult r = runMode(s, c.mode, c.sourceX, c.targetX);
    EXPECT_EQ(s, stationOf(c.expected));
    EXPECT_EQ(r.applied, c.applied);
    // Empty except for a range with both ends on one module. Click 344 already picks module 1, so
    // the range from there to 476 is such a case.
    EXPECT_EQ(r.message, c.message);
  }
}

// Every source and target, on and past the station: no entry is ever lost or made up by a
// cut or an exchange, a copy adds exactly its source, and the bus node stays where it is.
TEST(EditOpsTest, NoModeLosesAnEntryOrMovesTheBusNode) {
  // RemoveRange is left out because losing entries is its purpose.
  const EditMode modes[] = {EditMode::Exchange, EditMode::CutInsertBefore, EditMode::CutInsertAfter,
                            EditMode::CopyInsertBefore, EditMode::CopyInsertAfter};
  // The station has 4 entries, so 0 is the bus node, 1 to 3 are modules and 4 to 6 lie past the
  // end. That makes 49 pairs for each of the 5 modes.
  for (const EditMode mode : modes)
    for (int src = 0; src <= 6; ++src)
      for (int t = 0; t <= 6; ++t) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(mode) << " s " << src << " t " << t);
        SysInfo s = stationOf(kStation);
        EditResult r;
        // Fatal, since a station left by an interrupted edit has nothing useful to compare.
        ASSERT_NO_THROW(r = editing::completeMode(s, mode, src, t));
        QStringList before = kStation;
        QStringList after(s.entries().begin(), s.entries().end());
        // front() below needs at least one entry.
        ASSERT_FALSE(after.isEmpty());
        EXPECT_EQ(after.front(), QStringLiteral("BN-PN"));
        const bool copy = mode == EditMode::CopyInsertBefore || mode == EditMode::CopyInsertAfter;
        // Only a copy that was applied may add an entry, and it must be one more of the source's
        // type.
        if (copy && r.applied) before << kStation[src];
        // Sorting both lists compares what they hold without regard to order; the table of
        // examples checks the order.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        // The source must be a module that exists and the target at least 1. Only an exchange also
        // needs an entry at the target: with source 1 and target 6 a cut is applied and an
        // exchange is not.
        EXPECT_EQ(r.applied, src >= 1 && src < kStation.size() && t >= 1 &&
                                 (mode != EditMode::Exchange || t < kStation.size()));
      }
}

TEST(EditOpsTest, CopiesStopAtSixtyFiveEntries) {
  // One bus node, 62 times DI8 and one DO8: 64 entries, with the DO8 at position 63 so that its
  // copy can be told from the other modules.
  SysInfo s;
  s.append(QStringLiteral("BN-PN"));
  for (int i = 0; i < 62; ++i) s.append(QStringLiteral("DI8"));
  s.append(QStringLiteral("DO8"));
  ASSERT_EQ(s.count(), 64);

  // The 64th module still fits, in the middle of the station.
  EditResult r = editing::completeMode(s, EditMode::CopyInsertBefore, 63, 1);
  EXPECT_TRUE(r.applied);
  EXPECT_TRUE(r.message.isEmpty());
  ASSERT_EQ(s.count(), 65);
  // The copy stands at the target itself and has pushed the earlier modules one place right.
  EXPECT_EQ(s.get(1), QStringLiteral("DO8"));

  // Kept to show that a refused copy changes nothing at all.
  const SysInfo full = s;
  for (const EditMode mode : {EditMode::CopyInsertBefore, EditMode::CopyInsertAfter}) {
    // Both positions hold modules, so the count is the only reason left for a refusal.
    r = editing::completeMode(s, mode, 1, 64);
    EXPECT_FALSE(r.applied);
    EXPECT_EQ(r.message, editing::stationFullMessage());
    EXPECT_EQ(s, full);
  }
  // Moving and exchanging in a full station keep working.
  r = editing::completeMode(s, EditMode::CutInsertAfter, 1, 64);
  // The target 64 lies right of the source, so the module is inserted at 65 first and entry 1
  // removed after. The sequence holds 66 entries for a moment and the module ends at 64.
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(s.count(), 65);
  EXPECT_EQ(s.get(64), QStringLiteral("DO8"));

  // A sequence already longer, as the wizards can leave it, takes no copy either.
  for (int i = 0; i < 5; ++i) s.append(QStringLiteral("AI4_U"));
  r = editing::completeMode(s, EditMode::CopyInsertAfter, 1, 2);
  EXPECT_FALSE(r.applied);
  // The longer sequence is neither extended nor cut back to 65.
  EXPECT_EQ(s.count(), 70);
}

// Tries the pixels on both sides of each limit: 375 and 376 for a module, 343 and 344 for a range,
// 10000 and 10001 for the right end.
TEST(EditOpsTest, ModeCommandsAcceptTheirClicks) {
  struct Case {
    EditMode mode;
    int clickX;
    ModeStart::Kind kind;
    // Compared only for a mode that starts; the other rows carry 0.
    int source;
    QString message;
  };
  const auto started = ModeStart::Kind::Started;
  const auto refused = ModeStart::Kind::Refused;
  const auto ignored = ModeStart::Kind::Ignored;
  const QString bus = editing::busNodeMessage();
  const QString coupler = editing::couplerMessage();
  // startMode does not know the station, so a click far to the right starts a mode as well: 6904
  // gives (6904 - 375) / 102 = 64, position 65. Whether an entry stands there is decided by
  // completeMode. A range refuses with the coupler text, the other modes with the bus node text.
  const Case cases[] = {
      {EditMode::Exchange, 0, refused, 0, bus},
      {EditMode::CutInsertBefore, 375, refused, 0, bus},
      {EditMode::CutInsertAfter, 376, started, 1, {}},
      {EditMode::CopyInsertBefore, 477, started, 2, {}},
      {EditMode::CopyInsertAfter, 6904, started, 65, {}},
      {EditMode::Exchange, 10000, started, 95, {}},
      {EditMode::Exchange, 10001, ignored, 0, {}},
      {EditMode::RemoveRange, 343, refused, 0, coupler},
      {EditMode::RemoveRange, 344, started, 1, {}},
      {EditMode::RemoveRange, 350, started, 1, {}},
      {EditMode::RemoveRange, 10001, ignored, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clickX);
    const ModeStart r = editing::startMode(c.mode, c.clickX);
    EXPECT_EQ(r.kind, c.kind);
    if (c.kind == started) {
      EXPECT_EQ(r.sourcePos, c.source);
    }
    // Empty for a mode that starts and for an ignored click, so only a refusal has something to
    // show.
    EXPECT_EQ(r.message, c.message);
  }

  // A pending mode is completed only inside its range; outside it stays pending.
  EXPECT_FALSE(editing::completesAt(EditMode::Exchange, 375));
  EXPECT_TRUE(editing::completesAt(EditMode::Exchange, 376));
  EXPECT_FALSE(editing::completesAt(EditMode::CopyInsertAfter, 10001));
  EXPECT_FALSE(editing::completesAt(EditMode::RemoveRange, 343));
  EXPECT_TRUE(editing::completesAt(EditMode::RemoveRange, 344));
  // 500 lies within both click ranges, so the missing mode alone is the reason.
  EXPECT_FALSE(editing::completesAt(EditMode::None, 500));
}

// The same station goes through all the steps, so each step also relies on the ones before having
// left it unchanged.
TEST(EditOpsTest, RemovingOneModule) {
  SysInfo s = stationOf(kStation);
  // The last pixel of the bus node.
  EditResult r = editing::removeModule(s, 375);
  EXPECT_FALSE(r.applied);
  EXPECT_EQ(r.message, editing::busNodeMessage());
  EXPECT_EQ(s, stationOf(kStation));

  r = editing::removeModule(s, 10001);
  EXPECT_FALSE(r.applied);
  // A click past the limit is ignored, which differs from the refusal above by having no text.
  EXPECT_TRUE(r.message.isEmpty());

  r = editing::removeModule(s, 700);  // right of the last module: nothing to remove
  // 700 is position 4, which has no entry. The command still counts as applied, because it ran and
  // merely found nothing to remove.
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(s, stationOf(kStation));

  // Position 2, the DO8; the AI4_U behind it moves up.
  r = editing::removeModule(s, 500);
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(s, stationOf(list({"BN-PN", "DI8", "AI4_U"})));
}

TEST(EditOpsTest, MarkerSitsFortyPixelsIntoTheClickedModule) {
  // The integer division drops the rest: 376 and 476 both give 0 modules and 415, while 477 gives
  // 102 / 102 = 1 and 517.
  EXPECT_EQ(editing::knipPosition(376), QPoint(415, 120));
  EXPECT_EQ(editing::knipPosition(476), QPoint(415, 120));
  EXPECT_EQ(editing::knipPosition(477), QPoint(517, 120));
  // The free slot gets a marker too: 325 / 102 is 3, and 3 * 102 + 415 is 721.
  EXPECT_EQ(editing::knipPosition(700), QPoint(721, 120));
  // Module k's left edge is 375 + 102 (k - 1).
  for (int x : {376, 500, 681, 6904}) {
    // Ties the marker to PositionAtX, which has to agree with it on where a module begins. For
    // 681, k is 4 and the marker stands at 375 + 306 + 40 = 721.
    const int k = geometry::PositionAtX(x);
    EXPECT_EQ(editing::knipPosition(x).x(), 375 + 102 * (k - 1) + 40);
  }
  // Odd sizes round down.
  EXPECT_EQ(editing::popupPoint(1025, 769), QPoint(512, 384));
}

TEST(EditOpsTest, LabelAndMessageTexts) {
  // The two leading blanks are part of the label text.
  EXPECT_EQ(editing::leftButtonText(), QStringLiteral("  Left mouse button pressed."));
  EXPECT_EQ(editing::modeText(EditMode::CopyInsertAfter),
            QStringLiteral("  Copyy and insert after activated..."));
  EXPECT_EQ(editing::modeText(EditMode::RemoveRange),
            QStringLiteral("  Remove a range activated..."));
  EXPECT_TRUE(editing::modeText(EditMode::None).isEmpty());
  // Splitting at the line feed checks both lines and that there is just one break between them.
  EXPECT_EQ(
      editing::busNodeMessage().split(QLatin1Char('\n')),
      list({"You can not delete a Bus Node !", "Just select a new Bus Node to replace this one."}));
  EXPECT_EQ(editing::couplerMessage().split(QLatin1Char('\n')),
            list({"You can not delete a coupler!",
                  "Just select a new field bus coupler to replace this one."}));
}
