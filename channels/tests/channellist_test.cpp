#include <gtest/gtest.h>

#include "base/commanderror.h"
#include "calc/bereken.h"
#include "calc/infopanel.h"
#include "channels/channellist.h"
#include "channels/tests/channelstation.h"
#include "data/sample.h"
#include "data/samplefolder.h"
#include "store/sysinfo.h"

using channels::AddressSettings;
using channels::BusNodeImage;
using channels::ChannelList;
using channels::Direction;
using channels::Layout;

namespace {

class ChannelListTest : public DataFileTest {
 protected:
  void SetUp() override { openWith(channeltest::contents()); }
  ChannelList listOf(const channels::StationEntries& s, BusNodeImage image,
                     AddressSettings settings = {}) {
    return channels::channelList(store.catalogue(), s, image, settings);
  }
};

// "position.channel address" of every channel, in the list's order.
QStringList addresses(const ChannelList& list) {
  QStringList out;
  for (const channels::Channel& c : list.channels)
    out << QStringLiteral("%1.%2 %3").arg(c.position).arg(c.channel).arg(c.address);
  return out;
}

QStringList split(const char* text) {
  return QString::fromLatin1(text).split(u',', Qt::SkipEmptyParts);
}

// Rail order: 1 DI2, 2 AI2_U, 3 DI4, 4 DI8, 5 AO2_U, 6 DO2, 7 AI4_I, 8 DO4, 9 DI2.
channels::StationEntries mixed() {
  return channeltest::station(
      {"BN-PN", "DI2", "AI2_U", "DI4", "DI8", "AO2_U", "DO2", "AI4_I", "DO4", "DI2"});
}

// Rail order: 1 DI8, 2 DI2, 3 DI8, 4 DO8, 5 DO2, 6 DO8, 7 AI2_U, 8 DO4.
channels::StationEntries eights() {
  return channeltest::station({"BN-PN", "DI8", "DI2", "DI8", "DO8", "DO2", "DO8", "AI2_U", "DO4"});
}

struct AddressCase {
  const char* name;
  channels::StationEntries station;
  Layout layout;
  AddressSettings settings;
  const char* expected;  // "position.channel address", in rail order
  int usedIn, usedOut, paddingIn, paddingOut, bytesIn, bytesOut;
};

TEST_F(ChannelListTest, EveryAddressOfBothLayoutsAsWorkedByHand) {
  const AddressCase cases[] = {
      // Inputs: the six analogue words from byte 0 (AI2_U then AI4_I), the 16 digital inputs
      // from byte 12 packed across the module borders. Outputs: AO2_U's two words, then DO2 and
      // DO4 from byte 4.
      {"mixed station, analogue first",
       mixed(),
       Layout::AnalogueFirst,
       {},
       "1.1 %IX12.0,1.2 %IX12.1,2.1 %IW0,2.2 %IW2,3.1 %IX12.2,3.2 %IX12.3,3.3 %IX12.4,"
       "3.4 %IX12.5,4.1 %IX12.6,4.2 %IX12.7,4.3 %IX13.0,4.4 %IX13.1,4.5 %IX13.2,4.6 %IX13.3,"
       "4.7 %IX13.4,4.8 %IX13.5,5.1 %QW0,5.2 %QW2,6.1 %QX4.0,6.2 %QX4.1,7.1 %IW4,7.2 %IW6,"
       "7.3 %IW8,7.4 %IW10,8.1 %QX4.2,8.2 %QX4.3,8.3 %QX4.4,8.4 %QX4.5,9.1 %IX13.6,9.2 %IX13.7",
       112,
       38,
       0,
       0,
       14,
       5},
      // Inputs: DI2 at byte 0; AI2_U at the next even byte, 2 (14 bits of padding); DI4 at byte
      // 6; DI8 at the next whole byte, 7 (4 bits); AI4_I at byte 8; DI2 at byte 16. Outputs:
      // AO2_U at 0, DO2 at byte 4, DO4 at byte 5 (6 bits).
      {"mixed station, per module",
       mixed(),
       Layout::PerModule,
       {},
       "1.1 %IX0.0,1.2 %IX0.1,2.1 %IW2,2.2 %IW4,3.1 %IX6.0,3.2 %IX6.1,3.3 %IX6.2,3.4 %IX6.3,"
       "4.1 %IX7.0,4.2 %IX7.1,4.3 %IX7.2,4.4 %IX7.3,4.5 %IX7.4,4.6 %IX7.5,4.7 %IX7.6,4.8 %IX7.7,"
       "5.1 %QW0,5.2 %QW2,6.1 %QX4.0,6.2 %QX4.1,7.1 %IW8,7.2 %IW10,7.3 %IW12,7.4 %IW14,"
       "8.1 %QX5.0,8.2 %QX5.1,8.3 %QX5.2,8.4 %QX5.3,9.1 %IX16.0,9.2 %IX16.1",
       112,
       38,
       18,
       6,
       17,
       6},
      // The same with input base 10 and output base 4, words counted in words: byte 10 is word
      // 5, the digital inputs from byte 22, the digital outputs from byte 8.
      {"mixed station, analogue first, bases 10 and 4, words in words",
       mixed(),
       Layout::AnalogueFirst,
       {10, 4, true, {}},
       "1.1 %IX22.0,1.2 %IX22.1,2.1 %IW5,2.2 %IW6,3.1 %IX22.2,3.2 %IX22.3,3.3 %IX22.4,"
       "3.4 %IX22.5,4.1 %IX22.6,4.2 %IX22.7,4.3 %IX23.0,4.4 %IX23.1,4.5 %IX23.2,4.6 %IX23.3,"
       "4.7 %IX23.4,4.8 %IX23.5,5.1 %QW2,5.2 %QW3,6.1 %QX8.0,6.2 %QX8.1,7.1 %IW7,7.2 %IW8,"
       "7.3 %IW9,7.4 %IW10,8.1 %QX8.2,8.2 %QX8.3,8.3 %QX8.4,8.4 %QX8.5,9.1 %IX23.6,9.2 %IX23.7",
       112,
       38,
       0,
       0,
       14,
       5},
      // Per module with bases in bytes: byte 2 of the image is byte 7 with base 5.
      {"mixed station, per module, bases 5 and 100",
       mixed(),
       Layout::PerModule,
       {5, 100, false, {}},
       "1.1 %IX5.0,1.2 %IX5.1,2.1 %IW7,2.2 %IW9,3.1 %IX11.0,3.2 %IX11.1,3.3 %IX11.2,3.4 %IX11.3,"
       "4.1 %IX12.0,4.2 %IX12.1,4.3 %IX12.2,4.4 %IX12.3,4.5 %IX12.4,4.6 %IX12.5,4.7 %IX12.6,"
       "4.8 %IX12.7,5.1 %QW100,5.2 %QW102,6.1 %QX104.0,6.2 %QX104.1,7.1 %IW13,7.2 %IW15,"
       "7.3 %IW17,7.4 %IW19,8.1 %QX105.0,8.2 %QX105.1,8.3 %QX105.2,8.4 %QX105.3,9.1 %IX21.0,"
       "9.2 %IX21.1",
       112,
       38,
       18,
       6,
       17,
       6},
      // Eight-channel modules packed across the bytes: DI2 ends at bit 5.1, the next DI8 runs
      // on to 6.1.
      {"eight-channel modules, analogue first",
       eights(),
       Layout::AnalogueFirst,
       {},
       "1.1 %IX4.0,1.2 %IX4.1,1.3 %IX4.2,1.4 %IX4.3,1.5 %IX4.4,1.6 %IX4.5,1.7 %IX4.6,1.8 %IX4.7,"
       "2.1 %IX5.0,2.2 %IX5.1,3.1 %IX5.2,3.2 %IX5.3,3.3 %IX5.4,3.4 %IX5.5,3.5 %IX5.6,3.6 %IX5.7,"
       "3.7 %IX6.0,3.8 %IX6.1,4.1 %QX0.0,4.2 %QX0.1,4.3 %QX0.2,4.4 %QX0.3,4.5 %QX0.4,4.6 %QX0.5,"
       "4.7 %QX0.6,4.8 %QX0.7,5.1 %QX1.0,5.2 %QX1.1,6.1 %QX1.2,6.2 %QX1.3,6.3 %QX1.4,6.4 %QX1.5,"
       "6.5 %QX1.6,6.6 %QX1.7,6.7 %QX2.0,6.8 %QX2.1,7.1 %IW0,7.2 %IW2,8.1 %QX2.2,8.2 %QX2.3,"
       "8.3 %QX2.4,8.4 %QX2.5",
       50,
       22,
       0,
       0,
       7,
       3},
      // Per module: the DI8 after DI2 starts at byte 2 (6 bits), AI2_U at byte 4 (8 bits, the
      // next even byte after byte 3); DO8 after DO2 at byte 2, DO4 at byte 3.
      {"eight-channel modules, per module",
       eights(),
       Layout::PerModule,
       {},
       "1.1 %IX0.0,1.2 %IX0.1,1.3 %IX0.2,1.4 %IX0.3,1.5 %IX0.4,1.6 %IX0.5,1.7 %IX0.6,1.8 %IX0.7,"
       "2.1 %IX1.0,2.2 %IX1.1,3.1 %IX2.0,3.2 %IX2.1,3.3 %IX2.2,3.4 %IX2.3,3.5 %IX2.4,3.6 %IX2.5,"
       "3.7 %IX2.6,3.8 %IX2.7,4.1 %QX0.0,4.2 %QX0.1,4.3 %QX0.2,4.4 %QX0.3,4.5 %QX0.4,4.6 %QX0.5,"
       "4.7 %QX0.6,4.8 %QX0.7,5.1 %QX1.0,5.2 %QX1.1,6.1 %QX2.0,6.2 %QX2.1,6.3 %QX2.2,6.4 %QX2.3,"
       "6.5 %QX2.4,6.6 %QX2.5,6.7 %QX2.6,6.8 %QX2.7,7.1 %IW4,7.2 %IW6,8.1 %QX3.0,8.2 %QX3.1,"
       "8.3 %QX3.2,8.4 %QX3.3",
       50,
       22,
       14,
       6,
       8,
       4},
      // A four-channel parameterisable input and a four-channel -10..+10 V output; a power
      // module, a potential distributor with channel columns and a type the catalogue lacks
      // bring no channel.
      {"other kinds, power modules and unknown types",
       channeltest::station({"BN-PN", "DI4_PARA", "PM", "AO4_UPN", "PD", "NOSUCH", "DI2"}),
       Layout::PerModule,
       {},
       "1.1 %IX0.0,1.2 %IX0.1,1.3 %IX0.2,1.4 %IX0.3,3.1 %QW0,3.2 %QW2,3.3 %QW4,3.4 %QW6,"
       "6.1 %IX1.0,6.2 %IX1.1",
       6,
       64,
       4,
       0,
       2,
       8},
      {"a bus node alone",
       channeltest::station({"BN-PN"}),
       Layout::PerModule,
       {},
       "",
       0,
       0,
       0,
       0,
       0,
       0},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelList list = listOf(c.station, {c.layout, false}, c.settings);
    EXPECT_EQ(addresses(list), split(c.expected));
    EXPECT_EQ(list.usedInputBits, c.usedIn);
    EXPECT_EQ(list.usedOutputBits, c.usedOut);
    EXPECT_EQ(list.paddingInputBits, c.paddingIn);
    EXPECT_EQ(list.paddingOutputBits, c.paddingOut);
    EXPECT_EQ(list.inputBytes(), c.bytesIn);
    EXPECT_EQ(list.outputBytes(), c.bytesOut);
    // The used bits are the panel's.
    SysInfo sysInfo;
    for (const channels::ModuleEntry& e : c.station.entries) sysInfo.append(e.type);
    InfoPanel panel;
    Bereken(store.catalogue(), sysInfo, panel);
    EXPECT_EQ(QString::number(list.usedInputBits), panel.INFlist.value(infokey::PiiUsed));
    EXPECT_EQ(QString::number(list.usedOutputBits), panel.INFlist.value(infokey::PioUsed));
  }
}

TEST_F(ChannelListTest, ChannelsCarryKindDirectionTypeAndArticle) {
  const ChannelList list = listOf(mixed(), {Layout::AnalogueFirst, false});
  const channels::Channel* ai = list.find(7, 3);
  ASSERT_TRUE(ai);
  EXPECT_EQ(ai->moduleType, u"AI4_I");
  EXPECT_EQ(ai->articleNumber, u"VT-63889");
  EXPECT_EQ(ai->kindName(), u"AI_I");
  EXPECT_EQ(ai->direction, Direction::Input);
  EXPECT_EQ(ai->dataType(), u"INT");
  EXPECT_EQ(ai->bits, 16);
  const channels::Channel* d = list.find(6, 2);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->kindName(), u"DO");
  EXPECT_EQ(d->direction, Direction::Output);
  EXPECT_EQ(d->dataType(), u"BOOL");
  EXPECT_EQ(d->modbusRegister, -1);
  EXPECT_EQ(list.find(6, 3), nullptr);
  // Channels count over every channel column, as the notes of a module count them.
  SysInfo mixo;
  mixo.append(QStringLiteral("BN-PN"));
  mixo.append(
      Module{QStringLiteral("MIXO"), {{3, {QStringLiteral("Out_A"), QStringLiteral("a")}}}});
  const ChannelList m = channels::channelList(store.catalogue(), channels::StationEntries::of(mixo),
                                              {Layout::AnalogueFirst, false}, {});
  ASSERT_EQ(m.channels.size(), 2u);
  EXPECT_EQ(m.channels[0].channel, 3);
  EXPECT_EQ(m.channels[0].tag, u"Out_A");
  EXPECT_EQ(m.channels[0].comment, u"a");
  EXPECT_EQ(m.channels[1].channel, 4);
  EXPECT_EQ(m.channels[1].address, u"%QX0.1");
  ASSERT_EQ(list.padding.size(), 0u);
  // The per-module padding, one gap per place, shown with the module after it.
  const ChannelList per = listOf(mixed(), {Layout::PerModule, false});
  ASSERT_EQ(per.padding.size(), 3u);
  EXPECT_EQ(per.padding[0].position, 2);
  EXPECT_EQ(per.padding[0].bitOffset, 2);
  EXPECT_EQ(per.padding[0].bits, 14);
  EXPECT_EQ(per.padding[1].position, 4);
  EXPECT_EQ(per.padding[1].bits, 4);
  EXPECT_EQ(per.padding[2].direction, Direction::Output);
  EXPECT_EQ(per.padding[2].position, 8);
  EXPECT_EQ(per.padding[2].bits, 6);
}

TEST_F(ChannelListTest, ModbusTablesAndRegisters) {
  const ChannelList list = listOf(mixed(), {Layout::AnalogueFirst, true});
  struct Expect {
    int position, channel;
    channels::ModbusTable table;
    int reg;
    const char* fiveDigit;
  };
  using T = channels::ModbusTable;
  const Expect expected[] = {
      {2, 1, T::InputRegister, 0, "30001"},
      {2, 2, T::InputRegister, 1, "30002"},
      {7, 4, T::InputRegister, 5, "30006"},
      {1, 1, T::DiscreteInput, 0, "10001"},
      {3, 1, T::DiscreteInput, 2, "10003"},
      {9, 2, T::DiscreteInput, 15, "10016"},
      {5, 1, T::HoldingRegister, 0, "40001"},
      {5, 2, T::HoldingRegister, 1, "40002"},
      {6, 1, T::Coil, 0, "00001"},
      {8, 4, T::Coil, 5, "00006"},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(QStringLiteral("%1.%2").arg(e.position).arg(e.channel).toStdString());
    const channels::Channel* c = list.find(e.position, e.channel);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->modbusTable, e.table);
    EXPECT_EQ(c->modbusRegister, e.reg);
    EXPECT_EQ(channels::modbusFiveDigit(c->modbusTable, c->modbusRegister),
              QLatin1String(e.fiveDigit));
  }
  EXPECT_EQ(channels::modbusFiveDigit(T::Coil, 9998), u"09999");
  EXPECT_EQ(channels::modbusFiveDigit(T::Coil, 9999), QString());
  EXPECT_EQ(channels::modbusFiveDigit(T::None, 0), QString());
}

TEST_F(ChannelListTest, SettingsOutsideTheirRangeAreRefused) {
  const struct {
    AddressSettings settings;
    const char* message;
  } cases[] = {
      {{-1, 0, false, {}}, "The input base byte -1 lies outside 0 to 65534."},
      {{0, 65535, false, {}}, "The output base byte 65535 lies outside 0 to 65534."},
      {{3, 0, true, {}},
       "The input base byte 3 is odd; where word addresses count words, the base bytes must be "
       "even."},
      {{0, 0, false, QStringLiteral("{kind}_{slot}")},
       "The tag pattern \"{kind}_{slot}\" names \"{slot}\"; the pattern knows {kind}, {dir}, "
       "{pos}, {ch} and {type}."},
  };
  for (const auto& c : cases) {
    try {
      listOf(mixed(), {}, c.settings);
      ADD_FAILURE() << c.message;
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), QString::fromLatin1(c.message));
    }
  }
  // Odd bases are fine where words count bytes.
  EXPECT_NO_THROW(listOf(mixed(), {}, {3, 5, false, {}}));
}

TEST_F(ChannelListTest, LongerStationsThanThePanelWalksHaveNoChannels) {
  channels::StationEntries s = channeltest::station({"BN-PN"});
  for (int i = 0; i < 65; ++i) s.entries.push_back({QStringLiteral("DI8"), {}});
  EXPECT_TRUE(listOf(s, {}).channels.empty());
  s.entries.pop_back();
  const ChannelList full = listOf(s, {Layout::PerModule, false});
  EXPECT_EQ(full.channels.size(), 512u);
  EXPECT_EQ(full.channels.back().address, u"%IX63.7");
}

// The sample catalogue's stations: the list's used bits are the panel's for every module of
// the catalogue, alone behind each bus node.
TEST(ChannelListSample, UsedBitsEqualThePanelsForEveryModule) {
  QTemporaryDir dir;
  datafile::write(dir.filePath(Store::dataFileName()), sample::contents());
  Store store;
  ASSERT_EQ(store.Open(dir.path(), sample::contents().password), Store::OpenResult::Opened);
  SysInfo all;
  all.append(QStringLiteral("BN-PN"));
  for (const Catalogue::Row& row : store.catalogue().rows()) {
    if (row.integer(schema::Field::Mw) != 102) continue;
    if (all.count() < 65) all.append(row.text(schema::Field::Type));
    for (Layout layout : {Layout::AnalogueFirst, Layout::PerModule}) {
      SysInfo one;
      one.append(QStringLiteral("BN-MB"));
      one.append(row.text(schema::Field::Type));
      one.append(QStringLiteral("DI2"));
      const ChannelList list = channels::channelList(
          store.catalogue(), channels::StationEntries::ofTypes(one.entries()), {layout, true}, {});
      InfoPanel panel;
      Bereken(store.catalogue(), one, panel);
      EXPECT_EQ(QString::number(list.usedInputBits), panel.INFlist.value(infokey::PiiUsed))
          << one.toString().toStdString();
      EXPECT_EQ(QString::number(list.usedOutputBits), panel.INFlist.value(infokey::PioUsed))
          << one.toString().toStdString();
    }
  }
  const ChannelList list = channels::channelList(
      store.catalogue(), channels::StationEntries::ofTypes(all.entries()), {}, {});
  InfoPanel panel;
  Bereken(store.catalogue(), all, panel);
  EXPECT_GT(list.usedInputBits, 0);
  EXPECT_EQ(QString::number(list.usedInputBits), panel.INFlist.value(infokey::PiiUsed));
  EXPECT_EQ(QString::number(list.usedOutputBits), panel.INFlist.value(infokey::PioUsed));
}

}  // namespace

namespace {

// The layouts the catalogue's bus node table gives: the sample's PROFINET node per module, its
// Modbus TCP node analogue first with registers, every other node analogue first; a node
// without a row, a file without the table and a layout word the program does not know, analogue
// first.
TEST(BusNodeImage, FromTheCatalogueTable) {
  QTemporaryDir dir;
  datafile::Contents contents = sample::folderContents();
  contents.busNodes->push_back({QStringLiteral("BN-CN"), QStringLiteral("zigzag"), {}});
  datafile::write(dir.filePath(Store::dataFileName()), contents);
  Store store;
  ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  ASSERT_TRUE(store.busNodeImages().has_value());
  const auto image = [&](const char* type) {
    return channels::busNodeImage(store.catalogue(), QString::fromLatin1(type),
                                  store.busNodeImages());
  };
  EXPECT_EQ(image("BN-PN"), (BusNodeImage{Layout::PerModule, false}));
  EXPECT_EQ(image("BN-MB"), (BusNodeImage{Layout::AnalogueFirst, true}));
  for (const char* t : {"BN-DP", "BN-CN", "BN-DN", "BN-EC", "NOSUCH", ""})
    EXPECT_EQ(image(t), (BusNodeImage{Layout::AnalogueFirst, false})) << t;
  // The lookup's row: "BN-P" finds BN-PN.
  EXPECT_EQ(image("BN-P"), (BusNodeImage{Layout::PerModule, false}));
  EXPECT_EQ(channels::busNodeImage(store.catalogue(), QStringLiteral("BN-PN"), std::nullopt),
            (BusNodeImage{Layout::AnalogueFirst, false}));
  EXPECT_EQ(channels::layoutOfName(QStringLiteral(" Per Module ")), Layout::PerModule);
  EXPECT_EQ(channels::layoutOfName(QStringLiteral("analogue-first")), std::nullopt);

  // A file without the table opens as before and has none.
  QTemporaryDir old;
  datafile::write(old.filePath(Store::dataFileName()), sample::contents());
  Store oldStore;
  ASSERT_EQ(oldStore.Open(old.path(), contents.password), Store::OpenResult::Opened);
  EXPECT_FALSE(oldStore.busNodeImages().has_value());
}

}  // namespace
