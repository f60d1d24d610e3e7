#include "calc/berekenvoeding.h"
#include "base/commanderror.h"
#include "calc/tests/calc_fixture.h"

using namespace calctest;

using BerekenVoedingTest = CalcTest;

// The currents are those of smallCatalogue(): HOG draws 0.7 A from the system supply, IO10 and
// IO25 draw 10 A and 25 A from the I/O supply, BOTH 3 A and 14 A, WIDE 1 A and 1 A, DI4
// 0.0125 A and 0.01 A, DI8 0.0075 A; the bus node budgets are 3 A and 10 A.
TEST_F(BerekenVoedingTest, PowerModulesGoWhereABudgetRunsOut) {
  struct Case {
    const char* name;
    SysInfo before;
    SysInfo after;
  };
  const Case cases[] = {
      {"four modules of 0.7 A leave 0.2 A", stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG"}),
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG"})},
      {"a fifth brings the system budget to -0.5: PM2 in front of it",
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "HOG"}),
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "PM2", "HOG"})},
      {"after the PM2 the budget is 1.5: 0.8, 0.1, then -0.6 at the eighth",
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "HOG", "HOG", "HOG", "HOG"}),
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "PM2", "HOG", "HOG", "HOG", "PM2", "HOG"})},
      {"a budget of exactly 0 is used up", stationOf({"BN-PN", "IO10"}),
       stationOf({"BN-PN", "PM", "IO10"})},
      {"both budgets used up: PM2, then PM", stationOf({"BN-PN", "DI8", "BOTH", "DI8"}),
       stationOf({"BN-PN", "DI8", "PM2", "PM", "BOTH", "DI8"})},
      {"power modules placed by the user are taken out",
       stationOf({"BN-PN", "PM", "DI4", "PM2", "PM2", "DI8", "PM"}),
       stationOf({"BN-PN", "DI4", "DI8"})},
      {"only the exact texts PM and PM2 are taken out", stationOf({"BN-PN", "pm", "Pm2", "DI4"}),
       stationOf({"BN-PN", "pm", "Pm2", "DI4"})},
      {"an empty entry ends the walk",
       stationOf({"BN-PN", "PM", "HOG", "HOG", "HOG", "HOG", "", "PM2", "HOG", "IO10"}),
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "", "HOG", "IO10"})},
      {"entries missing from the catalogue draw nothing",
       stationOf({"BN-PN", "HOG", "HOG", "XYZ", "HOG", "HOG", "XYZ"}),
       stationOf({"BN-PN", "HOG", "HOG", "XYZ", "HOG", "HOG", "XYZ"})},
      {"a missing entry is passed over", stationOf({"BN-PN", "XYZ", "IO10"}),
       stationOf({"BN-PN", "XYZ", "PM", "IO10"})},
      {"the budgets of a bus node are 3 A and 10 A whatever its row says",
       stationOf({"BN-MB", "HOG", "HOG", "HOG", "HOG", "IO10"}),
       stationOf({"BN-MB", "HOG", "HOG", "HOG", "HOG", "PM", "IO10"})},
      {"the module width plays no part", stationOf({"BN-PN", "WIDE", "WIDE", "WIDE"}),
       stationOf({"BN-PN", "WIDE", "WIDE", "PM2", "WIDE"})},
      {"nothing behind the last module, even with the budget still used up",
       stationOf({"BN-PN", "IO25"}), stationOf({"BN-PN", "PM", "IO25"})},
      {"a module that draws nothing gets its own power module after an overdraw",
       stationOf({"BN-PN", "IO25", "PD", "PD"}),
       stationOf({"BN-PN", "PM", "IO25", "PM", "PD", "PD"})},
      {"no bus node at the head: the first module gets a PM2", stationOf({"XYZ", "DI4", "DI8"}),
       stationOf({"XYZ", "PM2", "DI4", "DI8"})},
      {"a module at the head", stationOf({"DI4", "DI8"}), stationOf({"PM2", "DI4", "DI8"})},
      {"a width-375 row outside the bus-node numbers is a module here", stationOf({"BN-XX", "DI8"}),
       stationOf({"PM2", "BN-XX", "DI8"})},
      {"an empty head ends the walk at once", stationOf({"", "PM", "DI4"}), stationOf({"", "DI4"})},
      {"a later bus node sets the budgets again",
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "BN-PN", "HOG"}),
       stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "BN-PN", "HOG"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SysInfo s = c.before;
    BerekenVoeding(store.catalogue(), s);
    EXPECT_EQ(s, c.after);
    BerekenVoeding(store.catalogue(), s);
    EXPECT_EQ(s, c.after) << "second run";
  }
}

TEST_F(BerekenVoedingTest, AnEmptySequenceStaysEmpty) {
  SysInfo s;
  store.Close();  // not even a lookup is made
  BerekenVoeding(store.catalogue(), s);
  EXPECT_EQ(s.count(), 0);
}

TEST_F(BerekenVoedingTest, ThePlacementAppliesNoLimitToTheLength) {
  QStringList types{QStringLiteral("BN-PN")};
  for (int i = 0; i < 64; ++i) types << QStringLiteral("HOG");
  SysInfo s = stationOf(types);
  BerekenVoeding(store.catalogue(), s);
  // 64 x 0.7 A = 44.8 A against 3 A: a PM2 each time the budget runs out, 21 in all
  // (3 + 2 x 21 = 45 > 44.8, and 3 + 2 x 20 = 43 is not enough).
  EXPECT_EQ(s.count(), 65 + 21);
  int pm2 = 0;
  for (const QString& e : s.entries()) pm2 += e == QStringLiteral("PM2");
  EXPECT_EQ(pm2, 21);
  EXPECT_EQ(s.get(5), QStringLiteral("PM2"));  // in front of the fifth module
  EXPECT_EQ(s.entries().back(), QStringLiteral("HOG"));
}

TEST_F(BerekenVoedingTest, ANonNumericSupplierNumberStopsThePlacementAtThatModule) {
  SysInfo s = stationOf(
      {"BN-PN", "PM", "HOG", "HOG", "HOG", "HOG", "HOG", "BAD", "PM2", "IO10", "HOG", "PM"});
  try {
    BerekenVoeding(store.catalogue(), s);
    FAIL() << "no error";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("'63A47' is not a valid supplier number."));
  }
  // All power modules are out, the PM2 in front of the fifth HOG is in, and from BAD on the
  // sequence is as the removal left it: IO10 gets no PM.
  EXPECT_EQ(s,
            stationOf({"BN-PN", "HOG", "HOG", "HOG", "HOG", "PM2", "HOG", "BAD", "IO10", "HOG"}));
}

TEST_F(BerekenVoedingTest, TheBusNodeNeedsAWholeSupplierNumberToo) {
  SysInfo s = stationOf({"BN-NOLEV", "PM", "DI4"});
  EXPECT_THROW(BerekenVoeding(store.catalogue(), s), CommandError);
  EXPECT_EQ(s, stationOf({"BN-NOLEV", "DI4"}));
}
