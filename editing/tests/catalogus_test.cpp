// The catalogue tree as data, its two text helpers, and what an add does to the station.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>

#include "editing/catalogus.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/testcatalogue.h"

using namespace Qt::StringLiterals;

namespace {

// Both ways of getting a text back whole are covered, no blank at all and a blank in front, next
// to the normal cut.
TEST(FilterType, TakesTheTextBeforeTheFirstBlank) {
  const struct {
    QString in, out;
  } cases[] = {
      {u"DI2 Tavrix DI2"_s, u"DI2"_s},
      {u"Bus Nodes"_s, u"Bus"_s},
      {u"DI4_NPN Tavrix DI4 NPN"_s, u"DI4_NPN"_s},
      {u"PM"_s, u"PM"_s},                    // no blank: whole
      {u" DI2 Tavrix"_s, u" DI2 Tavrix"_s},  // a blank in front: whole
      {QString(), QString()},
      {u"AI2_TC Tavrix AI2\u00D716"_s, u"AI2_TC"_s},
  };
  // The input is printed with a failure because all cases share this one line.
  for (const auto& c : cases) EXPECT_EQ(FilterType(c.in), c.out) << c.in.toStdString();
}

// Only U+0020 may go, so the cases mix leading, inner and trailing blanks with other white space.
TEST(FilterSpaties, RemovesEveryBlankAndNothingElse) {
  const struct {
    QString in, out;
  } cases[] = {
      {u"  BN-PN  DI8 DO8   "_s, u"BN-PNDI8DO8"_s},
      {QString(), QString()},
      {u"   "_s, QString()},
      {u"a\tb\u00A0c"_s, u"a\tb\u00A0c"_s},  // tabs and no-break spaces stay
      {u"U= -10\u2026+10 Vdc"_s, u"U=-10\u2026+10Vdc"_s},
  };
  // The case of blanks alone expects QString(): QString compares a null and an empty text as
  // equal.
  for (const auto& c : cases) EXPECT_EQ(filterSpaties(c.in), c.out) << c.in.toStdString();
}

TEST(CatalogusTree, SixGroupsOfDistinctTypes) {
  const auto& groups = catalogus::groups();
  // Fatal, because the checks below index the groups by number.
  ASSERT_EQ(groups.size(), 6u);
  const QStringList names{u"Bus Nodes"_s,     u"Digital Inputs"_s, u"Digital Outputs"_s,
                          u"Analog Inputs"_s, u"Analog Output"_s,  u"Power Modules"_s};
  // Node counts in the order of the names above, 47 nodes in total.
  const int sizes[] = {6, 11, 12, 9, 4, 5};
  // A set drops duplicates, so its size falls behind the node count as soon as two nodes share a
  // type.
  QSet<QString> types;
  int nodes = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].text, names[static_cast<int>(g)]);
    EXPECT_EQ(groups[g].nodes.size(), sizes[g]) << groups[g].text.toStdString();
    for (const QString& n : groups[g].nodes) {
      types.insert(FilterType(n));
      ++nodes;
    }
  }
  // Two nodes with one type would lead to the same catalogue record.
  EXPECT_EQ(types.size(), nodes);
  // Multiplication signs and ellipses are single characters.
  const QString tc = groups[3].nodes[0];
  EXPECT_EQ(tc, u"AI2_TC Tavrix AI2\u00D716 Bit TC"_s);
  // This text has a plain "X" where the one before has the multiplication sign, and a full stop
  // after its ellipsis; both belong to the expected spelling.
  EXPECT_EQ(groups[3].nodes[1], u"AI2_U Tavrix AI2X16 Bit U=0\u2026.10Vdc"_s);
  // Three separate full stops in place of the ellipsis would count 0.
  EXPECT_EQ(groups[3].nodes[2].count(QChar(0x2026)), 1);
  EXPECT_EQ(groups[4].nodes[3], u"AO4_UPN Tavrix AO4X16Bit U= -10V\u2026+10Vdc"_s);
}

// Opens a store on a catalogue written into a temporary directory and runs addNode on stations
// built in memory. addNode only reads the catalogue, so the calls of a test share one store.
class AddNode : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure during the set-up keeps the test body from running on a store that did not
    // open.
    ASSERT_TRUE(dir.isValid());
    testdata::write(dir.path(), {});
    ASSERT_EQ(store.Open(dir.path(), u"72908"_s), Store::OpenResult::Opened);
  }
  // Builds a new SysInfo for each call, checks the result code and returns the entries, so the
  // caller can compare the station as well. The list passed in stays as it was and can be used
  // again.
  QStringList add(QStringList station, const QString& node, catalogus::AddResult expected) {
    SysInfo s;
    for (const QString& t : station) s.append(t);
    EXPECT_EQ(catalogus::addNode(store.catalogue(), s, node), expected) << node.toStdString();
    return QStringList(s.entries().begin(), s.entries().end());
  }

  // Declared before the store and therefore destroyed after it: the directory is removed only when
  // the store is gone.
  QTemporaryDir dir;
  Store store;
};

TEST_F(AddNode, ByTheRecordsWidth) {
  using R = catalogus::AddResult;
  const QStringList st{u"BN-MB"_s, u"DI8"_s, u"DO8"_s};
  // Only entry 0 changes; the modules behind it keep their places.
  EXPECT_EQ(add(st, u"BN-PN Tavrix PROFINET Device"_s, R::BusNodeSet),
            (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
  EXPECT_EQ(add({}, u"BN-MB Tavrix Modbus TCP-Slave"_s, R::BusNodeSet), QStringList{u"BN-MB"_s});
  EXPECT_EQ(add(st, u"DI4_NPN Tavrix DI4 NPN"_s, R::Appended), st + QStringList{u"DI4_NPN"_s});
  EXPECT_EQ(add(st, u"DI4_PARA Tavrix DI4 parameterizable"_s, R::Appended),
            st + QStringList{u"DI4_PARA"_s});
  EXPECT_EQ(add({}, u"DI8 Tavrix DI8"_s, R::NoBusNode), QStringList());
  // A group text gives "Digital" as its type, which has no record.
  EXPECT_EQ(add(st, u"Digital Inputs"_s, R::NotFound), st);
  // This and the next check rest on the test catalogue: AO4_UPN has Mw 0 there, AO2_U a width that
  // is neither a module's nor a bus node's.
  EXPECT_EQ(add(st, u"AO4_UPN Tavrix AO4X16Bit U= -10V\u2026+10Vdc"_s, R::BrokenWidth), st);
  EXPECT_EQ(add(st, u"AO2_U Tavrix AO2X16 Bit U= 0\u202610 Vdc"_s, R::OtherWidth), st);
  EXPECT_EQ(catalogus::message(R::BrokenWidth), u"Database error on field Module Width !"_s);
  EXPECT_EQ(catalogus::message(R::NoBusNode), u"Please add a bus node first !"_s);
  EXPECT_EQ(catalogus::message(R::StationFull), u"You can not add modules any more..."_s);
  EXPECT_EQ(catalogus::message(R::OtherWidth), QString());
}

TEST_F(AddNode, AppendsWhileTheStationHoldsOneToSixtyFourEntries) {
  using R = catalogus::AddResult;
  QStringList st{u"BN-MB"_s};
  // With the bus node this makes 64 entries, the last count at which a module is still accepted.
  for (int i = 0; i < 63; ++i) st << u"DO8"_s;
  const QStringList full = add(st, u"DI8 Tavrix DI8"_s, R::Appended);
  EXPECT_EQ(full.size(), 65);
  // The same node that was just appended is now refused, so only the count can be the reason.
  EXPECT_EQ(add(full, u"DI8 Tavrix DI8"_s, R::StationFull), full);
  // A bus node still replaces the bus node of a full station.
  EXPECT_EQ(add(full, u"BN-PN Tavrix PROFINET Device"_s, R::BusNodeSet).first(), u"BN-PN"_s);
}

}  // namespace

// The tests bring their own main because the application object has to exist before the first of
// them runs and until the last has ended.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the test pictures are drawn with QtGui
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
