// Markers drawn into the memory the station picture shares with the zoom source: the picture
// shows what a marker drawn on a copy of it shows, no copy of the picture is made, and the zoom
// source is put back pixel for pixel, also for overlapping markers, markers past the edge and a
// picture held elsewhere too. The zoom over markers is the zoom over a marked copy.
#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "base/commanderror.h"
#include "picture/canvas.h"
#include "picture/marks.h"
#include "picture/tests/picture_fixture.h"
#include "picture/zoom.h"
#include "testsupport/stations.h"

using namespace picturetest;

namespace {

// A half-transparent square, as a marker blends with what is under it.
void drawSquare(QImage& picture, QRect area) {
  QPainter p(&picture);
  p.fillRect(area, QColor(200, 30, 30, 140));
}

void drawAll(StationView& view, const std::vector<QRect>& areas) {
  for (const QRect& a : areas) marks::draw(view, a, [a](QImage& p) { drawSquare(p, a); });
}

QImage markedCopy(const QImage& picture, const std::vector<QRect>& areas) {
  QImage copy = picture.copy();
  for (const QRect& a : areas) drawSquare(copy, a);
  return copy;
}

struct Case {
  const char* name;
  std::vector<QRect> areas;
};

const Case kCases[] = {
    {"one marker", {QRect(415, 120, 40, 40)}},
    {"two overlapping", {QRect(415, 120, 40, 40), QRect(430, 140, 40, 40)}},
    {"past the right and the bottom edge", {QRect(660, 830, 40, 40)}},
    {"outside", {QRect(900, 120, 40, 40)}},
};

}  // namespace

TEST_F(PictureTest, MarkersAreDrawnInTheSharedMemoryAndPutBackPixelForPixel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    redraw(stationOf({"BN-PN", "DI8", "DO8"}));
    // A canvas as wide as the station: the two share it. (The redraw shows a narrower station
    // in its wider canvas's memory, read only: the picture here is a bitmap of its own.)
    view.picture = view.picture.copy();
    view.zoomSource = view.picture;
    const QImage drawn = view.picture.copy();
    const QImage marked = markedCopy(drawn, c.areas);
    const uchar* memory = view.picture.constBits();

    drawAll(view, c.areas);
    EXPECT_TRUE(view.picture == marked);
    EXPECT_EQ(view.picture.constBits(), memory);
    EXPECT_EQ(view.zoomSource.constBits(), memory);

    StationView kept = view;
    marks::clear(kept, marks::Picture::Kept);
    EXPECT_TRUE(kept.picture == marked);
    EXPECT_TRUE(kept.zoomSource == drawn);
    EXPECT_TRUE(kept.marks.empty());

    kept = StationView();
    marks::clear(view, marks::Picture::Cleared);
    EXPECT_TRUE(view.picture == drawn);
    EXPECT_TRUE(view.zoomSource == drawn);
    EXPECT_EQ(view.picture.constBits(), view.zoomSource.constBits());
    EXPECT_TRUE(view.marks.empty());
  }
}

// A copy held elsewhere (the clipboard's) keeps its pixels: the marker goes on a copy of the
// picture of its own, as it always did.
TEST_F(PictureTest, APictureHeldElsewhereIsMarkedOnACopy) {
  redraw(stationOf({"BN-PN", "DI8", "DO8"}));
  view.zoomSource = view.picture;
  const QImage held = view.picture;
  const QImage drawn = view.picture.copy();
  const std::vector<QRect> areas{QRect(415, 120, 40, 40)};
  drawAll(view, areas);
  EXPECT_TRUE(view.picture == markedCopy(drawn, areas));
  EXPECT_TRUE(held == drawn);
  EXPECT_TRUE(view.zoomSource == drawn);
  EXPECT_TRUE(view.marks.empty());
}

// The zoom, and the empty background, over a picture with markers draw what they draw over a
// marked copy with the zoom source apart; at 100 the zoom source comes back without them.
TEST_F(PictureTest, TheZoomAndTheBackgroundOverMarkersAreThoseOverAMarkedCopy) {
  const std::vector<QRect> areas{QRect(415, 120, 40, 40), QRect(6850, 300, 40, 40)};
  for (int percent : {10, 50, 90, 100}) {
    SCOPED_TRACE(percent);
    redraw(fullStation());
    const QImage drawn = view.picture.copy();
    StationView expected;
    expected.picture = markedCopy(drawn, areas);
    expected.zoomSource = drawn.copy();
    drawAll(view, areas);
    zoomPicture(store.catalogue(), view, percent);
    zoomPicture(store.catalogue(), expected, percent);
    EXPECT_TRUE(view.picture == expected.picture);
    EXPECT_TRUE(view.zoomSource == drawn);
  }
  redraw(fullStation());
  const QImage drawn = view.picture.copy();
  StationView expected;
  expected.picture = markedCopy(drawn, areas);
  expected.zoomSource = drawn.copy();
  drawAll(view, areas);
  drawEmptyBackground(store.catalogue(), view);
  drawEmptyBackground(store.catalogue(), expected);
  EXPECT_TRUE(view.picture == expected.picture);
  EXPECT_TRUE(view.zoomSource == drawn);
}

// What a command keeps of the picture while it draws in the picture's memory: three bytes a
// pixel, the same pixels again when unpacked; a picture that is not opaque everywhere is not
// packed.
TEST_F(PictureTest, APackedPictureUnpacksToTheSamePixels) {
  redraw(fullStation());
  const QImage packed = canvas::packed(view.picture);
  ASSERT_FALSE(packed.isNull());
  EXPECT_EQ(packed.format(), QImage::Format_RGB888);
  const QImage unpacked = canvas::unpacked(packed);
  EXPECT_EQ(unpacked.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(unpacked == view.picture);
  // Shown as it is, the packed picture looks the same.
  EXPECT_TRUE(packed.convertToFormat(QImage::Format_ARGB32_Premultiplied) == view.picture);

  QImage seeThrough = view.picture.copy();
  seeThrough.setPixel(7000, 849, qRgba(0, 0, 0, 0));
  EXPECT_TRUE(canvas::packed(seeThrough).isNull());
  EXPECT_TRUE(canvas::packed(view.picture.convertToFormat(QImage::Format_RGB32)).isNull());
}

// A station narrower than the working canvas is shown in the canvas's own memory, read only: the
// redraw copies no picture, the next redraw draws in the bitmap the last one let go, and a
// marker, a zoom step or a redraw that fails leave the zoom source as that redraw drew it.
TEST_F(PictureTest, ANarrowStationIsShownInTheCanvasMemory) {
  const SysInfo narrow = stationOf({"BN-PN", "DI8", "DO8"});
  redraw(narrow);
  const uchar* first = view.zoomSource.constBits();
  ASSERT_LT(view.picture.width(), view.zoomSource.width());
  EXPECT_EQ(view.picture.constBits(), first);
  EXPECT_EQ(view.picture.bytesPerLine(), view.zoomSource.bytesPerLine());
  redraw(narrow);
  ASSERT_FALSE(view.spare.isNull());
  EXPECT_EQ(view.spare.constBits(), first);
  const uchar* second = view.zoomSource.constBits();
  // The same redraw over a picture of its own gives the same pixels.
  StationView apart;
  apart.picture = view.picture.copy();
  redraw(narrow);
  composeStation(store.catalogue(), narrow, apart);
  EXPECT_EQ(view.zoomSource.constBits(), first);
  EXPECT_EQ(view.picture.constBits(), first);
  EXPECT_EQ(view.spare.constBits(), second);
  EXPECT_TRUE(view.picture == apart.picture);
  EXPECT_TRUE(view.zoomSource == apart.zoomSource);

  const std::vector<QRect> areas{QRect(415, 120, 40, 40)};
  const QImage drawn = view.zoomSource.copy();
  drawAll(view, areas);
  EXPECT_TRUE(view.picture == markedCopy(apart.picture, areas));
  EXPECT_TRUE(view.zoomSource == drawn);
  drawAll(apart, areas);
  for (int percent : {37, 100}) {
    zoomPicture(store.catalogue(), view, percent);
    zoomPicture(store.catalogue(), apart, percent);
    EXPECT_TRUE(view.picture == apart.picture) << percent;
    EXPECT_TRUE(view.zoomSource == drawn) << percent;
  }

  redraw(narrow);
  const QImage before = view.zoomSource.copy();
  sysInfo = stationOf({"BN-PN", "DI8", "BADPNG"});
  EXPECT_THROW(composeStation(store.catalogue(), sysInfo, view), CommandError);
  EXPECT_TRUE(view.zoomSource == before);
  EXPECT_EQ(view.picture.width(), before.width());
}
