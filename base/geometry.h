#pragma once

#include <QPoint>
#include <QtGlobal>
#include <optional>

// Pixel geometry of the station picture at full size, said once: the hit test, the drawing,
// the tiles, the picture controls and the editing clicks all take their numbers from here. The
// drawing uses the catalogue widths; the hit test uses a fixed grid of a 375-pixel bus node and
// 102-pixel modules.
namespace geometry {

inline constexpr int kBusNodeWidth = 375;
inline constexpr int kModuleWidth = 102;
inline constexpr int kPictureHeight = 850;
inline constexpr int kHitLimit = 10000;  // right of this no position is hit
// Whole stations hold a bus node and at most 64 modules.
inline constexpr int kMaxEntries = 65;

// The working canvas of a redraw is this wide, or as wide as the station when that is more.
inline constexpr int kWorkingWidth = 5435;
// The picture control Image1; the first drawing on a picture that does not exist yet makes it
// this size.
inline constexpr int kControlWidth = 6905;
inline constexpr int kControlHeight = 855;

// The largest picture a station may have, and so the widest a catalogue row may make one
// module: more than twice a full station of 102-pixel modules (7010), a working canvas of
// 56 MB. A catalogue width outside 0 to this, or a station that would be wider, is refused
// before anything is drawn.
inline constexpr int kMaxPictureWidth = 16384;
inline constexpr int kMaxModuleWidth = kMaxPictureWidth;

// The background tile is repeated at this pitch. The redraw's limit lies kCanvasMargin left of
// its canvas's right edge; the other three places that draw tiles have fixed limits.
inline constexpr int kTilePitch = 102;
inline constexpr int kCanvasMargin = 205;
inline constexpr int kEmptyBackgroundLimit = 5230;
inline constexpr int kZoomLimit = 6810;
inline constexpr int kWiringLimit = 480;

// The bitmap of the wiring window.
inline constexpr int kWiringWidth = 480;
inline constexpr int kWiringHeight = 420;

// The clicks the editing commands accept: single modules and completing clicks from the first
// column right of the bus node, the two ends of a range from 32 pixels inside the bus node (its
// last 32 pixels pick module 1); both up to kHitLimit.
inline constexpr int kModuleClickFirst = kBusNodeWidth + 1;
inline constexpr int kRangeClickFirst = 344;

// The scissors marker sits this far right of the clicked module's left edge, at this y.
inline constexpr int kKnipOffsetX = 40;
inline constexpr int kKnipY = 120;

// Top-left corner of the scissors marker for a left click at x: 40 pixels right of the clicked
// module's left edge, Trunc((x - 375) / 102) * 102 + 415, at y 120.
constexpr QPoint knipPosition(int clickX) {
  return QPoint(
      (clickX - kBusNodeWidth) / kModuleWidth * kModuleWidth + kBusNodeWidth + kKnipOffsetX,
      kKnipY);
}

// Trunc((x - 375) / 102) + 1, the division taken with fractions and cut toward zero.
constexpr int PositionAtX(int x) {
  return (x - kBusNodeWidth) / kModuleWidth + 1;
}

// The position under x: 0 for x < 376 (pixel column 375 counts as the bus node), PositionAtX
// for 376 <= x <= 10000, none above.
constexpr std::optional<int> hitTest(int x) {
  if (x < kModuleClickFirst) return 0;
  if (x <= kHitLimit) return PositionAtX(x);
  return std::nullopt;
}

// The width of the finished picture of a sequence whose drawn widths sum to x and whose last
// entry is w wide: the sum, once more the last width, and 5. In 64 bits, so that the widths of
// any catalogue can be summed and checked against kMaxPictureWidth.
constexpr qint64 pictureWidth(qint64 x, qint64 lastWidth) {
  return x + lastWidth + 5;
}

}  // namespace geometry
