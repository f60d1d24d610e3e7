#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "calc/infopanel.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/stations.h"

namespace calctest {

// A bus node row: width 375 and its process image and supplies.
inline datafile::CatalogueRow busNode(const char* type, const char* levnr, int piiBits, int pioBits,
                                      int voedSys, int voedIO) {
  datafile::CatalogueRow r;
  r.type = QString::fromLatin1(type);
  r.mw = 375;
  r.levnr = QString::fromLatin1(levnr);
  r.omsch = QStringLiteral("Bus node ") + r.type;
  r.prijs = QStringLiteral("250");
  r.piiBits = piiBits;
  r.pioBits = pioBits;
  r.voedSys = voedSys;
  r.voedIO = voedIO;
  return r;
}

// A slice module row: width 102, its currents and power loss, and its channels.
inline datafile::CatalogueRow module(const char* type, const char* levnr, const char* verbSys,
                                     const char* verbIO, const char* powerLoss,
                                     std::initializer_list<std::pair<schema::Field, int>> ch = {}) {
  datafile::CatalogueRow r;
  r.type = QString::fromLatin1(type);
  r.mw = 102;
  r.levnr = QString::fromLatin1(levnr);
  r.omsch = QStringLiteral("Module ") + r.type;
  r.prijs = QStringLiteral("40");
  r.verbSys = QString::fromLatin1(verbSys);
  r.verbIO = QString::fromLatin1(verbIO);
  r.powerLoss = QString::fromLatin1(powerLoss);
  for (const auto& [field, count] : ch)
    for (std::size_t i = 0; i < schema::kChannelFields.size(); ++i)
      if (schema::kChannelFields[i] == field) r.channels[i] = count;
  return r;
}

// The catalogue that the tests of this folder share. Every figure the tests expect is worked
// out from these rows.
inline datafile::Contents smallCatalogue() {
  using F = schema::Field;
  datafile::Contents contents;
  contents.catalogue = {
      // Bus nodes. BN-MB offers 2.5 A and 3.5 A, read as 2 and 4 (halves to the even one).
      busNode("BN-PN", "63728", 256, 256, 3, 10),
      busNode("BN-MB", "63727", 128, 64, 0, 0),
      busNode("BN-XX", "12345", 32, 32, 1, 1),  // outside the bus-node number range
      // Modules with channel rows.
      module("DI4", "63867", "0.0125", "0.01", "0.35", {{F::DI, 4}}),
      module("DI8", "63907", "0.0075", "0", "0.5", {{F::DI, 8}}),
      module("AI2_U", "63858", "0.035", "0.02", "0.6", {{F::AI_U, 2}}),
      module("AO4_U", "63988", "0.1", "0.25", "1.2", {{F::AO_U, 4}}),
      module("DO8", "64007", "0.02", "0.5", "0.8", {{F::DO, 8}}),
      // An input number without a channel row: its bits count, no row grows.
      module("DI2_PARA_X", "63830", "0.01", "0", "0.2", {{F::DI_PARA, 2}}),
      // Mixed channels on one input module: 2 + 3 + 16 x (1 + 1) = 37 bits.
      module("MIX_IN", "63831", "0", "0", "0",
             {{F::DI, 2}, {F::DI_2O3, 3}, {F::AI_TC, 1}, {F::AI_TC7, 1}}),
      // Power modules and a potential distributor.
      module("PM", "63757", "0.01", "0", "1"),
      module("PM2", "63758", "0.05", "0.02", "1.5"),
      module("PD", "63800", "0", "0", "0.1"),
      // Modules for the supply budgets.
      module("HOG", "63952", "0.7", "0", "0.4", {{F::DO_2A, 2}}),
      module("IO10", "63954", "0", "10", "2", {{F::DO_REL230, 2}}),
      module("IO25", "63954", "0", "25", "2", {{F::DO_REL230, 2}}),
      module("BOTH", "63953", "3", "14", "3", {{F::DO_PWM, 2}}),
      module("BAD", "63A47", "0.1", "0.1", "0.1"),
      module("BLANK_NR", "", "0.1", "0.1", "0.1"),
      busNode("BN-NOLEV", "", 16, 16, 1, 1),  // a bus node without a supplier number
      // Every channel column a different count, for the process-image sums.
      module("ALL", "63999", "0", "0", "0",
             {{F::DI, 1},
              {F::DI_PARA, 2},
              {F::DI_NPN, 3},
              {F::DI_ETS, 4},
              {F::DI_2O3, 5},
              {F::AI_U, 6},
              {F::AI_I, 7},
              {F::AI_UPN, 8},
              {F::AI_RTD, 9},
              {F::AI_TC, 10},
              {F::AI_TC7, 11},
              {F::DO, 12},
              {F::DO_NPN, 13},
              {F::DO_ETS, 14},
              {F::DO_2A, 15},
              {F::DO_PWM, 16},
              {F::DO_REL230, 17},
              {F::AO_U, 18},
              {F::AO_UPN, 19}}),
  };
  auto& mb = contents.catalogue[1];
  mb.overrides[QStringLiteral("VoedSys")] = 2.5;
  mb.overrides[QStringLiteral("VoedIO")] = 3.5;
  // A row of another width: no part in the calculation, but the placement reads its currents.
  auto wide = module("WIDE", "63907", "1", "1", "9", {{F::DI, 8}});
  wide.mw = 200;
  contents.catalogue.push_back(wide);
  // The bus node's own currents count nowhere.
  contents.catalogue[0].verbSys = QStringLiteral("5");
  contents.catalogue[0].verbIO = QStringLiteral("20");
  contents.catalogue[0].powerLoss = QStringLiteral("7");
  contents.decimalType = QString();  // keep the REAL overrides as REAL
  return contents;
}

// A figure written with "." as it reads on the panel under the user's locale.
inline QString loc(const char* dotted) {
  return QString::fromLatin1(dotted).replace(u'.', QLocale::system().decimalPoint());
}

// A temp work directory holding a data file written by datafile::write, and the store opened on it.
class CalcTest : public ::testing::Test {
 protected:
  void openWith(const datafile::Contents& contents) {
    ASSERT_TRUE(dir.isValid());
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  }
  void SetUp() override { openWith(smallCatalogue()); }

  QTemporaryDir dir;
  Store store;
};

}  // namespace calctest

// Amounts in failure messages as they are written.
inline void PrintTo(const Amount& a, std::ostream* os) {
  *os << a.toString(QLocale::c()).toStdString();
}
