// Stations on the sample catalogue. Every figure is worked out by hand from the rows of
// data/catalogue.tsv: BN-PN 8192 + 8192 bits, 3 A and 10 A; DI4 0.06 A, 0.015 A, 0.5 W;
// DI8 0.065, 0.03, 0.85; AI2_U 0.085, 0.015, 0.6; DO8 0.075, 1.3, 1.4; PM2 0.015, 0, 1.6;
// PM 0.0125, 0, 0.25; AO4_U 0.12, 0.11, 1.35; DO2_2A 0.06, 1.3, 1.2; DO2_REL230 0.07,
// 0.0425, 0.8; DI4_2O3 0.06, 0.0625, 0.6; AI4_RTD 0.11, 0.0125, 0.9; CM_PN nothing;
// BN-DN 1024 bits, BN-CN 2048 bits.
#include <QMap>

#include "calc/bereken.h"
#include "calc/berekenvoeding.h"
#include "calc/tests/calc_fixture.h"
#include "data/sample.h"

using namespace calctest;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array<QStringView, 15> kComputedKeys = {
    infokey::ImageInputsBits,  infokey::PiiUsed,          infokey::PiiResult,
    infokey::ImageOutputsBits, infokey::PioUsed,          infokey::PioResult,
    infokey::SystemPowerAmps,  infokey::SpUsed,           infokey::SpResult,
    infokey::IoPowerAmps,      infokey::IpUsed,           infokey::IpResult,
    infokey::SystemPowerLoss,  infokey::NumberOffModules, infokey::SystemLength};

class SampleStations : public CalcTest {
 protected:
  void SetUp() override { openWith(sample::contents()); }
};

}  // namespace

TEST_F(SampleStations, TheInfoPanelOfEachStation) {
  struct Case {
    const char* name;
    SysInfo station;
    std::array<const char*, 15> inf;
    QMap<QString, QString> channels;
  };
  const Case cases[] = {
      {"bus node alone",
       stationOf({"BN-PN"}),
       {"8192", "0", "8192", "8192", "0", "8192", "3", "0", "3", "10", "0", "10", "0", "1", "48.5"},
       {}},
      {"one DI4",
       stationOf({"BN-PN", "DI4"}),
       {"8192", "4", "8188", "8192", "0", "8192", "3", "0.06", "2.94", "10", "0.015", "9.985",
        "0.5", "2", "61.5"},
       {{u"DI4"_s, u"4"_s}}},
      {"three modules",
       stationOf({"BN-PN", "DI4", "DI8", "AI2_U"}),
       {"8192", "44", "8148", "8192", "0", "8192", "3", "0.21", "2.79", "10", "0.06", "9.94",
        "1.95", "4", "87.5"},
       {{u"DI4"_s, u"4"_s}, {u"DI8"_s, u"8"_s}, {u"AI2_16bit_0..10Vdc"_s, u"2"_s}}},
      {"PM2 and its own currents",
       stationOf({"BN-PN", "PM2", "DO8"}),
       {"8192", "0", "8192", "8192", "8", "8184", "5", "0.09", "4.91", "14", "1.3", "12.7", "3",
        "3", "74.5"},
       {{u"DO8"_s, u"8"_s}}},
      {"outputs on a DeviceNet node",
       stationOf({"BN-DN", "AO4_U", "AO4_U", "DO2_2A", "DO2_REL230"}),
       {"1024", "0", "1024", "1024", "132", "892", "3", "0.37", "2.63", "10", "1.5625", "8.4375",
        "4.7", "5", "100.5"},
       {{u"AO4_16bit_0..10Vdc"_s, u"8"_s}, {u"DO2_2A"_s, u"2"_s}, {u"DO2_Rel"_s, u"2"_s}}},
      {"three-wire inputs, RTD inputs and a potential distributor",
       stationOf({"BN-CN", "DI4_2O3", "AI4_RTD", "CM_PN"}),
       {"2048", "68", "1980", "2048", "0", "2048", "3", "0.17", "2.83", "10", "0.075", "9.925",
        "1.5", "4", "87.5"},
       {{u"DI4_3_Wire"_s, u"4"_s}, {u"AI4_16bit_RTD"_s, u"4"_s}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InfoPanel panel;
    Bereken(store.catalogue(), c.station, panel);
    for (std::size_t i = 0; i < kComputedKeys.size(); ++i)
      EXPECT_EQ(panel.INFlist.value(kComputedKeys[i]), loc(c.inf[i]))
          << kComputedKeys[i].toString();
    for (const KeyValueList* list : {&panel.DIlist, &panel.DOlist, &panel.AIlist, &panel.AOlist})
      for (const KeyValueRow& row : list->rows())
        EXPECT_EQ(row.value, c.channels.value(row.key, u"0"_s)) << row.key;
  }
}

TEST_F(SampleStations, PowerModulesWhereTheSampleSuppliesRunOut) {
  // Ten DO8 draw 1.3 A each from the I/O supply: 10 - 7 x 1.3 = 0.9, the eighth makes -0.4.
  QStringList before{u"BN-PN"_s};
  for (int i = 0; i < 10; ++i) before << u"DO8"_s;
  SysInfo s = stationOf(before);
  BerekenVoeding(store.catalogue(), s);
  QStringList after = before;
  after.insert(8, u"PM"_s);
  EXPECT_EQ(s, stationOf(after));

  // Then the panel: 20 A on the I/O supply, 10 x 1.3 A drawn; 10 x 0.075 + 0.0125 A drawn from
  // the system supply; length 48.5 + 13 x 11.
  InfoPanel panel;
  Bereken(store.catalogue(), s, panel);
  EXPECT_EQ(panel.INFlist.value(infokey::IoPowerAmps), u"20"_s);
  EXPECT_EQ(panel.INFlist.value(infokey::IpResult), loc("7"));
  EXPECT_EQ(panel.INFlist.value(infokey::SpUsed), loc("0.7625"));
  EXPECT_EQ(panel.INFlist.value(infokey::SpResult), loc("2.2375"));
  EXPECT_EQ(panel.INFlist.value(infokey::PioUsed), u"80"_s);
  EXPECT_EQ(panel.INFlist.value(infokey::SystemPowerLoss), loc("14.25"));
  EXPECT_EQ(panel.INFlist.value(infokey::SystemLength), loc("191.5"));
  EXPECT_EQ(panel.DOlist.value(u"DO8"), u"80"_s);

  // 25 x 0.12 A is exactly the 3 A of the system supply: the 25th AO4_U gets a PM2.
  before = QStringList{u"BN-PN"_s};
  for (int i = 0; i < 25; ++i) before << u"AO4_U"_s;
  s = stationOf(before);
  BerekenVoeding(store.catalogue(), s);
  after = before;
  after.insert(25, u"PM2"_s);
  EXPECT_EQ(s, stationOf(after));
}
