#pragma once

#include <optional>

// Pixel geometry of the station picture at full size. The drawing uses the catalogue widths;
// the hit test uses a fixed grid of a 375-pixel bus node and 102-pixel modules.
namespace geometry {

inline constexpr int kBusNodeWidth = 375;
inline constexpr int kModuleWidth = 102;
inline constexpr int kPictureHeight = 850;
inline constexpr int kHitLimit = 10000;  // right of this no position is hit
// Whole stations hold a bus node and at most 64 modules.
inline constexpr int kMaxEntries = 65;

// Trunc((x - 375) / 102) + 1, the division taken with fractions and cut toward zero.
constexpr int PositionAtX(int x) {
  return (x - kBusNodeWidth) / kModuleWidth + 1;
}

// The position under x: 0 for x < 376 (pixel column 375 counts as the bus node), PositionAtX
// for 376 <= x <= 10000, none above.
constexpr std::optional<int> hitTest(int x) {
  if (x < kBusNodeWidth + 1) return 0;
  if (x <= kHitLimit) return PositionAtX(x);
  return std::nullopt;
}

// The width of the finished picture of a sequence whose drawn widths sum to x and whose last
// entry is w wide: the sum, once more the last width, and 5.
constexpr int pictureWidth(int x, int lastWidth) {
  return x + lastWidth + 5;
}

}  // namespace geometry
