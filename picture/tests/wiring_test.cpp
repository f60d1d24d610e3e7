// The wiring diagram on the bitmap of the wiring window.
#include "picture/wiring.h"
#include "base/commanderror.h"
#include "picture/tests/picture_fixture.h"

using namespace picturetest;

namespace {

class WiringTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    sysInfo = stationOf({"BN-PN", "DI8", "DO8", "NOPE"});
  }
  QImage wimage;
};

TEST_F(WiringTest, DiagramOfTheEntryUnderTheRightClick) {
  struct Case {
    int x;
    QRgb colour;
    QRect where;  // (Trunc((480 - w) / 2), 0), w x h
  };
  for (const Case& c :
       {Case{200, kWireBusNode, {90, 0, 300, 200}}, Case{450, kWireDi8, {190, 0, 100, 150}},
        Case{500, kWireDo8, {0, 0, 480, 100}}}) {  // 520 wide: at x = -20
    SCOPED_TRACE(c.x);
    drawWiringDiagram(store.catalogue(), sysInfo, c.x, wimage);
    ASSERT_EQ(wimage.size(), QSize(480, 420));
    EXPECT_TRUE(near(wimage.pixel(c.where.left() + 5, 5), c.colour, 3));
    EXPECT_TRUE(near(wimage.pixel(c.where.right() - 5, c.where.bottom() - 5), c.colour, 3));
    EXPECT_EQ(hex(wimage.pixel(c.where.right() - 5, c.where.bottom() + 5)),
              hex((c.where.right() - 5) % 102 == 0 ? kTileEdge : kTile));
    if (c.where.left() > 0) {
      EXPECT_EQ(hex(wimage.pixel(c.where.left() - 1, 5)), hex(kTile));
    }
  }
}

TEST_F(WiringTest, TilesToTheLimitOverWhatTheLastUseLeft) {
  drawWiringDiagram(store.catalogue(), sysInfo, 200, wimage);
  // Tiles at 0 to 408 (510 is past the window); the gaps keep the first use's white.
  for (int x = 0; x <= 408; x += 102) EXPECT_EQ(hex(wimage.pixel(x, 300)), hex(kTileEdge));
  EXPECT_EQ(hex(wimage.pixel(406, 300)), hex(kWhite));
  // The next use paints over: the bus node's diagram stays only in the gaps between tiles.
  drawWiringDiagram(store.catalogue(), sysInfo, 450, wimage);
  EXPECT_TRUE(near(wimage.pixel(100, 10), kWireBusNode, 3));
  EXPECT_EQ(hex(wimage.pixel(95, 10)), hex(kTile));
}

TEST_F(WiringTest, EntryNotInTheCatalogueGivesTheTilesAlone) {
  drawWiringDiagram(store.catalogue(), sysInfo, 200, wimage);
  drawWiringDiagram(store.catalogue(), sysInfo, 600, wimage);  // position 3, "NOPE"
  EXPECT_EQ(hex(wimage.pixel(150, 10)), hex(kTile));
  EXPECT_TRUE(near(wimage.pixel(101, 10), kWireBusNode, 3));
}

TEST_F(WiringTest, Failures) {
  // Past the last entry: the sequence's out-of-range error.
  EXPECT_THROW(drawWiringDiagram(store.catalogue(), sysInfo, 900, wimage), CommandError);
  // Wiring pictures that are no JPEG: libjpeg's text.
  sysInfo = stationOf({"BN-PN", "BADWIRE", "NOWIRE"});
  try {
    drawWiringDiagram(store.catalogue(), sysInfo, 450, wimage);
    ADD_FAILURE();
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Not a JPEG file: starts with 0x67 0x61"));
  }
  try {
    drawWiringDiagram(store.catalogue(), sysInfo, 500, wimage);
    ADD_FAILURE();
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Empty input file"));
  }
}

}  // namespace
