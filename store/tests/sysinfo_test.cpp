/*
 * Checks the in-memory station sequence: a bus node at position 0 followed by modules, each entry
 * carrying a type and its channel notes. The tests run edits in sequence on one object, so each
 * expectation depends on the steps before it. Reads and edits outside the range throw CommandError
 * and leave the sequence unchanged, except remove, which ignores such a position.
 */
#include <gtest/gtest.h>

#include "base/commanderror.h"
#include "store/sysinfo.h"
#include "testsupport/stations.h"

TEST(SysInfoTest, OperationsWithinBounds) {
  SysInfo s;
  // On an empty station this creates entry 0; on a filled one, as below, it replaces entry 0 and
  // leaves the modules.
  s.setBusNode(QStringLiteral("BN-MB"));
  EXPECT_EQ(s, stationOf({"BN-MB"}));
  s = stationOf({"BN-PN", "DI8"});
  s.setBusNode(QStringLiteral("BN-MB"));
  EXPECT_EQ(s, stationOf({"BN-MB", "DI8"}));
  s.insert(2, QStringLiteral("DO8"));  // insert at n appends
  s.insert(1, QStringLiteral("AI4_U"));
  EXPECT_EQ(s, stationOf({"BN-MB", "AI4_U", "DI8", "DO8"}));
  s.exchange(1, 3);
  EXPECT_EQ(s, stationOf({"BN-MB", "DO8", "DI8", "AI4_U"}));
  s.remove(4);  // delete at n does nothing
  s.remove(-1);
  s.remove(1);
  EXPECT_EQ(s, stationOf({"BN-MB", "DI8", "AI4_U"}));
}

TEST(SysInfoTest, OutOfRangeIsAnErrorThatLeavesTheSequence) {
  SysInfo s = stationOf({"BN-PN", "DI8"});
  EXPECT_THROW(s.get(2), CommandError);
  EXPECT_THROW(s.get(-1), CommandError);
  // With two entries, 2 would still append, so 3 is the first position refused.
  EXPECT_THROW(s.insert(3, QStringLiteral("X")), CommandError);
  EXPECT_THROW(s.insert(-1, QStringLiteral("X")), CommandError);
  // One bad position is enough: 0 exists, 2 does not.
  EXPECT_THROW(s.exchange(0, 2), CommandError);
  EXPECT_EQ(s, stationOf({"BN-PN", "DI8"}));
  try {
    s.get(5);
  } catch (const CommandError& e) {
    EXPECT_EQ(
        e.text(),
        QStringLiteral("Station position 5 does not exist: the station holds positions 0 to 1."));
  }
}

// Each entry is a module: its notes go wherever its type goes, and only there.
TEST(SysInfoModules, NotesTravelWithTheirModule) {
  const ChannelNotes a{{1, {QStringLiteral("A1"), {}}}};
  const ChannelNotes b{{2, {{}, QStringLiteral("b two")}}};
  SysInfo s;
  s.append(QStringLiteral("BN-PN"));
  s.append(Module{QStringLiteral("DI8"), a});
  s.append(QStringLiteral("DO8"));
  s.insert(2, Module{QStringLiteral("AI4_U"), b});
  EXPECT_EQ(s.module(1), (Module{QStringLiteral("DI8"), a}));
  EXPECT_EQ(s.notes(2), b);
  EXPECT_TRUE(s.notes(3).empty());
  EXPECT_TRUE(s.hasNotes());
  // The order is now BN-PN, DO8, AI4_U with b, DI8 with a.
  s.exchange(1, 3);
  EXPECT_EQ(s.notes(3), a);
  EXPECT_TRUE(s.notes(1).empty());
  EXPECT_THROW(s.setNotes(4, a), CommandError);
  EXPECT_THROW(s.notes(-1), CommandError);
  s.setNotes(0, b);
  s.setBusNode(QStringLiteral("BN-PN"));  // the same bus node: its notes stay
  EXPECT_EQ(s.notes(0), b);
  s.setBusNode(QStringLiteral("BN-MB"));  // another one: a new module
  EXPECT_TRUE(s.notes(0).empty());
  // Equal types with other notes are another station.
  SysInfo t = s;
  t.setNotes(2, {});
  EXPECT_NE(t, s);
  // entries() compares equal here because it leaves the notes out.
  EXPECT_EQ(t.entries(), s.entries());
  // Removing from the back keeps position 2 valid; the other way round, DI8 would move to 2 and
  // remove(3) would do nothing.
  s.remove(3);
  s.remove(2);
  EXPECT_FALSE(s.hasNotes());
  EXPECT_EQ(s.toString(), QStringLiteral("BN-MB, DO8"));
}
