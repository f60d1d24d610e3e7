// The new-system wizard and the bulk add on the station document, with the answers of their
// dialogs, on the sample catalogue.
#include <gtest/gtest.h>

#include "calc/berekenvoeding.h"
#include "document/tests/document_fixture.h"
#include "testsupport/stations.h"
#include "wizards/channelcounts.h"
#include "wizards/plannedstation.h"

using namespace Qt::StringLiterals;
using wizards::ChannelCounts;
using wizards::Network;

// What the wizard answers: the network and the counts.
struct WizardDialog {
  Network network = Network::Profinet;
  ChannelCounts counts;
};

namespace {

SysInfo withTimes(SysInfo s, const char* type, int n) {
  for (int i = 0; i < n; ++i) s.append(QString::fromLatin1(type));
  return s;
}

QStringList fieldsOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

std::function<void(WizardDialog&)> counts(int ChannelCounts::*field, int n) {
  return [field, n](WizardDialog& d) {
    d.counts = ChannelCounts{};
    d.counts.*field = n;
  };
}

// Everything a refused command must leave as it was.
struct Snapshot {
  SysInfo station;
  QImage picture;
  InfoPanel panel;
  QStringList working;
};

}  // namespace

class WizardCommandsTest : public DocumentTest {
 protected:
  Snapshot snapshot() {
    return {doc->sysInfo(), doc->view().picture, doc->infoPanel(), workingFields()};
  }
  void expectUnchanged(const Snapshot& before) {
    EXPECT_EQ(doc->sysInfo(), before.station);
    EXPECT_EQ(doc->view().picture, before.picture);
    EXPECT_EQ(doc->infoPanel(), before.panel);
    EXPECT_EQ(workingFields(), before.working);
  }
  // The station the wizard builds for these counts on the Profinet bus node.
  SysInfo wizard(const std::function<void(WizardDialog&)>& change) {
    WizardDialog answer;
    change(answer);
    doc->newFromWizard(answer.network, answer.counts);
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors();
    return doc->sysInfo();
  }
};

// ---------------------------------------------------------------------------------------------
// The wizard

TEST_F(WizardCommandsTest, CountsOfOneKind) {
  startWith();
  using C = ChannelCounts;
  const SysInfo pn = stationOf({"BN-PN"});
  struct Case {
    int C::*field;
    int n;
    SysInfo station;
  };
  const std::vector<Case> cases = {
      {&C::DI_U, 0, pn},
      {&C::DI_U, 13, withTimes(pn, "DI8", 2)},
      {&C::DI_U, 17, withTimes(withTimes(pn, "DI8", 2), "DI2", 1)},
      {&C::DI_U, 20, withTimes(withTimes(pn, "DI8", 2), "DI4", 1)},
      {&C::DI_U, 21, withTimes(pn, "DI8", 3)},
      {&C::DI_U, 350, withTimes(pn, "DI8", 44)},
      {&C::DO_2A, 5, withTimes(pn, "DO2_2A", 3)},
      {&C::DO_REL, 4, withTimes(pn, "DO2_REL230", 2)},
      {&C::AI_U, 7, withTimes(pn, "AI4_U", 2)},
      {&C::AI_U, 9, withTimes(withTimes(pn, "AI4_U", 2), "AI2_U", 1)},
      {&C::AI_U, 11, withTimes(pn, "AI4_U", 3)},
  };
  for (const Case& c : cases) {
    const SysInfo s = wizard(counts(c.field, c.n));
    EXPECT_EQ(s, c.station) << c.n;
    EXPECT_EQ(workingFields(), padded(fieldsOf(c.station))) << c.n;
  }
}

TEST_F(WizardCommandsTest, EtherCatWithFourKinds) {
  startWith();
  const SysInfo s = wizard([](WizardDialog& d) {
    d.network = Network::EtherCAT;
    d.counts.DI_U = 4;
    d.counts.DO_U = 4;
    d.counts.AO_U = 2;
    d.counts.AO_UPN = 2;
  });
  EXPECT_EQ(s, stationOf({"BN-EC", "DI4", "DO4", "AO2_UPN", "AO2_U"}));
}

// The wizard's modules go through the power module placement: eight DO8 draw 10.4 A from the
// I/O supply, so a "PM" stands in front of the eighth.
TEST_F(WizardCommandsTest, PowerModulesArePlaced) {
  startWith();
  const SysInfo s = wizard(counts(&ChannelCounts::DO_U, 64));
  SysInfo expected = withTimes(stationOf({"BN-PN"}), "DO8", 8);
  BerekenVoeding(doc->catalogue(), expected);
  EXPECT_EQ(s, expected);
  EXPECT_EQ(s.get(8), u"PM"_s);
  EXPECT_EQ(doc->infoPanel().INFlist.value(infokey::NumberOffModules), u"10"_s);
}

// The same counts on another network give the other bus node; the same answer twice gives the
// same station twice.
TEST_F(WizardCommandsTest, TheNetworkChoosesTheBusNode) {
  startWith();
  const auto counts = [](WizardDialog& d) {
    d.counts.DI_U = 9;
    d.counts.AI_I = 2;
  };
  const SysInfo first = wizard([&](WizardDialog& d) {
    d.network = Network::CANopen;
    counts(d);
  });
  EXPECT_EQ(first, stationOf({"BN-CN", "DI8", "DI2", "AI2_I"}));
  const SysInfo second = wizard(counts);
  EXPECT_EQ(second, stationOf({"BN-PN", "DI8", "DI2", "AI2_I"}));
  EXPECT_EQ(wizard(counts), second);
}

TEST_F(WizardCommandsTest, CountOutsideTheRangeIsClamped) {
  startWith();
  const SysInfo s = wizard(counts(&ChannelCounts::DI_U, 400));
  EXPECT_EQ(s, withTimes(stationOf({"BN-PN"}), "DI8", 44));
  EXPECT_EQ(wizard(counts(&ChannelCounts::DI_U, -5)), stationOf({"BN-PN"}));
}

// 350 in every field is far above the 64 modules of a station: refused, nothing changed.
TEST_F(WizardCommandsTest, TooManyModulesAreRefused) {
  startWith();
  setStation(stationOf({"BN-DP", "DI8", "DO8"}));
  const Snapshot before = snapshot();
  wizard([](WizardDialog& d) {
    for (const wizards::CountField& f : wizards::countFields()) d.counts.*f.count = 350;
  });
  ASSERT_EQ(ui.messages().size(), 1);
  EXPECT_TRUE(ui.messages()[0].startsWith(u"These counts need "_s)) << ui.messages()[0];
  EXPECT_TRUE(ui.messages()[0].contains(u"but a system holds at most 64 modules."_s));
  expectUnchanged(before);
}

// 60 DO2_2A draw 78 A from the I/O supply: the counts alone give 60 modules, the power modules
// the placement adds make it more than 64.
TEST_F(WizardCommandsTest, PowerModulesCountTowardsTheLimit) {
  startWith();
  setStation(stationOf({"BN-DP", "DI8"}));
  const Snapshot before = snapshot();
  wizard(counts(&ChannelCounts::DO_2A, 120));
  SysInfo planned = withTimes(stationOf({"BN-PN"}), "DO2_2A", 60);
  BerekenVoeding(doc->catalogue(), planned);
  ASSERT_GT(planned.count() - 1, 64);
  EXPECT_EQ(ui.messages(),
            QStringList{u"These counts need %1 modules, power modules included, but a system "
                        u"holds at most 64 modules.\nPlease lower the counts. The current system "
                        u"has not been changed."_s.arg(planned.count() - 1)});
  expectUnchanged(before);
}

TEST_F(WizardCommandsTest, WizardStationSurvivesARestart) {
  startWith();
  const SysInfo built = wizard([](WizardDialog& d) {
    d.network = Network::Profibus;
    d.counts = ChannelCounts{};
    d.counts.DI_U = 30;
    d.counts.DO_U = 70;
    d.counts.AI_UPN = 5;
  });
  ASSERT_TRUE(built.toString().contains(u"PM"_s)) << built.toString();
  const QImage picture = doc->view().picture;
  const InfoPanel panel = doc->infoPanel();
  restart();
  EXPECT_EQ(doc->sysInfo(), built);
  EXPECT_EQ(doc->view().picture, picture);
  EXPECT_EQ(doc->infoPanel(), panel);
}

// ---------------------------------------------------------------------------------------------
// The bulk add

TEST_F(WizardCommandsTest, BulkAddAppendsBehindTheLastModule) {
  startWith();
  setStation(stationOf({"BN-PN", "DI8"}));
  ChannelCounts counts;
  counts.DI_U = 10;
  counts.AO_U = 3;
  EXPECT_TRUE(doc->bulkAddPossible());
  doc->bulkAdd(counts);
  EXPECT_EQ(doc->sysInfo(), stationOf({"BN-PN", "DI8", "DI8", "DI2", "AO4_U"}));
  EXPECT_EQ(workingFields(), padded(fieldsOf(doc->sysInfo())));

  // the same counts add the same modules again
  doc->bulkAdd(counts);
  EXPECT_EQ(doc->sysInfo(),
            stationOf({"BN-PN", "DI8", "DI8", "DI2", "AO4_U", "DI8", "DI2", "AO4_U"}));
}

// All counts 0: the modules stay; the placement and the redraw still run, so a power module put
// where no supply runs out goes.
TEST_F(WizardCommandsTest, BulkAddOfNothingStillPlacesAndRedraws) {
  startWith();
  setStation(stationOf({"BN-PN", "PM", "DI8"}));
  doc->bulkAdd({});
  EXPECT_EQ(doc->sysInfo(), stationOf({"BN-PN", "DI8"}));
  EXPECT_EQ(workingFields(), padded({u"BN-PN"_s, u"DI8"_s}));
  EXPECT_EQ(doc->view().picture.width(), 375 + 102 + 102 + 5);
}

// Without a bus node there is nothing to add to (and the window opens no dialog): the modules would
// take the bus node's place, or stand behind an empty one that a restart does not read past. A
// module or an unknown type in the bus node's place (a hand-edited file) is no bus node either.
TEST_F(WizardCommandsTest, BulkAddWithoutABusNodeIsRefused) {
  startWith();
  int groupRequests = 0;
  const SysInfo stations[] = {SysInfo(), stationOf({""}), stationOf({"DI8", "DO8"}),
                              stationOf({"NOSUCH", "DI8"})};
  for (const SysInfo& station : stations) {
    setStation(station);
    QObject::connect(doc.get(), &StationDocument::busNodeGroupRequested, doc.get(),
                     [&] { ++groupRequests; });
    const Snapshot before = snapshot();
    ui.clear();
    EXPECT_FALSE(doc->bulkAddPossible());
    ChannelCounts counts;
    counts.DI_U = 8;
    doc->bulkAdd(counts);
    EXPECT_EQ(ui.messages(), (QStringList{u"Please add a bus node first !"_s,
                                          u"Please add a bus node first !"_s}));
    expectUnchanged(before);
  }
  EXPECT_EQ(groupRequests, 8);
}

TEST_F(WizardCommandsTest, BulkAddPastSixtyFourModulesIsRefused) {
  startWith();
  setStation(withTimes(stationOf({"BN-PN"}), "DI8", 40));
  const Snapshot before = snapshot();
  ChannelCounts counts;
  counts.DI_U = 8 * 25;
  doc->bulkAdd(counts);
  SysInfo planned = withTimes(stationOf({"BN-PN"}), "DI8", 65);
  BerekenVoeding(doc->catalogue(), planned);
  EXPECT_EQ(ui.messages(), QStringList{u"These counts need %1 more modules, power modules "
                                       u"included, but only 24 more fit: a system holds at most "
                                       u"64 modules.\nPlease lower the counts. The system has not "
                                       u"been changed."_s.arg(planned.count() - 41)});
  expectUnchanged(before);

  // what fits is added: 23 more DI8 and the "PM2" in front of the 47th
  counts.DI_U = 8 * 23;
  doc->bulkAdd(counts);
  EXPECT_EQ(wizards::moduleCount(doc->sysInfo()), 64) << doc->sysInfo().toString();
}
