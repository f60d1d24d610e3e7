// The working canvas made in the memory of the old picture: the same pixels as a canvas of its
// own, and only where the old picture holds its memory alone and the canvas fits in its rows.
// Where it does not fit, an old picture held alone under a tile of its whole height is let go
// before the canvas is made, the strip right of the tile kept.
#include <gtest/gtest.h>

#include <QImage>

#include "picture/canvas.h"

namespace {

QImage oldPicture(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, 0x40000000u | static_cast<QRgb>((x * 7 + y * 13) & 0xffffff));
  return image;
}

// The pixels outside hidden, which neither canvas sets.
bool sameOutside(const QImage& a, const QImage& b, QSize hidden) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((x >= hidden.width() || y >= hidden.height()) && a.pixel(x, y) != b.pixel(x, y))
        return false;
  return true;
}

}  // namespace

TEST(CanvasTest, AWorkingCanvasInTheOldPicturesMemoryHasTheSamePixels) {
  struct Case {
    const char* name;
    int oldWidth;
    int oldHeight;
    QImage::Format format;
    bool shared;
    int width;
    QSize hidden;
    bool inPlace;
    bool letGo = false;  // the picture is left null, the canvas made anew
  };
  const int h = canvas::kHeight;
  const Case cases[] = {
      {"narrower", 700, h, QImage::Format_ARGB32_Premultiplied, false, 598, QSize(), true},
      {"as wide, part hidden", 700, h, QImage::Format_ARGB32_Premultiplied, false, 700,
       QSize(300, 200), true},
      {"opaque format, taller", 700, h + 5, QImage::Format_RGB32, false, 650, QSize(), true},
      {"wider", 600, h, QImage::Format_ARGB32_Premultiplied, false, 700, QSize(), false},
      {"shared", 700, h, QImage::Format_ARGB32_Premultiplied, true, 600, QSize(), false},
      {"shorter", 700, 400, QImage::Format_ARGB32_Premultiplied, false, 600, QSize(), false},
      {"other format", 700, h, QImage::Format_ARGB32, false, 600, QSize(), false},
      {"wider, a tile over its height", 600, h, QImage::Format_ARGB32_Premultiplied, false, 700,
       QSize(500, h), false, true},
      {"wider, taller, a tile past its width", 600, h + 5, QImage::Format_RGB32, false, 700,
       QSize(650, h), false, true},
      {"wider, other format, a tile over its height", 600, h, QImage::Format_ARGB32, false, 700,
       QSize(3, h), false, true},
      {"wider, shared, a tile over its height", 600, h, QImage::Format_ARGB32_Premultiplied, true,
       700, QSize(500, h), false},
      {"wider, a tile short of its height", 600, h, QImage::Format_ARGB32_Premultiplied, false, 700,
       QSize(500, h - 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage original = oldPicture(c.oldWidth, c.oldHeight, c.format);
    const QImage expected = canvas::working(original, c.width, c.hidden);
    QImage picture = original.copy();
    const QImage sharer = c.shared ? picture : QImage();
    const uchar* memory = picture.constBits();
    const QImage made = canvas::workingInPlace(picture, c.width, c.hidden);
    EXPECT_TRUE(sameOutside(made, expected, c.hidden));
    EXPECT_EQ(made.constBits() == memory, c.inPlace);
    EXPECT_EQ(picture.isNull(), c.inPlace || c.letGo);
    if (!c.inPlace && !c.letGo) {
      EXPECT_TRUE(picture == original);
    }
    // The canvas lives on its own after everything else has gone, and a copy sees its pixels.
    const QImage copy = made.copy();
    picture = QImage();
    EXPECT_TRUE(copy == made);
  }
}

// A picture that views part of a larger one's pixels, read only: the canvas is made anew with
// the same pixels, never written through the view (its copy is only as wide as the view).
TEST(CanvasTest, AReadOnlyViewOfALargerPictureGetsACanvasOfItsOwn) {
  const int h = canvas::kHeight;
  const QImage large = oldPicture(700, h, QImage::Format_ARGB32_Premultiplied);
  const QImage before = large.copy();
  QImage view(large.constBits(), 5, h, large.bytesPerLine(), large.format());
  const QImage expected = canvas::working(view, 650, QSize());
  const QImage made = canvas::workingInPlace(view, 650, QSize());
  ASSERT_EQ(made.size(), QSize(650, h));
  EXPECT_TRUE(sameOutside(made, expected, QSize()));
  EXPECT_NE(made.constBits(), large.constBits());
  EXPECT_TRUE(large == before);
}
