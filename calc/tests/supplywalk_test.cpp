// The supply walk along the rail under its two rule sets: where the panel's and the
// placement's walks agree and where they differ.
#include "calc/supplywalk.h"

#include "base/commanderror.h"
#include "calc/tests/calc_fixture.h"

using namespace calctest;

using SupplyWalkTest = CalcTest;

namespace {

// The parse result is dereferenced unchecked, so each figure in the tables below must be text that
// Amount::parse accepts, with a point as its decimal sign.
Amount amps(const char* dotted) {
  return *Amount::parse(QString::fromLatin1(dotted));
}

// What is expected once one entry has been passed. The figures are kept as text and parsed to
// Amount, so that they are compared as decimals, without the rounding of a double.
struct Left {
  const char* system;
  const char* io;
  SupplyRole role;
};

}  // namespace

// Both expected lists run parallel to entries and are indexed without a bounds check, so each
// needs one line per entry. In the power module case the panel has 3 + 2 - 0.05 = 4.95 A of system
// supply behind the PM2, where the placement, which leaves out the 0.05 A draw, has 5 A.
TEST_F(SupplyWalkTest, ThePanelAndThePlacementWalkTheirOwnRules) {
  const struct {
    const char* name;
    std::vector<const char*> entries;
    std::vector<Left> panel;
    std::vector<Left> placement;
  } cases[] = {
      {"a bus node offers its own supply to the panel, 3 A and 10 A to the placement",
       {"BN-MB", "DI4"},
       {{"2", "4", SupplyRole::BusNode}, {"1.9875", "3.99", SupplyRole::Input}},
       {{"3", "10", SupplyRole::BusNode}, {"2.9875", "9.99", SupplyRole::Input}}},
      {"a power module draws on the panel's supply only",
       {"BN-PN", "PM2", "PM", "DO8"},
       {{"3", "10", SupplyRole::BusNode},
        {"4.95", "13.98", SupplyRole::PowerModule2},
        {"4.94", "23.98", SupplyRole::PowerModule},
        {"4.92", "23.48", SupplyRole::Output}},
       {{"3", "10", SupplyRole::BusNode},
        {"5", "14", SupplyRole::PowerModule2},
        {"5", "24", SupplyRole::PowerModule},
        {"4.98", "23.5", SupplyRole::Output}}},
      {"a later bus node: the panel keeps what was drawn, the placement starts afresh",
       {"BN-PN", "HOG", "BN-PN", "DI8"},
       {{"3", "10", SupplyRole::BusNode},
        {"2.3", "10", SupplyRole::Output},
        {"2.3", "10", SupplyRole::BusNode},
        {"2.2925", "10", SupplyRole::Input}},
       {{"3", "10", SupplyRole::BusNode},
        {"2.3", "10", SupplyRole::Output},
        {"3", "10", SupplyRole::BusNode},
        {"2.9925", "10", SupplyRole::Input}}},
      {"a row of another width draws on the placement's supply only; an unknown one on neither",
       {"BN-PN", "WIDE", "XYZ", ""},
       {{"3", "10", SupplyRole::BusNode},
        {"3", "10", SupplyRole::None},
        {"3", "10", SupplyRole::None},
        {"3", "10", SupplyRole::None}},
       {{"3", "10", SupplyRole::BusNode},
        {"2", "9", SupplyRole::Input},
        {"2", "9", SupplyRole::None},
        {"2", "9", SupplyRole::None}}},
      {"a bus node outside the number range is one to the panel only",
       {"BN-XX", "DI8"},
       {{"1", "1", SupplyRole::BusNode}, {"0.9925", "1", SupplyRole::Input}},
       {{"0", "0", SupplyRole::Module}, {"-0.0075", "0", SupplyRole::Input}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const SupplyRules rules : {SupplyRules::Panel, SupplyRules::Placement}) {
      const std::vector<Left>& expected = rules == SupplyRules::Panel ? c.panel : c.placement;
      // A walk adds up what it passes, so each rule set starts on a new one; a reused walk would
      // carry over the supplies and draws of the run before.
      SupplyWalk walk(store.catalogue(), rules);
      for (std::size_t i = 0; i < c.entries.size(); ++i) {
        SCOPED_TRACE(i);
        walk.pass(QString::fromLatin1(c.entries[i]));
        // Read after every pass and not just at the end, so that an error at one entry can't be
        // hidden by a later one that cancels it.
        EXPECT_EQ(walk.position().systemLeft(), amps(expected[i].system));
        EXPECT_EQ(walk.position().ioLeft(), amps(expected[i].io));
        EXPECT_EQ(walk.position().role, expected[i].role);
      }
    }
  }
}

// A power module the placement puts in adds its supply without a row; what fails to read stops
// the walk with the figures up to the field that failed.
TEST_F(SupplyWalkTest, InsertedPowerModulesAndAFailedRead) {
  SupplyWalk walk(store.catalogue(), SupplyRules::Placement);
  walk.pass(QStringLiteral("BN-PN"));
  // Two amperes on the system supply and four on the I/O supply come on top of the bus node's 3 A
  // and 10 A.
  walk.insert(SupplyRole::PowerModule2);
  EXPECT_EQ(walk.position().systemLeft(), amps("5"));
  EXPECT_EQ(walk.position().ioLeft(), amps("14"));
  EXPECT_TRUE(walk.position().feedsSystem && walk.position().feedsIo);
  // An inserted module has no catalogue row behind it, so whoever reads the row of a position must
  // allow for null.
  EXPECT_EQ(walk.position().row, nullptr);
  walk.insert(SupplyRole::PowerModule);
  EXPECT_EQ(walk.position().ioLeft(), amps("24"));
  // The feed flags describe the current step alone: the PM2 before it fed the system supply, this
  // PM adds 10 A to the I/O supply and nothing else.
  EXPECT_FALSE(walk.position().feedsSystem);
  // Inserted modules count as steps too: one pass and two inserts.
  EXPECT_EQ(walk.walked(), 3);

  SupplyWalk panel(store.catalogue());
  panel.pass(QStringLiteral("BN-PN"));
  panel.pass(QStringLiteral("DI4"));
  EXPECT_THROW(panel.pass(QStringLiteral("BAD")), CommandError);
  // Both figures are still what DI4 left, 4 bits and 0.0125 A: a pass that throws does not clear
  // the totals reached before it.
  EXPECT_EQ(panel.position().inputsUsed, 4);
  EXPECT_EQ(panel.position().systemUsed, amps("0.0125"));
}
