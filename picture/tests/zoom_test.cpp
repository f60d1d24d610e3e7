// The zoom: the stretched rectangle, the tiles around it, and the full size coming back.
#include "picture/zoom.h"
#include "picture/tests/picture_fixture.h"

using namespace picturetest;

namespace {

TEST(ZoomSize, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(zoom::size({5435, 850}, 10), QSize(544, 85));    // 543.5
  EXPECT_EQ(zoom::size({5435, 850}, 75), QSize(4076, 638));  // 4076.25, 637.5
  EXPECT_EQ(zoom::size({5435, 850}, 33), QSize(1794, 280));  // 1793.55, 280.5
  EXPECT_EQ(zoom::size({5435, 850}, 100), QSize(5435, 850));
  EXPECT_EQ(zoom::size({7010, 850}, 50), QSize(3505, 425));
  EXPECT_EQ(zoom::roundHalfToEven(5, 2), 2);
  EXPECT_EQ(zoom::roundHalfToEven(7, 2), 4);
  EXPECT_EQ(zoom::roundHalfToEven(251, 100), 3);
  EXPECT_EQ(zoom::roundHalfToEven(249, 100), 2);
  EXPECT_EQ(zoom::roundHalfToEven(-5, 2), -2);
}

bool whiteish(QRgb c) {
  return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
}

// After a redraw of "BN-PN", "DI8", "DO8" (686 x 850, zoom source 5435 x 850), the zoomed
// station covers R(5435 p / 100) x R(850 p / 100) from the top-left, over tiles. The zoom
// source's last rows and columns are white (below and right of the tiles), so the edges of the
// stretched rectangle show as white next to tile grey.
TEST_F(PictureTest, ZoomStretchesTheZoomSourceIntoItsRectangle) {
  redraw(stationOf({"BN-PN", "DI8", "DO8"}));
  struct Case {
    int percent;
    int width;
    int height;
  };
  for (const Case& c :
       {Case{10, 544, 85}, Case{75, 4076, 638}, Case{33, 1794, 280}, Case{50, 2718, 425}}) {
    SCOPED_TRACE(c.percent);
    zoomPicture(store.catalogue(), view, c.percent);
    ASSERT_EQ(view.picture.size(), QSize(686, 850));
    const QRgb inside = view.picture.pixel(50, c.height - 1);
    EXPECT_TRUE(whiteish(inside)) << hex(inside);
    EXPECT_EQ(hex(view.picture.pixel(50, c.height)), hex(kTile));
    if (c.width < 686) {
      const QRgb right = view.picture.pixel(c.width - 1, c.height / 2);
      EXPECT_TRUE(whiteish(right)) << hex(right);
      EXPECT_EQ(hex(view.picture.pixel(c.width, c.height / 2)), hex(kTile));
    }
    // The bus node, scaled, at the top-left.
    EXPECT_TRUE(near(view.picture.pixel(c.width / 40, c.height / 4), kBusNode, 3));
  }
}

TEST_F(PictureTest, ZoomTilesThePictureToItsLimit) {
  redraw(fullStation());
  zoomPicture(store.catalogue(), view, 10);  // 701 x 85
  EXPECT_EQ(view.picture.size(), QSize(7010, 850));
  for (int x = 714; x <= 6834; x += 102) ASSERT_EQ(hex(view.picture.pixel(x, 300)), hex(kTileEdge));
  EXPECT_EQ(hex(view.picture.pixel(6936, 300)), hex(kWhite));  // no tile past 6834
}

TEST_F(PictureTest, FullSizeComesBackOneToOne) {
  for (const SysInfo& s : {stationOf({"BN-PN", "DI8", "DO8"}), fullStation(), SysInfo()}) {
    redraw(s);
    const QImage drawn = view.picture.copy();
    zoomPicture(store.catalogue(), view, 37);
    EXPECT_NE(view.picture, drawn);
    zoomPicture(store.catalogue(), view, 100);
    EXPECT_EQ(view.picture.size(), drawn.size());
    EXPECT_TRUE(view.picture == drawn);
  }
}

TEST_F(PictureTest, ZoomWithoutTheTileDrawsOnlyTheZoomSource) {
  store.Close();
  open(blockCatalogue(false));
  redraw(stationOf({"BN-PN", "DI8", "DO8"}));
  const QImage drawn = view.picture.copy();
  zoomPicture(store.catalogue(), view, 50);
  EXPECT_EQ(hex(view.picture.pixel(600, 600)), hex(drawn.pixel(600, 600)));
  EXPECT_TRUE(near(view.picture.pixel(100, 100), kBusNode, 3));
}

TEST_F(PictureTest, ZoomBeforeAnyRedraw) {
  zoomPicture(store.catalogue(), view, 50);  // no zoom source yet: tiles only
  ASSERT_EQ(view.picture.size(), QSize(6905, 855));
  EXPECT_EQ(hex(view.picture.pixel(6834, 10)), hex(kTileEdge));
}

}  // namespace

// The zoomed picture let go at 100 is the next zoom step's memory, and the zoom source a redraw
// lets go is the next redraw's canvas: the same pixels as drawn in new bitmaps.
TEST_F(PictureTest, TheNextZoomAndRedrawDrawInTheMemoryTheLastOnesLetGo) {
  const auto apart = [](const StationView& v) {
    StationView copy;
    copy.zoomSource = v.zoomSource.copy();
    copy.picture =
        v.picture.constBits() == v.zoomSource.constBits() ? copy.zoomSource : v.picture.copy();
    return copy;
  };
  redraw(fullStation());
  StationView fresh = apart(view);
  zoomPicture(store.catalogue(), view, 37);
  zoomPicture(store.catalogue(), view, 100);
  ASSERT_FALSE(view.spare.isNull());
  const uchar* zoomed = view.spare.constBits();
  zoomPicture(store.catalogue(), view, 37);
  zoomPicture(store.catalogue(), fresh, 37);
  EXPECT_EQ(view.picture.constBits(), zoomed);
  EXPECT_TRUE(view.picture == fresh.picture);
  EXPECT_TRUE(view.spare.isNull());

  zoomPicture(store.catalogue(), view, 100);
  redraw(stationOf({"BN-PN", "DI8", "DO8"}));
  redraw(fullStation());
  const uchar* first = view.zoomSource.constBits();
  SysInfo allDo8 = stationOf({"BN-PN"});
  for (int i = 0; i < 64; ++i) allDo8.append(QStringLiteral("DO8"));
  redraw(allDo8);
  ASSERT_FALSE(view.spare.isNull());
  EXPECT_EQ(view.spare.constBits(), first);
  fresh = apart(view);
  redraw(fullStation());
  composeStation(store.catalogue(), fullStation(), fresh);
  EXPECT_EQ(view.zoomSource.constBits(), first);
  EXPECT_TRUE(view.picture == fresh.picture);
  EXPECT_TRUE(view.zoomSource == fresh.zoomSource);
}
