// The markers file read back by Python's csv.
#include "panel/markers.h"
#include "panel/tests/panel_fixture.h"

namespace {

using namespace Qt::StringLiterals;

// One row's fields as text. Row 0 is the header, so the bus node stands in row 1.
QStringList rowAt(const QJsonObject& csv, qsizetype i) {
  QStringList out;
  for (const QJsonValue& v : csv[u"rows"_s].toArray()[i].toArray()) out << v.toString();
  return out;
}

// The tests index the fields in this order: 3 is Type, 4 Article, 6 Marker, 7 Tag and 8 Address.
// Its size is also the number of fields expected in each row.
const QStringList kHeader = {u"Kind"_s,      u"Position"_s, u"Channel"_s, u"Type"_s,   u"Article"_s,
                             u"DeviceTag"_s, u"Marker"_s,   u"Tag"_s,     u"Address"_s};

using Markers = PanelTest;

TEST_F(Markers, OneRowPerModuleInRailOrderThenTheirChannels) {
  const panel::RailLayout layout = layoutOf(stationOf({"BN-PN", "DI8", "PM", "AI4_U"}));
  // The channels as the channel list hands them, not in rail order.
  const std::vector<panel::ChannelMarker> channels = {
      {3, 1, u"Level_1"_s, u"%IW0"_s},
      {1, 1, u"Start"_s, u"%IX2.0"_s},
      {1, 2, u"Stop"_s, u"%IX2.1"_s},
      {3, 2, u"Level_2"_s, u"%IW2"_s},
  };
  // Channels are handed over here too, but ModulesOnly must leave them out: the header and four
  // modules make 5 rows.
  const QJsonObject modules =
      read(panel::markersCsv(layout, channels, panel::MarkerRows::ModulesOnly), "csv");
  EXPECT_TRUE(modules[u"bom"_s].toBool());
  EXPECT_TRUE(modules[u"crlf"_s].toBool());
  ASSERT_EQ(modules[u"rows"_s].toArray().size(), 5);
  EXPECT_EQ(rowAt(modules, 0), kHeader);
  EXPECT_EQ(rowAt(modules, 1), (QStringList{u"module"_s, u"0"_s, u""_s, u"BN-PN"_s, u"VT-63729"_s,
                                            u"A0"_s, u"A0 BN-PN"_s, u""_s, u""_s}));
  EXPECT_EQ(rowAt(modules, 2)[6], u"A1 DI8"_s);
  EXPECT_EQ(rowAt(modules, 3)[3], u"PM"_s);
  EXPECT_EQ(rowAt(modules, 4)[1], u"3"_s);

  const QJsonObject all =
      read(panel::markersCsv(layout, channels, panel::MarkerRows::ModulesAndChannels), "csv");
  // Each row is cut down to kind, position and channel. A module has no channel, so its key ends
  // in a colon, and the header's key spells the three column names.
  QStringList order;
  for (const QJsonValue& r : all[u"rows"_s].toArray())
    order << r[0].toString() + u':' + r[1].toString() + u':' + r[2].toString();
  EXPECT_EQ(order, (QStringList{u"Kind:Position:Channel"_s, u"module:0:"_s, u"module:1:"_s,
                                u"channel:1:1"_s, u"channel:1:2"_s, u"module:2:"_s, u"module:3:"_s,
                                u"channel:3:1"_s, u"channel:3:2"_s}));
  // Row 4 follows the header, modules 0 and 1 and channel 1:1. A channel row repeats its module's
  // type, article and device tag, while its marker is the channel's own tag.
  EXPECT_EQ(rowAt(all, 4), (QStringList{u"channel"_s, u"1"_s, u"2"_s, u"DI8"_s, u"VT-63907"_s,
                                        u"A1"_s, u"Stop"_s, u"Stop"_s, u"%IX2.1"_s}));
}

// Texts as a catalogue or a typed tag may hold them.
class HostileMarkers : public PanelTest {
 protected:
  // Set in the constructor because SetUp applies edit before it writes the data file; set later,
  // it would change nothing.
  HostileMarkers() {
    edit = [](datafile::Contents& data) {
      data.catalogue.push_back(testdata::row(u"=SUM(A1)"_s, 102, u"63907"_s, u"Formula"_s));
      data.catalogue.back().velnr = u"+1,\"two\"\r\nthree"_s;
      data.catalogue.push_back(testdata::row(u"<b>x</b>"_s, 102, u"63907"_s, u"Markup"_s));
      data.catalogue.back().velnr = u"@cmd"_s;
    };
  }
};

// A field that starts like a formula comes back with an apostrophe before it, and each line break
// character as a blank. The marker "A1 =SUM(A1)" starts with a letter and stays as it is.
TEST_F(HostileMarkers, NeverBecomeAFormulaNorBreakARow) {
  const panel::RailLayout layout = layoutOf(stationOf({"BN-PN", "=SUM(A1)", "<b>x</b>"}));
  const std::vector<panel::ChannelMarker> channels = {
      {1, 1, u"-3\nrm"_s, u"=1+1"_s},
      {2, 1, QString(10000, u'x'), u"%QX0.0"_s},
  };
  const QJsonObject csv =
      read(panel::markersCsv(layout, channels, panel::MarkerRows::ModulesAndChannels), "csv");
  const QJsonArray rows = csv[u"rows"_s].toArray();
  // The header, three modules and two channels. A comma, quote or line break that split a field or
  // row would change these counts.
  ASSERT_EQ(rows.size(), 6);
  for (const QJsonValue& r : rows) EXPECT_EQ(r.toArray().size(), kHeader.size());
  EXPECT_EQ(rowAt(csv, 2),
            (QStringList{u"module"_s, u"1"_s, u""_s, u"'=SUM(A1)"_s, u"'+1,\"two\"  three"_s,
                         u"A1"_s, u"A1 =SUM(A1)"_s, u""_s, u""_s}));
  EXPECT_EQ(rowAt(csv, 3)[6], u"'-3 rm"_s);
  EXPECT_EQ(rowAt(csv, 3)[8], u"'=1+1"_s);
  EXPECT_EQ(rowAt(csv, 4)[3], u"<b>x</b>"_s);
  EXPECT_EQ(rowAt(csv, 4)[4], u"'@cmd"_s);
  // A long tag comes back whole.
  EXPECT_EQ(rowAt(csv, 5)[7], QString(10000, u'x'));
}

}  // namespace
