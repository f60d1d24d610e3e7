/*
 * Checks the marker from knipPicture() alone, then which pixels drawKnip() changes on a white
 * picture, using colour thresholds and minimum counts instead of a stored reference image.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "picture/knip.h"

namespace {
// Each comparison adds 0 or 1, so partly transparent pixels are not counted.
int opaquePixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) == 255;
  return n;
}
}  // namespace

TEST(KnipTest, PictureIsScissorsOnATransparentGround) {
  const QImage knip = knipPicture();
  EXPECT_EQ(knip.size(), QSize(40, 40));
  EXPECT_TRUE(knip.hasAlphaChannel());
  EXPECT_EQ(qAlpha(knip.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(knip.pixel(39, 39)), 0);
  bool red = false, dark = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb p = knip.pixel(x, y);
      // A fully transparent pixel can read as 0, whose zero channels would otherwise pass for
      // dark.
      if (qAlpha(p) < 255) continue;
      red = red || (qRed(p) > 180 && qGreen(p) < 60);
      dark = dark || (qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70);
    }
  EXPECT_TRUE(red);
  EXPECT_TRUE(dark);
  EXPECT_GT(opaquePixels(knip), 150);
}

TEST(KnipTest, DrawnAtTheMarkerPositionOnly) {
  QImage station(1000, 850, QImage::Format_RGB32);
  station.fill(Qt::white);
  const QImage knip = knipPicture();

  drawKnip(station, 500);  // module 2: marker at (517, 120)
  int changed = 0;
  for (int y = 0; y < station.height(); ++y)
    for (int x = 0; x < station.width(); ++x) {
      if (station.pixel(x, y) == qRgb(255, 255, 255)) continue;
      ++changed;
      // The bounds are 517 + 40 and 120 + 40; stopping here on failure also keeps the lookup in
      // knip within 0 to 39.
      ASSERT_TRUE(x >= 517 && x < 557 && y >= 120 && y < 160) << x << "," << y;
      // Where the marker is opaque, it covers the picture.
      const QRgb k = knip.pixel(x - 517, y - 120);
      if (qAlpha(k) == 255) {
        EXPECT_EQ(station.pixel(x, y), k | 0xff000000u);
      }
    }
  // The loop also passes when nothing was drawn, so this count is needed.
  EXPECT_GT(changed, 150);
  // Transparent parts of the marker leave the picture alone.
  EXPECT_EQ(station.pixel(517, 120), qRgb(255, 255, 255));

  QImage untouched(1000, 850, QImage::Format_RGB32);
  untouched.fill(Qt::white);
  // Shares its pixels with untouched until that is written to; Qt then detaches them, so this one
  // stays white.
  const QImage before = untouched;
  drawKnip(untouched, 375);
  drawKnip(untouched, 10001);
  EXPECT_EQ(untouched, before);
}
