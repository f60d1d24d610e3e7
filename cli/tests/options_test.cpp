// The command line's words: what each command takes, and the usage errors said before anything
// is opened.
#include <gtest/gtest.h>

#include "cli/options.h"

using namespace Qt::StringLiterals;
using cli::Command;
using cli::StationSource;

namespace {

// Words are split at spaces and empty parts dropped, so "" becomes an empty word list and no value
// in these tests can hold a space.
cli::Parsed parseWords(const QString& line) {
  return cli::parse(line.split(u' ', Qt::SkipEmptyParts));
}

TEST(CliOptions, StationSources) {
  struct Case {
    const char* line;
    StationSource::Kind kind;
  };
  // Each line must parse without error, and its words decide the kind: one count such as
  // --ao-upn=2 is enough for Wizard, with no network given. The last row shows that --bulk-add
  // lets a slot and counts stand together, the kind staying Slot; without it, UsageErrors expects
  // "bom --slot 2 --di-u 8" to be refused.
  const Case cases[] = {
      {"bom", StationSource::Kind::Working},
      {"bom --slot 4", StationSource::Kind::Slot},
      {"picture --station BN-PN,DI8,DO8 --png p.png", StationSource::Kind::Types},
      {"panel --network BN-MB --di-u 16", StationSource::Kind::Wizard},
      {"price --ao-upn=2", StationSource::Kind::Wizard},
      {"wizard --network Profinet", StationSource::Kind::Wizard},
      {"wizard --bulk-add --slot 2 --do-u 8", StationSource::Kind::Slot},
  };
  for (const Case& c : cases) {
    const cli::Parsed p = parseWords(QString::fromLatin1(c.line));
    EXPECT_TRUE(p.error.isEmpty()) << c.line << ": " << p.error.toStdString();
    EXPECT_EQ(p.options.source.kind, c.kind) << c.line;
  }
  // The quotes are taken out before parsing, so the network word is a bare x.
  const cli::Parsed p = parseWords(u"wizard --network \"x\" --di-u 40 --ai-upn 3"_s.remove(u'"'));
  EXPECT_FALSE(p.error.isEmpty());  // "x" is no network
  // A repeated --option adds to the list instead of replacing it, and the ids keep their order.
  const cli::Parsed q = parseWords(u"bom --station BN-PN,DI8 --option TR100 --option NSW5"_s);
  EXPECT_EQ(q.options.source.types, (QStringList{u"BN-PN"_s, u"DI8"_s}));
  EXPECT_EQ(q.options.optionIds, (QStringList{u"TR100"_s, u"NSW5"_s}));
}

TEST(CliOptions, CountsAndNetworks) {
  // 350 is still accepted where 351 is a usage error below, and a count of 0 may be written out.
  const cli::Parsed p =
      parseWords(u"wizard --network modbustcp --di-u 40 --do-2a 3 --ai-i 350 --ao-upn 0"_s);
  ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
  EXPECT_EQ(p.options.source.network, wizards::Network::ModbusTcp);
  EXPECT_EQ(p.options.source.counts.DI_U, 40);
  EXPECT_EQ(p.options.source.counts.DO_2A, 3);
  EXPECT_EQ(p.options.source.counts.AI_I, 350);
  // Names are matched more loosely than by exact spelling: "Modbus TCP" finds what "modbustcp"
  // finds above, and a bus node's type in lower case works too.
  EXPECT_EQ(cli::networkByName(u"Modbus TCP"_s), wizards::Network::ModbusTcp);
  EXPECT_EQ(cli::networkByName(u"bn-ec"_s), wizards::Network::EtherCAT);
  EXPECT_EQ(cli::networkByName(u"Ethernet"_s), std::nullopt);
}

TEST(CliOptions, UsageErrors) {
  // Numbers are refused on both sides of their range: slots 0 and 11, counts -1 and 351. Batch
  // fails with its list alone and with --out alone, so it needs both.
  const char* const lines[] = {
      "",
      "quote",
      "bom --data",
      "bom --slot 11",
      "bom --slot 0",
      "wizard --di-u 351",
      "wizard --di-u -1",
      "wizard --di-u many",
      "bom --slot 2 --station BN-PN",
      "bom --slot 2 --di-u 8",
      "bom --bulk-add",
      "wizard --slot 2",
      "report --station BN-PN",
      "picture --png p.png --zoom 5",
      "bom --name Hall",
      "bom --special 2;RAIL",
      "slots --option TR100",
      "price --pdf x.pdf",
      "batch stations.tsv",
      "batch --out dir",
      "bom extra",
      "bom --store=yes",
  };
  for (const char* line : lines)
    EXPECT_FALSE(parseWords(QString::fromLatin1(line)).error.isEmpty()) << '"' << line << '"';
}

TEST(CliOptions, ChangesOnlyWhenAsked) {
  // Working out a station leaves the data file alone; --store or --save-slot makes the run a
  // changing one.
  EXPECT_FALSE(parseWords(u"wizard --di-u 8"_s).options.changesDataFile());
  EXPECT_TRUE(parseWords(u"wizard --di-u 8 --store"_s).options.changesDataFile());
  const cli::Parsed p = parseWords(u"wizard --di-u 8 --save-slot 3 --name Hall"_s);
  EXPECT_TRUE(p.options.changesDataFile());
  EXPECT_EQ(p.options.saveSlot, 3);
  EXPECT_EQ(p.options.saveName, u"Hall"_s);
}

}  // namespace
