// Our bilinear shrinking against Qt's smooth drawing: the same pixels at every level, over odd
// sizes, every step from half to full size, and in bands.
#include <gtest/gtest.h>

#include <QPainter>

#include "picture/smoothscale.h"
#include "picture/zoom.h"

namespace {

// Opaque noise with some flat runs and hard edges, as a station picture has.
QImage noise(QSize size, quint32 seed) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      line[x] = (x / 7 + y / 5) % 3 == 0 ? 0xff000000u | (seed >> 8)
                                         : (x / 13 % 2 ? 0xffffffffu : 0xff2050a0u);
    }
  }
  return image;
}

// Qt's drawing of source stretched into the rectangle of target's size at (0, 0), as the zoom
// draws it.
QImage qtDrawing(const QImage& source, QSize target) {
  QImage picture(target, QImage::Format_ARGB32_Premultiplied);
  picture.fill(0xff123456u);
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QImage opaque(source.constBits(), source.width(), source.height(), source.bytesPerLine(),
                      QImage::Format_RGB32);
  painter.drawImage(QRect(QPoint(0, 0), target), opaque);
  return picture;
}

QImage ours(const QImage& source, QSize target, SmoothScale::Level level) {
  QImage picture(target, QImage::Format_ARGB32_Premultiplied);
  picture.fill(0xff123456u);
  const SmoothScale scale(source.size(), target);
  scale.rows(source.constBits(), source.bytesPerLine(), picture.bits(), picture.bytesPerLine(), 0,
             target.height(), target.width(), level);
  return picture;
}

// The first pixel where two images differ, for the message.
std::string firstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
               QString::number(a.pixel(x, y), 16).toStdString() + " against " +
               QString::number(b.pixel(x, y), 16).toStdString();
  return "none";
}

std::vector<SmoothScale::Level> levels() {
  std::vector<SmoothScale::Level> all;
  for (SmoothScale::Level level : {SmoothScale::Level::Scalar, SmoothScale::Level::Sse2,
                                   SmoothScale::Level::Avx2, SmoothScale::Level::Avx512})
    if (SmoothScale::runs(level)) all.push_back(level);
  return all;
}

TEST(SmoothScaleTest, GivesQtsPixelsAtEveryStepFromHalfToFullSize) {
  // Odd and even sizes, one and two pixels, and rows longer than Qt's span buffer.
  const QSize sizes[] = {{1, 1},     {2, 3},    {3, 2},    {17, 9},    {101, 37},
                         {102, 850}, {686, 51}, {2049, 7}, {4097, 11}, {7010, 13}};
  quint32 seed = 1;
  for (QSize size : sizes) {
    const QImage source = noise(size, seed++);
    for (int percent = 50; percent <= 100; ++percent) {
      const QSize target = zoom::size(size, percent);
      if (!SmoothScale::fits(size, target)) continue;
      const QImage expected = qtDrawing(source, target);
      for (SmoothScale::Level level : levels()) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " at " << percent
                                        << " %, level " << static_cast<int>(level));
        const QImage picture = ours(source, target, level);
        ASSERT_TRUE(picture == expected) << firstDifference(picture, expected);
      }
    }
  }
}

TEST(SmoothScaleTest, FitsOnlyFromHalfToFullSize) {
  struct Case {
    QSize source;
    QSize target;
    bool fits;
  };
  for (const Case& c : {Case{{100, 100}, {50, 50}, true}, Case{{101, 101}, {51, 51}, true},
                        Case{{101, 101}, {50, 51}, false}, Case{{100, 100}, {100, 100}, false},
                        Case{{100, 100}, {100, 99}, true}, Case{{100, 100}, {101, 100}, false},
                        Case{{100, 100}, {0, 50}, false}, Case{{0, 0}, {0, 0}, false},
                        Case{{20000, 10}, {19000, 10}, false}}) {
    SCOPED_TRACE(testing::Message() << c.source.width() << " to " << c.target.width());
    EXPECT_EQ(SmoothScale::fits(c.source, c.target), c.fits);
  }
}

TEST(SmoothScaleTest, BandsAndFewerColumnsGiveTheWhole) {
  const QImage source = noise({5435, 97}, 7);
  const QSize target = zoom::size(source.size(), 73);
  const QImage whole = qtDrawing(source, target);
  const SmoothScale scale(source.size(), target);
  QImage banded(target, QImage::Format_ARGB32_Premultiplied);
  banded.fill(0);
  for (int first = 0; first < target.height(); first += 9)
    scale.rows(source.constBits(), source.bytesPerLine(),
               banded.bits() + first * banded.bytesPerLine(), banded.bytesPerLine(), first,
               std::min(target.height(), first + 9), target.width());
  EXPECT_TRUE(banded == whole) << firstDifference(banded, whole);
  // The first 686 columns, as a picture narrower than the stretched rectangle shows them.
  QImage narrow(target, QImage::Format_ARGB32_Premultiplied);
  narrow.fill(0);
  scale.rows(source.constBits(), source.bytesPerLine(), narrow.bits(), narrow.bytesPerLine(), 0,
             target.height(), 686);
  EXPECT_TRUE(narrow.copy(0, 0, 686, target.height()) == whole.copy(0, 0, 686, target.height()));
  EXPECT_EQ(narrow.pixel(686, 5), 0u);  // nothing written past them
}

}  // namespace
