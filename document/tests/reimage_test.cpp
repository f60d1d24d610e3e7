// The redraw: geometry of the composed picture, the tiles, transparency, the working canvas,
// and what a failing picture leaves behind.
#include "base/commanderror.h"
#include "document/tests/redraw_fixture.h"

using namespace picturetest;

namespace {

QStringList list(std::initializer_list<const char*> texts) {
  QStringList l;
  for (const char* t : texts) l << QString::fromLatin1(t);
  return l;
}

struct GeometryCase {
  const char* name;
  SysInfo station;
  int width;
  std::vector<std::pair<int, QRgb>> drawnAt;  // left edge of a drawn entry and its colour
};

std::vector<GeometryCase> geometryCases() {
  SysInfo tooLong = fullStation();
  tooLong.append(QStringLiteral("DI8"));
  std::vector<std::pair<int, QRgb>> full{{0, kBusNode}};
  for (int k = 1; k <= 64; ++k) full.emplace_back(375 + 102 * (k - 1), k % 2 ? kDi8 : kDo8);
  return {
      {"three entries",
       stationOf({"BN-PN", "DI8", "DO8"}),
       686,
       {{0, kBusNode}, {375, kDi8}, {477, kDo8}}},
      {"empty station", SysInfo(), 5, {}},
      {"bus node and 64 modules", fullStation(), 7010, full},
      {"more than 65 entries", tooLong, 5, {}},
      {"unknown bus node", stationOf({"BN-XX", "DI8", "DO8"}), 311, {{0, kDi8}, {102, kDo8}}},
      {"empty bus node entry", stationOf({"", "DI8"}), 209, {{0, kDi8}}},
      {"unknown last entry",
       stationOf({"BN-PN", "DI8", "NOPE"}),
       482,
       {{0, kBusNode}, {375, kDi8}}},
      {"unknown entry closes up",
       stationOf({"BN-PN", "NOPE", "DO8"}),
       584,
       {{0, kBusNode}, {375, kDo8}}},
  };
}

TEST_F(RedrawTest, GeometryOfTheComposedPicture) {
  for (const GeometryCase& c : geometryCases()) {
    SCOPED_TRACE(c.name);
    redraw(c.station);
    EXPECT_EQ(view.picture.size(), QSize(c.width, 850));
    EXPECT_EQ(view.zoomSource.size(), QSize(std::max(5435, c.width), 850));
    for (std::size_t i = 0; i < c.drawnAt.size(); ++i) {
      const auto [x, colour] = c.drawnAt[i];
      EXPECT_EQ(hex(view.picture.pixel(x, 10)), hex(colour)) << "entry " << i << " at " << x;
      const int right =
          i + 1 < c.drawnAt.size() ? c.drawnAt[i + 1].first : x + (colour == kBusNode ? 375 : 102);
      EXPECT_EQ(hex(view.picture.pixel(right - 1, 590)), hex(colour)) << "right edge " << i;
    }
    if (c.drawnAt.empty()) {
      EXPECT_EQ(hex(view.picture.pixel(0, 10)), hex(kTileEdge));
    }
    // Right of the station and below the modules the tiles show.
    if (c.width > 5 && !c.drawnAt.empty()) {
      const int after = c.drawnAt.back().first + 102;
      if (after < c.width) {
        EXPECT_NE(view.picture.pixel(after, 10), c.drawnAt.back().second);
      }
      EXPECT_EQ(hex(view.picture.pixel(102, 700)), hex(kTileEdge));
    }
  }
}

TEST_F(RedrawTest, TilesAtTheirPositions) {
  // The usual canvas: 5435 wide, limit 5230, tiles at 0 to 5304. The tile is 100 wide and
  // 800 high, so the 2 columns between tiles and the rows below them keep the canvas's white.
  redraw(stationOf({"BN-PN"}));
  const QImage& canvas = view.zoomSource;
  for (int x = 0; x <= 5304; x += 102) {
    ASSERT_EQ(hex(canvas.pixel(x, 700)), hex(kTileEdge)) << x;
    ASSERT_EQ(hex(canvas.pixel(x + 1, 700)), hex(kTile)) << x;
    ASSERT_EQ(hex(canvas.pixel(x + 100, 700)), hex(kWhite)) << x;
  }
  EXPECT_EQ(hex(canvas.pixel(5406, 700)), hex(kWhite));
  EXPECT_EQ(hex(canvas.pixel(5434, 10)), hex(kWhite));
  EXPECT_EQ(hex(canvas.pixel(400, 820)), hex(kWhite));

  // A canvas wider than 5435 (the full station, 7010) takes its limit from its own width:
  // 7010 - 205 = 6805, tiles at 0 to 6834.
  redraw(fullStation());
  EXPECT_EQ(hex(view.picture.pixel(6834, 700)), hex(kTileEdge));
  EXPECT_EQ(hex(view.picture.pixel(6936, 700)), hex(kWhite));
}

TEST_F(RedrawTest, ModulePicturesShowTheTilesThroughTheirTransparency) {
  redraw(stationOf({"BN-PN", "DI8", "DO8"}));
  // DI8 spans 375 to 476; the tile edges at 408 and the tile between show through.
  EXPECT_EQ(hex(view.picture.pixel(408, 250)), hex(kTileEdge));
  EXPECT_EQ(hex(view.picture.pixel(409, 250)), hex(kTile));
  EXPECT_EQ(hex(view.picture.pixel(408, 150)), hex(kDi8));
  // Gap between tiles (x = 406, 407): white shows through as well.
  EXPECT_EQ(hex(view.picture.pixel(406, 250)), hex(kWhite));
  // Half-transparent green over grey.
  const QRgb half = view.picture.pixel(420, 320);
  EXPECT_TRUE(near(half, qRgb(64, 191, 64))) << hex(half);
  // Opaque pictures hide the tiles.
  EXPECT_EQ(hex(view.picture.pixel(510, 250)), hex(kDo8));
}

TEST_F(RedrawTest, WorkingCanvasKeepsTheOldPixelsWhereTheyOverlap) {
  view.picture = block({6905, 855}, kOld).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  redraw(stationOf({"BN-PN", "DO8"}));
  const QImage& canvas = view.zoomSource;
  EXPECT_EQ(canvas.size(), QSize(5435, 850));
  EXPECT_EQ(hex(canvas.pixel(100, 700)), hex(kOld));  // between two tiles
  EXPECT_EQ(hex(canvas.pixel(5420, 10)), hex(kOld));  // right of the last tile
  EXPECT_EQ(hex(canvas.pixel(10, 849)), hex(kOld));   // below the tiles
  EXPECT_EQ(view.picture.size(), QSize(584, 850));

  // The next redraw starts from that 584-wide picture: white right of it.
  redraw(stationOf({"BN-PN", "DO8"}));
  EXPECT_EQ(hex(view.zoomSource.pixel(100, 700)), hex(kOld));
  EXPECT_EQ(hex(view.zoomSource.pixel(1000, 820)), hex(kWhite));
  EXPECT_EQ(hex(view.zoomSource.pixel(5420, 10)), hex(kWhite));

  // A station wider than the old picture: a canvas of W, white right of the old pixels.
  view.picture = block({6905, 855}, kOld).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  redraw(fullStation());
  EXPECT_EQ(view.zoomSource.size(), QSize(7010, 850));
  EXPECT_EQ(hex(view.picture.pixel(6904, 820)), hex(kOld));
  EXPECT_EQ(hex(view.picture.pixel(6905, 820)), hex(kWhite));
}

TEST_F(RedrawTest, OpaqueTileOfAFullPitchLeavesNoOldPixelUnderIt) {
  // A 102-wide opaque tile covers the canvas from 0 to 5406 and 800 rows down; the old
  // pixels stay right of it and below it.
  datafile::Contents contents = blockCatalogue(false);
  QImage tile = block({102, kTileHeight}, kTile);
  QPainter(&tile).fillRect(0, 0, 1, kTileHeight, QColor::fromRgba(kTileEdge));
  contents.catalogue.push_back(row("WIS", 102, "1", png(tile)));
  store.Close();
  open(contents);
  for (int round = 0; round < 2; ++round) {
    view.picture = block({6905, 855}, kOld).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    redraw(round == 0 ? stationOf({"BN-PN", "DO8"}) : fullStation());
    const QImage& canvas = view.zoomSource;
    const int lastTile = round == 0 ? 5304 : 6834;
    SCOPED_TRACE(lastTile);
    EXPECT_EQ(hex(canvas.pixel(lastTile, 700)), hex(kTileEdge));
    EXPECT_EQ(hex(canvas.pixel(lastTile + 101, 700)), hex(kTile));
    // Right of the last tile: the old picture where it reaches (6905), white past it.
    const QRgb right = lastTile + 102 < 6905 ? kOld : kWhite;
    EXPECT_EQ(hex(canvas.pixel(lastTile + 102, 700)), hex(right));
    EXPECT_EQ(hex(canvas.pixel(lastTile + 102, 10)), hex(right));
    EXPECT_EQ(hex(canvas.pixel(101, 799)), hex(kTile));
    EXPECT_EQ(hex(canvas.pixel(101, 800)), hex(kOld));
    EXPECT_EQ(hex(canvas.pixel(5000, 849)), hex(kOld));
  }
}

TEST_F(RedrawTest, RedrawStoresTheStationAndCalculates) {
  redraw(stationOf({"BN-PN", "DI8", "DO8"}));
  EXPECT_EQ(working(), list({"BN-PN", "DI8", "DO8"}));
  EXPECT_EQ(panel.DIlist.value(QStringLiteral("DI8")), QStringLiteral("8"));
  EXPECT_EQ(panel.DOlist.value(QStringLiteral("DO8")), QStringLiteral("8"));

  redraw(SysInfo());
  EXPECT_EQ(working(), QStringList());
  // The file holds it too.
  store.Close();
  ASSERT_EQ(store.Open(dir.path(), QStringLiteral("72908")), Store::OpenResult::Opened);
  EXPECT_EQ(working(), QStringList());
}

TEST_F(RedrawTest, PictureThatCannotBeDecodedEndsTheRedrawThere) {
  redraw(stationOf({"BN-PN", "DO8"}));
  const QImage zoomBefore = view.zoomSource;
  const InfoPanel panelBefore = panel;
  const QStringList workingBefore = working();

  for (const char* bad : {"BADPNG", "EMPTYPNG"}) {
    SCOPED_TRACE(bad);
    sysInfo = stationOf({"BN-PN", "DI8", bad, "DO8"});
    try {
      ReImage(store, sysInfo, view, panel);
      ADD_FAILURE() << "no error";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Not a PNG file"));
    }
    // What was drawn so far stays, at the working canvas size; nothing after it is drawn.
    EXPECT_EQ(view.picture.size(), QSize(5435, 850));
    EXPECT_EQ(hex(view.picture.pixel(10, 10)), hex(kBusNode));
    EXPECT_EQ(hex(view.picture.pixel(380, 10)), hex(kDi8));
    EXPECT_EQ(hex(view.picture.pixel(480, 10)), hex(kTile));  // the bad one
    EXPECT_EQ(hex(view.picture.pixel(600, 10)), hex(kTile));  // DO8 after it
    EXPECT_EQ(hex(view.picture.pixel(5304, 10)), hex(kTileEdge));
    // Zoom source and panel are as the last redraw left them, and a station that could not
    // be drawn is not stored: the working configuration keeps the last one.
    EXPECT_EQ(view.zoomSource.cacheKey(), zoomBefore.cacheKey());
    EXPECT_EQ(working(), workingBefore);
    EXPECT_EQ(panel, panelBefore);
  }
  // The file holds it too.
  sysInfo = stationOf({"BN-MB", "BADPNG"});
  EXPECT_THROW(ReImage(store, sysInfo, view, panel), CommandError);
  store.Close();
  ASSERT_EQ(store.Open(dir.path(), QStringLiteral("72908")), Store::OpenResult::Opened);
  EXPECT_EQ(working(), list({"BN-PN", "DO8"}));
}

TEST_F(RedrawTest, ClosedStoreReportsItsErrorWithThePictureAtCanvasSize) {
  redraw(stationOf({"BN-PN"}));
  store.Close();
  try {
    redraw(stationOf({"BN-PN", "DI8"}));
    ADD_FAILURE() << "no error";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("The data file \"Tavrix.dat\" is not open."));
  }
  EXPECT_EQ(view.picture.size(), QSize(5435, 850));
}

TEST_F(RedrawTest, WithoutTheTileNoBackground) {
  store.Close();
  open(blockCatalogue(false));
  redraw(stationOf({"BN-PN", "DO8"}));
  EXPECT_EQ(hex(view.picture.pixel(10, 10)), hex(kBusNode));
  EXPECT_EQ(hex(view.picture.pixel(10, 700)), hex(kWhite));
  EXPECT_EQ(hex(view.zoomSource.pixel(1000, 10)), hex(kWhite));
}

TEST_F(RedrawTest, EmptyBackground) {
  // The first drawing makes the picture 6905 x 855; tiles to the limit 5230.
  drawEmptyBackground(store.catalogue(), view);
  ASSERT_EQ(view.picture.size(), QSize(6905, 855));
  EXPECT_EQ(hex(view.picture.pixel(5304, 10)), hex(kTileEdge));
  EXPECT_EQ(hex(view.picture.pixel(5406, 10)), hex(kWhite));
  EXPECT_EQ(hex(view.picture.pixel(10, 854)), hex(kWhite));

  // Over a drawn station: the size stays, the modules are tiled over.
  redraw(stationOf({"BN-PN", "DI8", "DO8"}));
  drawEmptyBackground(store.catalogue(), view);
  EXPECT_EQ(view.picture.size(), QSize(686, 850));
  EXPECT_EQ(hex(view.picture.pixel(10, 10)), hex(kTile));
  EXPECT_EQ(hex(view.picture.pixel(100, 10)), hex(kBusNode));  // between two tiles
  EXPECT_EQ(working(), list({"BN-PN", "DI8", "DO8"}));
}

TEST_F(RedrawTest, EmptyBackgroundWithoutTheTileDoesNothing) {
  store.Close();
  open(blockCatalogue(false));
  drawEmptyBackground(store.catalogue(), view);
  EXPECT_TRUE(view.picture.isNull());
}

}  // namespace
