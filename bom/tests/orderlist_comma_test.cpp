// The order list under a decimal-comma locale. The locale comes from the environment, set before
// anything asks Qt for the system locale, so this file has its own main.
#include <cstdlib>

#include "bom/tests/orderlist_cases.h"

namespace {

using ordertest::OrderListTest;

TEST_F(OrderListTest, RunsUnderADecimalComma) {
  EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
}

}  // namespace

int main(int argc, char** argv) {
  setenv("LC_ALL", "nl_NL.UTF-8", 1);
  setenv("LANG", "nl_NL.UTF-8", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
