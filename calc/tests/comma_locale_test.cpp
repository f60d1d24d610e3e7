// The panel under a decimal-comma locale. The locale comes from the environment, set before
// anything asks Qt for the system locale, so this file has its own main.
#include <QLocale>
#include <cstdlib>

#include "calc/bereken.h"
#include "calc/tests/calc_fixture.h"

using namespace calctest;

using CommaLocale = CalcTest;

TEST_F(CommaLocale, AmountsOnThePanelUseTheDecimalComma) {
  ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
  InfoPanel panel;
  Bereken(store.catalogue(), stationOf({"BN-PN", "PM2", "DI4", "DI8", "AI2_U"}), panel);
  EXPECT_EQ(panel.INFlist.value(infokey::SpUsed), QStringLiteral("0,105"));
  EXPECT_EQ(panel.INFlist.value(infokey::SpResult), QStringLiteral("4,895"));
  EXPECT_EQ(panel.INFlist.value(infokey::IpResult), QStringLiteral("13,95"));
  EXPECT_EQ(panel.INFlist.value(infokey::SystemLength), QStringLiteral("100,5"));
  EXPECT_EQ(panel.INFlist.value(infokey::SystemPowerAmps), QStringLiteral("5"));
  EXPECT_EQ(panel.INFlist.value(infokey::PiiUsed), QStringLiteral("44"));

  // A station that is not walked takes its Results from the capacity rows as they read.
  QStringList types{QStringLiteral("BN-PN")};
  for (int i = 0; i < 65; ++i) types << QStringLiteral("DI8");
  Bereken(store.catalogue(), stationOf(types), panel);
  EXPECT_EQ(panel.INFlist.value(infokey::SpResult), QStringLiteral("5"));
  EXPECT_EQ(panel.INFlist.value(infokey::IpResult), QStringLiteral("14"));
  EXPECT_EQ(panel.INFlist.value(infokey::SystemLength), QStringLiteral("893,5"));
}

int main(int argc, char** argv) {
  setenv("LC_ALL", "nl_NL.UTF-8", 1);
  setenv("LANG", "nl_NL.UTF-8", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
