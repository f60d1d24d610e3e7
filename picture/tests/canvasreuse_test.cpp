// The redraw drawing in the canvas the redraw before last left: whatever came between (a station
// of another length, markers drawn and cleared, a zoom, a failed redraw, a picture drawn on
// elsewhere, another tile), each picture and zoom source is, pixel for pixel, what a redraw over
// a copy of the same picture makes in a view of nothing else.
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "base/commanderror.h"
#include "picture/marks.h"
#include "picture/tests/picture_fixture.h"
#include "picture/zoom.h"

using namespace picturetest;

namespace {

// An opaque tile of the full height whose every column differs, so that a tile drawn off its
// place, or left out, shows.
QImage stripedTile(bool withTransparentBand) {
  QImage tile(102, 850, QImage::Format_ARGB32);
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x)
      tile.setPixel(x, y, qRgba(40 + 2 * x, 90 + y % 100, 200 - x, 255));
  if (withTransparentBand)
    for (int y = 700; y < 760; ++y)
      for (int x = 0; x < tile.width(); ++x) tile.setPixel(x, y, qRgba(10, 20, 30, 90));
  return tile;
}

enum class Tile { Striped, Translucent, Short, None };

// The block catalogue with the tile given, and "WIDE", whose picture (330 x 700) is wider than
// its width in the catalogue (102).
datafile::Contents catalogueWith(Tile tile) {
  datafile::Contents contents = blockCatalogue(tile == Tile::Short);
  if (tile == Tile::Striped || tile == Tile::Translucent)
    contents.catalogue.push_back(row("WIS", 102, "1", png(stripedTile(tile == Tile::Translucent))));
  contents.catalogue.push_back(row("WIDE", 102, "63930", png(block({330, 700}, 0xff3070a0))));
  return contents;
}

// The bus node and n modules, "WIDE" last where wide is set.
SysInfo station(int n, bool wide = false) {
  SysInfo s = stationOf({"BN-PN"});
  for (int i = 1; i <= n; ++i) s.append(QString::fromLatin1(i % 2 ? "DI8" : "DO8"));
  if (wide) s.append(QStringLiteral("WIDE"));
  return s;
}

class CanvasReuseTest : public PictureTest {
 protected:
  void use(Tile tile) {
    store.Close();
    open(catalogueWith(tile));
  }

  // The redraw of s over the view as it stands, checked against the same redraw over a copy of
  // the picture alone. Answers whether the canvas was drawn in the memory of the spare bitmap.
  bool redrawChecked(const SysInfo& s, const std::string& what) {
    StationView fresh;
    fresh.picture = view.picture.copy();
    const uchar* spare = view.spare.isNull() ? nullptr : view.spare.constBits();
    const qint64 zoomSourceKey = view.zoomSource.cacheKey();
    std::string error;
    std::string freshError;
    try {
      composeStation(store.catalogue(), s, view);
    } catch (const CommandError& e) {
      error = e.text().toStdString();
    }
    try {
      composeStation(store.catalogue(), s, fresh);
    } catch (const CommandError& e) {
      freshError = e.text().toStdString();
    }
    EXPECT_EQ(error, freshError) << what;
    EXPECT_EQ(view.picture.size(), fresh.picture.size()) << what;
    EXPECT_TRUE(view.picture == fresh.picture) << what;
    if (error.empty()) {
      EXPECT_FALSE(view.zoomSource.isNull()) << what;
      EXPECT_TRUE(view.zoomSource == fresh.zoomSource) << what;
    } else {
      EXPECT_EQ(view.zoomSource.cacheKey(), zoomSourceKey) << what;  // left as it was
    }
    return spare && view.zoomSource.constBits() == spare;
  }
};

struct Step {
  const char* name;
  std::function<void(StationView&, const Catalogue&)> before;  // what happens to the view first
  SysInfo station;
};

}  // namespace

TEST_F(CanvasReuseTest, EveryRedrawIsPixelForPixelThatOverACopyOfThePicture) {
  const auto nothing = [](StationView&, const Catalogue&) {};
  const auto markAndClear = [](StationView& v, const Catalogue&) {
    for (const QRect& area : {QRect(10, 20, 30, 30), QRect(400, 500, 12, 90)})
      marks::draw(v, area,
                  [area](QImage& p) { QPainter(&p).fillRect(area, QColor::fromRgba(kOld)); });
    marks::clear(v, marks::Picture::Cleared);
  };
  const auto zoomHalf = [](StationView& v, const Catalogue& catalogue) {
    zoomPicture(catalogue, v, 50);
  };
  const auto zoomBack = [](StationView& v, const Catalogue& catalogue) {
    zoomPicture(catalogue, v, 30);
    zoomPicture(catalogue, v, 100);
  };
  const auto paintSpare = [](StationView& v, const Catalogue&) {
    if (!v.spare.isNull()) QPainter(&v.spare).fillRect(3000, 100, 50, 50, Qt::red);
  };
  const auto writeSpare = [](StationView& v, const Catalogue&) {
    if (!v.spare.isNull()) v.spare.bits()[4 * 4000] = 0x12;
  };
  const std::vector<Step> steps = {
      {"long", nothing, station(60, true)},
      {"long again", nothing, station(60, true)},
      {"long once more", nothing, station(60)},
      {"short after long", nothing, station(2, true)},
      {"short again", nothing, station(3)},
      {"long after short", nothing, station(52, true)},
      {"middle", nothing, station(20, true)},
      {"after markers drawn and cleared on a wide station", markAndClear, station(55)},
      {"long after markers", markAndClear, station(60)},
      {"after markers drawn and cleared on a short one", markAndClear, station(8, true)},
      {"after a zoom", zoomHalf, station(12, true)},
      {"after a zoom and back", zoomBack, station(12)},
      {"failed", nothing, stationOf({"BN-PN", "DI8", "BADPNG", "DO8"})},
      {"after a failed one", nothing, station(14, true)},
      {"after the failed one's", nothing, station(16)},
      {"spare painted on", paintSpare, station(6, true)},
      {"spare written", writeSpare, station(60)},
      {"none", nothing, SysInfo()},
      {"after none", nothing, station(5, true)},
      {"last", nothing, station(30)},
  };
  struct Round {
    Tile tile;
    const char* name;
  };
  bool reused = false;
  for (const Round& round :
       {Round{Tile::Striped, "opaque tile"}, Round{Tile::Translucent, "tile not opaque"},
        Round{Tile::Striped, "opaque tile again"},
        Round{Tile::Short, "tile shorter than the canvas"}, Round{Tile::None, "no tile"},
        Round{Tile::Striped, "opaque tile"}}) {
    use(round.tile);
    for (const Step& step : steps) {
      step.before(view, store.catalogue());
      if (redrawChecked(step.station, std::string(round.name) + ": " + step.name) &&
          round.tile == Tile::Striped)
        reused = true;
    }
  }
  EXPECT_TRUE(reused);
}

// Steady redraws of a station of the same size take turns in two bitmaps, and every one of
// them is what a redraw of nothing else makes.
TEST_F(CanvasReuseTest, RepeatedRedrawsTakeTurnsInTwoBitmaps) {
  use(Tile::Striped);
  redraw(station(20, true));
  redraw(station(20, true));
  const uchar* first = view.spare.constBits();
  const uchar* second = view.zoomSource.constBits();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(redrawChecked(station(i % 2 ? 20 : 4, true), "redraw " + std::to_string(i)));
    EXPECT_EQ(view.zoomSource.constBits(), i % 2 ? second : first);
  }
}
