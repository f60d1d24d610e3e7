// Properties of the power module placement over many random stations on a random catalogue,
// both drawn from a fixed seed so that every run checks the same stations.
#include <QStringList>
#include <random>

#include "base/amount.h"
#include "base/commanderror.h"
#include "calc/berekenvoeding.h"
#include "calc/levnr.h"
#include "calc/tests/calc_fixture.h"

using namespace calctest;
using schema::Field;

namespace {

constexpr unsigned kSeed = 20240611;
constexpr int kStations = 400;

const char* const kSysDraws[] = {"0",   "0.0075", "0.0125", "0.25", "0.5",
                                 "0.7", "1",      "1.5",    "2",    "3"};
const char* const kIoDraws[] = {"0", "0.01", "0.5", "1", "2.5", "4", "5", "10", "14"};

struct RandomCatalogue {
  datafile::Contents contents;
  QStringList modules;
  QStringList busNodes;
};

RandomCatalogue randomCatalogue(std::mt19937& rng) {
  RandomCatalogue c;
  auto pick = [&](auto& array) {
    return array[std::uniform_int_distribution<std::size_t>(0, std::size(array) - 1)(rng)];
  };
  c.contents.catalogue.push_back(busNode("RB-A", "63727", 256, 256, 3, 10));
  c.contents.catalogue.push_back(busNode("RB-B", "63737", 256, 256, 3, 10));
  c.contents.catalogue.push_back(
      busNode("RB-OUT", "50000", 256, 256, 3, 10));  // no bus-node number
  c.busNodes << QStringLiteral("RB-A") << QStringLiteral("RB-B") << QStringLiteral("RB-OUT");
  c.contents.catalogue.push_back(module("PM", "63757", "0.01", "0", "1"));
  c.contents.catalogue.push_back(module("PM2", "63758", "0.05", "0.02", "1.5"));
  const int numbers[] = {63847, 63867, 63907, 63858, 63888, 63947, 64007,
                         63952, 63954, 63988, 63800, 63830, 63999};
  for (int i = 0; i < 24; ++i) {
    const QByteArray type = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    const QByteArray number = QByteArray::number(pick(numbers));
    c.contents.catalogue.push_back(
        module(type.constData(), number.constData(), pick(kSysDraws), pick(kIoDraws), "0.5"));
    c.modules << QString::fromLatin1(type);
  }
  c.contents.catalogue.push_back(module("MBAD", "63A47", "0.1", "0.1", "0.5"));
  return c;
}

// With withBad, now and then a module whose supplier number is no whole number.
SysInfo randomStation(std::mt19937& rng, const RandomCatalogue& c, bool withBad = false) {
  std::uniform_int_distribution<int> length(0, 80);
  std::uniform_int_distribution<int> percent(0, 99);
  auto any = [&](const QStringList& list) {
    return list.at(std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(rng));
  };
  SysInfo s;
  const int n = length(rng);
  for (int i = 0; i < n; ++i) {
    const int p = percent(rng);
    if (withBad && p == 50) {
      s.append(QStringLiteral("MBAD"));
    } else if (i == 0 && p < 85) {
      s.append(any(c.busNodes));
    } else if (p < 75) {
      s.append(any(c.modules));
    } else if (p < 83) {
      s.append(QStringLiteral("PM"));
    } else if (p < 90) {
      s.append(QStringLiteral("PM2"));
    } else if (p < 94) {
      s.append(QStringLiteral("NOPE"));  // missing from the catalogue
    } else if (p < 96) {
      s.append(QString());
    } else {
      s.append(any(c.busNodes));
    }
  }
  return s;
}

bool isPowerModule(const QString& t) {
  return t == u"PM" || t == u"PM2";
}

QStringList withoutPowerModules(const SysInfo& s) {
  QStringList out;
  for (const QString& e : s.entries())
    if (!isPowerModule(e)) out << e;
  return out;
}

// Walks a placed station along the rail with the two budgets and checks, for every module that
// draws from them (a catalogue entry whose supplier number is no bus node and no power module):
//  - what stands directly in front of it is no power module, "PM2", "PM", or "PM2" then "PM";
//  - with no power module in front of it, neither budget is at or below 0 when the walk
//    reaches it, and neither is after its draw;
//  - without a "PM2" in front the system budget is above 0 after its draw, and without a "PM"
//    the I/O budget is;
//  - each power module in front of it was needed: without it that budget would not be above 0.
// Power modules stand nowhere else: not in front of a bus node or a missing entry, not behind
// the last module, not behind an empty entry.
struct Seen {
  int pm2 = 0, pm = 0, both = 0;
};

void checkBudgets(const Catalogue& catalogue, const SysInfo& s, Seen& seen) {
  Amount sys, io;
  QStringList group;  // the power modules since the last other entry
  Amount sysBefore, ioBefore;
  bool walking = true;
  for (int i = 0; i < s.count(); ++i) {
    const QString& e = s.get(i);
    SCOPED_TRACE(QStringLiteral("position %1 (%2)").arg(i).arg(e).toStdString());
    if (!walking || e.isEmpty()) {
      EXPECT_TRUE(group.isEmpty()) << "a power module in front of an empty entry";
      EXPECT_FALSE(isPowerModule(e)) << "a power module behind an empty entry";
      walking = false;
      continue;
    }
    if (isPowerModule(e)) {
      if (group.isEmpty()) {
        sysBefore = sys;
        ioBefore = io;
      }
      group << e;
      ASSERT_TRUE(catalogue.LookupType(e));
      if (e == u"PM") {
        io += Amount::fromInt(10);
      } else {
        sys += Amount::fromInt(2);
        io += Amount::fromInt(4);
      }
      continue;
    }
    const Catalogue::Row* row = catalogue.LookupType(e);
    if (!row) {
      EXPECT_TRUE(group.isEmpty()) << "a power module in front of a missing entry";
      continue;
    }
    const int number = supplier::toNumber(row->text(Field::Levnr));
    if (supplier::isBusNode(number)) {
      EXPECT_TRUE(group.isEmpty()) << "a power module in front of a bus node";
      sys = Amount::fromInt(3);
      io = Amount::fromInt(10);
      continue;
    }
    if (group.isEmpty()) {
      sysBefore = sys;
      ioBefore = io;
    }
    const Amount drawSys = row->amount(Field::VerbSys);
    const Amount drawIo = row->amount(Field::VerbIO);
    sys -= drawSys;
    io -= drawIo;
    const bool hasPm2 = group.contains(QStringLiteral("PM2"));
    const bool hasPm = group.contains(QStringLiteral("PM"));
    EXPECT_TRUE(group.isEmpty() || group == QStringList{QStringLiteral("PM2")} ||
                group == QStringList{QStringLiteral("PM")} ||
                group == (QStringList{QStringLiteral("PM2"), QStringLiteral("PM")}))
        << group.join(u',').toStdString();
    if (group.isEmpty()) {
      EXPECT_GT(sysBefore, Amount()) << "system budget used up in front of a module";
      EXPECT_GT(ioBefore, Amount()) << "I/O budget used up in front of a module";
    }
    if (!hasPm2) {
      EXPECT_GT(sys, Amount());
    }
    if (!hasPm) {
      EXPECT_GT(io, Amount());
    }
    seen.both += hasPm2 && hasPm;
    seen.pm2 += hasPm2 && !hasPm;
    seen.pm += hasPm && !hasPm2;
    if (hasPm2) {
      EXPECT_LE(sysBefore - drawSys, Amount()) << "a PM2 that was not needed";
    }
    if (hasPm) {
      EXPECT_LE(ioBefore - drawIo + (hasPm2 ? Amount::fromInt(4) : Amount()), Amount())
          << "a PM that was not needed";
    }
    group.clear();
  }
  EXPECT_TRUE(group.isEmpty()) << "a power module behind the last module";
}

// The placement as its steps read, on the sequence itself: delete every "PM" and "PM2", then
// walk and insert in front of the module. The program builds the new sequence in one pass
// instead; both must give the same sequence, also when an entry stops the walk.
void stepByStep(const Catalogue& catalogue, SysInfo& s) {
  if (s.count() == 0) return;
  for (int i = 0; i < s.count();) {
    if (isPowerModule(s.get(i)))
      s.remove(i);
    else
      ++i;
  }
  Amount sys, io;
  for (int i = 0; i < s.count(); ++i) {
    const QString e = s.get(i);
    if (e.isEmpty()) break;
    const Catalogue::Row* row = catalogue.LookupType(e);
    if (!row) continue;
    const int number = supplier::toNumber(row->text(Field::Levnr));
    if (supplier::isBusNode(number)) {
      sys = Amount::fromInt(3);
      io = Amount::fromInt(10);
    } else if (number == supplier::kPm) {
      io += Amount::fromInt(10);
    } else if (number == supplier::kPm2) {
      sys += Amount::fromInt(2);
      io += Amount::fromInt(4);
    } else {
      sys -= row->amount(Field::VerbSys);
      io -= row->amount(Field::VerbIO);
      if (sys <= Amount()) {
        s.insert(i++, QStringLiteral("PM2"));
        sys += Amount::fromInt(2);
        io += Amount::fromInt(4);
      }
      if (io <= Amount()) {
        s.insert(i++, QStringLiteral("PM"));
        io += Amount::fromInt(10);
      }
    }
  }
}

}  // namespace

class PlacementProperties : public CalcTest {
 protected:
  void SetUp() override {}
};

TEST_F(PlacementProperties, OnRandomStations) {
  std::mt19937 rng(kSeed);
  const RandomCatalogue catalogue = randomCatalogue(rng);
  openWith(catalogue.contents);
  Seen seen;
  for (int k = 0; k < kStations; ++k) {
    const SysInfo before = randomStation(rng, catalogue);
    SCOPED_TRACE(QStringLiteral("station %1: %2").arg(k).arg(before.toString()).toStdString());
    SysInfo once = before;
    BerekenVoeding(store.catalogue(), once);

    // Placing twice gives the same sequence as placing once.
    SysInfo twice = once;
    BerekenVoeding(store.catalogue(), twice);
    EXPECT_EQ(twice, once);

    // Only power modules come and go; everything else keeps its order.
    EXPECT_EQ(withoutPowerModules(once), withoutPowerModules(before));

    checkBudgets(store.catalogue(), once, seen);
    if (HasFailure()) break;
  }
  // The stations need every kind of insertion somewhere.
  EXPECT_GT(seen.pm2, 0);
  EXPECT_GT(seen.pm, 0);
  EXPECT_GT(seen.both, 0);
}

TEST_F(PlacementProperties, OnePassEqualsTheStepByStepPlacement) {
  std::mt19937 rng(kSeed + 1);
  const RandomCatalogue catalogue = randomCatalogue(rng);
  openWith(catalogue.contents);
  int stopped = 0;
  for (int k = 0; k < kStations; ++k) {
    const SysInfo before = randomStation(rng, catalogue, true);
    SCOPED_TRACE(QStringLiteral("station %1: %2").arg(k).arg(before.toString()).toStdString());
    SysInfo expected = before;
    bool expectedThrows = false;
    try {
      stepByStep(store.catalogue(), expected);
    } catch (const CommandError&) {
      expectedThrows = true;
    }
    SysInfo actual = before;
    bool throws = false;
    try {
      BerekenVoeding(store.catalogue(), actual);
    } catch (const CommandError&) {
      throws = true;
    }
    EXPECT_EQ(throws, expectedThrows);
    EXPECT_EQ(actual, expected);
    // Keeping a report changes none of the choices, nor where a failure leaves the station.
    SysInfo reported = before;
    PlacementReport report;
    bool reportedThrows = false;
    try {
      BerekenVoeding(store.catalogue(), reported, report);
    } catch (const CommandError&) {
      reportedThrows = true;
    }
    EXPECT_EQ(reportedThrows, expectedThrows);
    EXPECT_EQ(reported, expected);
    stopped += throws;
    if (HasFailure()) break;
  }
  EXPECT_GT(stopped, 0);
}
