// AddChannels: the module choice of every count and the order of the counts.
#include <gtest/gtest.h>

#include <QStringList>

#include "testsupport/stations.h"
#include "wizards/addchannels.h"
#include "wizards/network.h"

using namespace Qt::StringLiterals;
using wizards::AddChannels;
using wizards::ChannelCounts;

namespace {

// Returned by value, so a case can stream the remainder module onto it: times("DI8", 2) << "DI2"
// gives DI8, DI8, DI2.
QStringList times(const char* type, int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << QString::fromLatin1(type);
  return out;
}

// Starts from an empty station without a bus node, so the list holds just what AddChannels
// appended, in its order.
QStringList added(const ChannelCounts& counts) {
  SysInfo s;
  AddChannels(s, counts);
  return QStringList(s.entries().begin(), s.entries().end());
}

// The other counts stay 0 and add nothing, so a case shows the choice for one count alone.
ChannelCounts with(int ChannelCounts::*field, int n) {
  ChannelCounts c;
  c.*field = n;
  return c;
}

// The module list is compared whole, so the order of the modules and their number both matter.
struct Case {
  const char* what;
  ChannelCounts counts;
  QStringList modules;
};

}  // namespace

TEST(AddChannels, ModuleChoiceOfEachCount) {
  using C = ChannelCounts;
  // The cases sit around the steps of the remainder. 13 inputs are one DI8 with 5 left, too many
  // for a DI4, so a second DI8 follows; 20 leave 4, which a DI4 holds. For analogue inputs 10
  // leave 2 and take an AI2_U, while 11 leave 3 and take a third AI4_U. Five 2 A outputs give (5 +
  // 1) / 2 = 3 modules.
  const std::vector<Case> cases = {
      {"nothing", C{}, {}},
      {"DI 1", with(&C::DI_U, 1), {u"DI2"_s}},
      {"DI 2", with(&C::DI_U, 2), {u"DI2"_s}},
      {"DI 3", with(&C::DI_U, 3), {u"DI4"_s}},
      {"DI 4", with(&C::DI_U, 4), {u"DI4"_s}},
      {"DI 5", with(&C::DI_U, 5), {u"DI8"_s}},
      {"DI 8", with(&C::DI_U, 8), {u"DI8"_s}},
      {"DI 13", with(&C::DI_U, 13), times("DI8", 2)},
      {"DI 17", with(&C::DI_U, 17), times("DI8", 2) << u"DI2"_s},
      {"DI 20", with(&C::DI_U, 20), times("DI8", 2) << u"DI4"_s},
      {"DI 21", with(&C::DI_U, 21), times("DI8", 3)},
      {"DI 350: 43 full and one for the last 6", with(&C::DI_U, 350), times("DI8", 44)},
      {"DO 11", with(&C::DO_U, 11), {u"DO8"_s, u"DO4"_s}},
      {"DO 10", with(&C::DO_U, 10), {u"DO8"_s, u"DO2"_s}},
      {"DO 2A 5", with(&C::DO_2A, 5), times("DO2_2A", 3)},
      {"DO 2A 1", with(&C::DO_2A, 1), times("DO2_2A", 1)},
      {"relay 4", with(&C::DO_REL, 4), times("DO2_REL230", 2)},
      {"AI U 7", with(&C::AI_U, 7), times("AI4_U", 2)},
      {"AI U 9", with(&C::AI_U, 9), times("AI4_U", 2) << u"AI2_U"_s},
      {"AI U 10", with(&C::AI_U, 10), times("AI4_U", 2) << u"AI2_U"_s},
      {"AI U 11", with(&C::AI_U, 11), times("AI4_U", 3)},
      {"AI I 6", with(&C::AI_I, 6), {u"AI4_I"_s, u"AI2_I"_s}},
      {"AI UPN 3", with(&C::AI_UPN, 3), {u"AI4_UPN"_s}},
      {"AO U 5", with(&C::AO_U, 5), {u"AO4_U"_s, u"AO2_U"_s}},
      {"AO UPN 8", with(&C::AO_UPN, 8), times("AO4_UPN", 2)},
      {"a negative count adds nothing", with(&C::DI_U, -3), {}},
  };
  // EXPECT_EQ lets the loop go on after a failure, and the text in what tells which case it was.
  for (const Case& c : cases) EXPECT_EQ(added(c.counts), c.modules) << c.what;
}

// Count after count, the +-10 V outputs before the 0..10 V ones, whatever the dialogs' order.
TEST(AddChannels, CountsInTheirFixedOrder) {
  // Two channels take exactly one two-channel module in the digital, paired and analogue choice
  // alike, so each count leaves one entry and only the order is tested.
  ChannelCounts c;
  c.DI_U = 2;
  c.DO_U = 2;
  c.DO_2A = 2;
  c.DO_REL = 2;
  c.AI_U = 2;
  c.AI_I = 2;
  c.AI_UPN = 2;
  c.AO_U = 2;
  c.AO_UPN = 2;
  EXPECT_EQ(added(c), (QStringList{u"DI2"_s, u"DO2"_s, u"DO2_2A"_s, u"DO2_REL230"_s, u"AI2_U"_s,
                                   u"AI2_I"_s, u"AI2_UPN"_s, u"AO2_UPN"_s, u"AO2_U"_s}));
}

TEST(AddChannels, AppendsBehindWhatTheStationHolds) {
  // Channels of the DI8 already there are not counted in: 10 new inputs get a DI8 and a DI2 of
  // their own, and 3 outputs get one AO4_U.
  SysInfo s = stationOf({"BN-PN", "DI8"});
  ChannelCounts c;
  c.DI_U = 10;
  c.AO_U = 3;
  AddChannels(s, c);
  EXPECT_EQ(s, stationOf({"BN-PN", "DI8", "DI8", "DI2", "AO4_U"}));
}

TEST(AddChannels, EtherCatExample) {
  // The bus node has to be appended first, as in wizardStation, because AddChannels only adds at
  // the end. Without BerekenVoeding no power modules appear.
  SysInfo s;
  s.append(wizards::busNodeType(wizards::Network::EtherCAT));
  ChannelCounts c;
  c.DI_U = 4;
  c.DO_U = 4;
  c.AO_U = 2;
  c.AO_UPN = 2;
  AddChannels(s, c);
  EXPECT_EQ(s, stationOf({"BN-EC", "DI4", "DO4", "AO2_UPN", "AO2_U"}));
}

TEST(Networks, ItemsAndTheirBusNodes) {
  const QStringList items = wizards::networkItems();
  const QStringList busNodes = {u"BN-MB"_s, u"BN-PN"_s, u"BN-DP"_s,
                                u"BN-CN"_s, u"BN-DN"_s, u"BN-EC"_s};
  EXPECT_EQ(items, (QStringList{u"Modbus TCP"_s, u"Profinet"_s, u"Profibus"_s, u"CANopen"_s,
                                u"DeviceNet"_s, u"EtherCAT"_s}));
  // The loop casts positions to Network, so it checks that label and bus node type stand at the
  // same place in both tables. It does not check the enum's names; EtherCatExample does that for
  // EtherCAT.
  for (int i = 0; i < wizards::kNetworkCount; ++i)
    EXPECT_EQ(wizards::busNodeType(static_cast<wizards::Network>(i)), busNodes[i]) << items[i];
}

TEST(ChannelCounts, ClampedIntoTheSpinEditRange) {
  // Covers just below the range, just above it, the upper bound itself and a value far above.
  // AO_UPN is the last entry of countFields, so its check also shows that the loop reaches the
  // end.
  ChannelCounts c;
  c.DI_U = -1;
  c.DO_U = 351;
  c.DO_2A = 350;
  c.AO_UPN = 100000;
  const ChannelCounts k = wizards::clamped(c);
  EXPECT_EQ(k.DI_U, 0);
  EXPECT_EQ(k.DO_U, 350);
  EXPECT_EQ(k.DO_2A, 350);
  EXPECT_EQ(k.AO_UPN, 350);
  // A count left at its default is already the lower bound and must stay 0.
  EXPECT_EQ(k.AI_U, 0);
}
