// The zoom painted in bands on the pool: the same pixels on every pool, the bilinear steps
// exactly today's one drawing, and our area averaging as close to Qt's as the two filters of
// Qt are to each other.
#include <QPainter>

#include "picture/areascale.h"
#include "picture/decodepool.h"
#include "picture/tests/picture_fixture.h"
#include "picture/tiles.h"
#include "picture/zoom.h"

using namespace picturetest;

namespace {

// The largest and the mean difference of two images' channels.
struct Difference {
  int largest = 0;
  double mean = 0;
};
Difference difference(const QImage& a, const QImage& b) {
  Difference d;
  qint64 sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (int c : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q))}) {
        d.largest = std::max(d.largest, c);
        sum += c;
      }
    }
  d.mean = static_cast<double>(sum) / (3.0 * a.width() * a.height());
  return d;
}

QImage zoomed(const Catalogue& catalogue, const StationView& from, int percent, DecodePool& pool) {
  StationView v = from;
  zoomPicture(catalogue, v, percent, pool);
  return v.picture;
}

TEST_F(PictureTest, ZoomGivesTheSamePixelsOnEveryPool) {
  DecodePool serial(0);
  DecodePool one(1);
  DecodePool two(2);
  DecodePool parallel(5);
  for (const SysInfo& s : {fullStation(), stationOf({"BN-PN", "DI8", "DO8"})}) {
    redraw(s);
    // Once with the picture sharing the zoom source's pixels (as after a redraw), once not.
    for (bool detached : {false, true}) {
      StationView from = view;
      if (detached) from.picture = view.picture.copy();
      for (int percent : {10, 33, 49, 50, 75, 90, 99, 100}) {
        SCOPED_TRACE(testing::Message() << s.count() << " entries, " << percent << " %");
        const QImage single = zoomed(store.catalogue(), from, percent, serial);
        EXPECT_TRUE(zoomed(store.catalogue(), from, percent, parallel) == single);
        EXPECT_TRUE(zoomed(store.catalogue(), from, percent, DecodePool::shared()) == single);
        if (detached) continue;
        EXPECT_TRUE(zoomed(store.catalogue(), from, percent, one) == single);
        EXPECT_TRUE(zoomed(store.catalogue(), from, percent, two) == single);
      }
    }
  }
}

TEST_F(PictureTest, BilinearStepsAreOneDrawingOfTheZoomSource) {
  redraw(fullStation());
  for (int percent : {50, 51, 75, 90, 99}) {
    SCOPED_TRACE(percent);
    const QImage picture = zoomed(store.catalogue(), view, percent, DecodePool::shared());
    QImage expected = view.zoomSource.copy();
    QPainter p(&expected);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize target = zoom::size(view.zoomSource.size(), percent);
    p.drawImage(QRect(QPoint(0, 0), target), view.zoomSource.convertToFormat(QImage::Format_RGB32));
    p.end();
    EXPECT_TRUE(picture.copy(QRect(QPoint(0, 0), target)) ==
                expected.copy(QRect(QPoint(0, 0), target)));
  }
}

// The zoom of a picture as one Qt drawing over it: the tiles everywhere but the stretched
// rectangle, then the zoom source stretched into it (from half size up bilinear; below, our area
// averaging stands in for Qt's and is taken from the zoomed picture).
QImage oneDrawing(const QImage& tile, const StationView& before, int percent,
                  const QImage& zoomed) {
  QImage expected = before.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage& source = before.zoomSource;
  const QRect covered(QPoint(0, 0), zoom::size(source.size(), percent));
  QPainter p(&expected);
  p.setClipRegion(QRegion(expected.rect()) - QRegion(covered));
  tiles::draw(p, tile, tiles::kZoomLimit);
  p.setClipping(false);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (2 * covered.width() >= source.width() && 2 * covered.height() >= source.height()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(covered, source.convertToFormat(QImage::Format_RGB32));
  } else {
    p.drawImage(0, 0, zoomed.copy(covered));
  }
  return expected;
}

// Slider steps one after the other, from the picture a redraw leaves and from each step's
// picture, with an opaque tile narrower than the pitch (the old pixels show between the tiles)
// and with a tile of a transparent pixel.
TEST_F(PictureTest, ZoomStepsAreOneDrawingOverThePicture) {
  for (bool transparentTile : {false, true}) {
    if (transparentTile) {
      datafile::Contents contents = blockCatalogue();
      QImage tile = tilePicture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      tile.setPixel(50, 70, 0u);
      contents.catalogue[0].afb0 = png(tile);
      store.Close();
      open(contents);
    }
    const QImage tile = tiles::lookUp(store.catalogue());
    for (const SysInfo& s : {fullStation(), stationOf({"BN-PN", "DI8", "DO8"})}) {
      redraw(s);
      for (int percent : {10, 50, 90, 99, 100, 33, 75, 10, 100}) {
        SCOPED_TRACE(testing::Message()
                     << transparentTile << ", " << s.count() << " entries, " << percent << " %");
        StationView before;
        before.picture = view.picture.copy();
        before.zoomSource = view.zoomSource;
        zoomPicture(store.catalogue(), view, percent);
        ASSERT_TRUE(view.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    oneDrawing(tile, before, percent, view.picture));
      }
    }
  }
}

// Below half size our area averaging stands in for Qt's: at every step it lies no further from
// Qt's area averaging than Qt's own bilinear filter does at that size.
TEST_F(PictureTest, AreaAveragingLooksAsQtsOwn) {
  redraw(fullStation());
  const QImage source = view.zoomSource;
  for (int percent : {10, 25, 33, 49}) {
    SCOPED_TRACE(percent);
    const QSize target = zoom::size(source.size(), percent);
    const QImage qtArea = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage qtBilinear(target, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter p(&qtBilinear);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(qtBilinear.rect(), source);
    }
    const Difference qtFilters = difference(qtBilinear, qtArea);
    const QImage picture = zoomed(store.catalogue(), view, percent, DecodePool::shared());
    const Difference ours = difference(picture.copy(QRect(QPoint(0, 0), target)), qtArea);
    EXPECT_LE(ours.mean, qtFilters.mean) << ours.mean << " against " << qtFilters.mean;
    EXPECT_LE(ours.largest, qtFilters.largest) << ours.largest << " against " << qtFilters.largest;
  }
}

TEST(AreaScaleTest, AveragesExactlyAndBandsGiveTheWhole) {
  // A plain colour stays itself at any size.
  QImage plain(101, 37, QImage::Format_ARGB32_Premultiplied);
  plain.fill(0xff336699u);
  for (QSize target : {QSize(101, 37), QSize(50, 18), QSize(7, 3), QSize(1, 1)}) {
    const AreaScale scale(plain.size(), target);
    QImage out(target, QImage::Format_ARGB32_Premultiplied);
    scale.rows(plain.constBits(), plain.bytesPerLine(), out.bits(), out.bytesPerLine(), 0,
               target.height(), target.width());
    for (int y = 0; y < target.height(); ++y)
      for (int x = 0; x < target.width(); ++x) ASSERT_EQ(out.pixel(x, y), 0xff336699u) << x;
  }
  // Columns of black and white to half width: grey, the mean.
  QImage stripes(8, 4, QImage::Format_ARGB32_Premultiplied);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 4; ++y) stripes.setPixel(x, y, x % 2 ? 0xffffffffu : 0xff000000u);
  const AreaScale halfWidth(stripes.size(), QSize(4, 4));
  QImage grey(4, 4, QImage::Format_ARGB32_Premultiplied);
  halfWidth.rows(stripes.constBits(), stripes.bytesPerLine(), grey.bits(), grey.bytesPerLine(), 0,
                 4, 4);
  EXPECT_EQ(hex(grey.pixel(2, 1)), hex(0xff808080u));

  // Rows in bands of any height, and fewer columns, are exactly the rows of the whole.
  QImage noise(300, 200, QImage::Format_ARGB32_Premultiplied);
  quint32 seed = 12345;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      seed = seed * 1664525u + 1013904223u;
      noise.setPixel(x, y, 0xff000000u | (seed >> 8));
    }
  const QSize target(97, 61);
  const AreaScale scale(noise.size(), target);
  QImage whole(target, QImage::Format_ARGB32_Premultiplied);
  scale.rows(noise.constBits(), noise.bytesPerLine(), whole.bits(), whole.bytesPerLine(), 0, 61,
             97);
  QImage banded(target, QImage::Format_ARGB32_Premultiplied);
  banded.fill(0);
  for (int first = 0; first < 61; first += 7)
    scale.rows(noise.constBits(), noise.bytesPerLine(),
               banded.bits() + first * banded.bytesPerLine(), banded.bytesPerLine(), first,
               std::min(61, first + 7), 97);
  EXPECT_TRUE(banded == whole);
  QImage narrow(target, QImage::Format_ARGB32_Premultiplied);
  narrow.fill(0);
  scale.rows(noise.constBits(), noise.bytesPerLine(), narrow.bits(), narrow.bytesPerLine(), 0, 61,
             40);
  EXPECT_TRUE(narrow.copy(0, 0, 40, 61) == whole.copy(0, 0, 40, 61));
}

}  // namespace
