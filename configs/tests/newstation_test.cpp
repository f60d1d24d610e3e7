// What New does around its redraw.
#include <gtest/gtest.h>

#include "configs/newstation.h"
#include "testsupport/stations.h"

TEST(NewStation, EmptiesTheStation) {
  SysInfo s = stationOf({"BN-PN", "DI8"});
  configs::emptyStation(s);
  EXPECT_EQ(s.count(), 0);
}
