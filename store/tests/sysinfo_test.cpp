/*
 * Exercises the station sequence in memory, with the bus node at position 0 and the modules after
 * it. With n entries, get and exchange take 0 to n-1 and insert also takes n; beyond that they
 * throw, while remove does nothing.
 */
#include <gtest/gtest.h>

#include "base/commanderror.h"
#include "store/sysinfo.h"
#include "testsupport/stations.h"

TEST(SysInfoTest, OperationsWithinBounds) {
  SysInfo s;
  // On an empty station this adds entry 0; on a filled one, as below, it replaces that entry and
  // keeps the modules.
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
  EXPECT_THROW(s.insert(3, QStringLiteral("X")), CommandError);
  EXPECT_THROW(s.insert(-1, QStringLiteral("X")), CommandError);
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
