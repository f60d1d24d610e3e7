/*
 * Pins the mapping from a pixel column to a station position at the columns where it changes.
 */
#include <gtest/gtest.h>

#include "base/geometry.h"

TEST(GeometryTest, HitTest) {
  // Position 1 is one column narrower than the others, 376 to 476, because column 375 counts as
  // the bus node. The next starts at 375 + 102 = 477.
  const std::pair<int, std::optional<int>> cases[] = {{0, 0},
                                                      {343, 0},
                                                      {375, 0},
                                                      {376, 1},
                                                      {476, 1},
                                                      {477, 2},
                                                      {578, 2},
                                                      {579, 3},
                                                      {6904, 65},
                                                      {10000, 95},
                                                      {10001, std::nullopt}};
  for (const auto& [x, position] : cases) EXPECT_EQ(geometry::hitTest(x), position) << x;
}

TEST(GeometryTest, PositionAtXCutsTowardZero) {
  // hitTest gives 0 here, but the bare formula gives -31 / 102 + 1 = 1.
  EXPECT_EQ(geometry::PositionAtX(344), 1);
  EXPECT_EQ(geometry::PositionAtX(274), 1);  // -101 / 102 cuts to 0
  EXPECT_EQ(geometry::PositionAtX(273), 0);
  EXPECT_EQ(geometry::PositionAtX(681), 4);
  EXPECT_EQ(geometry::PositionAtX(782), 4);
}
