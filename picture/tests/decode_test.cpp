// The decoders against Qt's own readers, over the PNG colour types, and their error texts.
#include <png.h>

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>

#include "base/commanderror.h"
#include "picture/decode.h"
#include "picture/tests/allocation_guard.h"
#include "picture/tests/picture_fixture.h"
#include "testsupport/badpictures.h"

using namespace picturetest;

namespace {

// A test picture with every alpha value and colours that change from pixel to pixel.
QImage pattern(int w, int h) {
  // Alpha is x + y modulo 256, so the 37 x 23 picture runs from 0 at the top left to 58 at the
  // bottom right.
  QImage image(w, h, QImage::Format_ARGB32);
  // The fixed seed gives the same reds on each run, so a failing pixel can be reproduced.
  QRandomGenerator random(42);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y,
                     qRgba(int(random.bounded(256)), (x * 7) & 255, (y * 13) & 255, (x + y) & 255));
  return image;
}

// libpng hands over the file in many small pieces, so each call appends to the QByteArray that
// writePng registered as the io pointer.
void writeBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}
// There is nothing to flush for a byte array, but a null flush function would make libpng fall
// back to its own, which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

// Encodes rows of raw samples with libpng, for the kinds that QImage does not write.
QByteArray writePng(int w, int h, int colourType, bool interlaced,
                    const std::vector<std::vector<png_byte>>& rows, const png_color_16* trans) {
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, writeBytes, flushNothing);
  // The depth is fixed at 8 bits, so each row must hold w samples per channel: 4 * w bytes for
  // RGBA, 2 * w for grey with alpha, w for grey.
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, colourType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A grey or RGB picture has one transparent colour instead of a list of palette alphas, hence
  // the null array and the count of 0. It has to be set before png_write_png, which writes the
  // chunks.
  if (trans) png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16p>(trans));
  // These pointers lead into the caller's rows, which are not copied here and must stay alive
  // until png_write_png has returned. The casts only satisfy libpng's signature; writing reads the
  // samples.
  std::vector<png_bytep> pointers;
  for (const auto& r : rows) pointers.push_back(const_cast<png_bytep>(r.data()));
  png_set_rows(png, info, pointers.data());
  // Writes header, rows and end in one call, and for Adam7 goes over the full rows once per pass,
  // so callers pass the same rows either way.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// Pixels as Qt's own reader gives them, premultiplied.
QImage reference(const QByteArray& bytes) {
  // Premultiplying turns every fully transparent pixel into 0, so colours hidden under alpha 0
  // cannot count as a difference.
  return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Finds the largest difference in any channel of any pixel and checks it once, so a bad picture
// gives one failure instead of thousands. Only the first image is converted; the second must be
// premultiplied already, or opaque.
void expectSamePixels(const QImage& ours, const QImage& theirs, int tolerance) {
  // Equal sizes are needed before theirs.pixel() is read with our coordinates. A failed ASSERT
  // leaves this helper only; the calling test goes on.
  ASSERT_EQ(ours.size(), theirs.size());
  const QImage a = ours.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = theirs.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  EXPECT_LE(worst, tolerance);
}

TEST(DecodePng, MatchesQtsReaderOverTheColourTypes) {
  const QImage source = pattern(37, 23);
  struct Case {
    const char* name;
    QImage image;
    int tolerance;
  };
  QImage indexed = source.convertToFormat(QImage::Format_Indexed8);  // palette with tRNS
  // The 16-bit kinds have to be reduced to 8 bits, where two readers may round differently by one
  // step; the others must match exactly.
  std::vector<Case> cases{
      {"RGB", source.convertToFormat(QImage::Format_RGB32), 0},
      {"RGBA", source, 0},
      {"palette with transparency", indexed, 0},
      {"grey", source.convertToFormat(QImage::Format_Grayscale8), 0},
      {"one bit", source.convertToFormat(QImage::Format_Mono), 0},
      {"16-bit RGBA", source.convertToFormat(QImage::Format_RGBA64), 1},
      {"16-bit grey", source.convertToFormat(QImage::Format_Grayscale16), 1},
  };
  for (const Case& c : cases) {
    // Failures are reported from inside expectSamePixels, so without the trace they would not tell
    // which case they belong to.
    SCOPED_TRACE(c.name);
    const QByteArray bytes = png(c.image);
    expectSamePixels(decodePng(bytes), reference(bytes), c.tolerance);
  }
}

TEST(DecodePng, InterlacedGreyAlphaAndGreyWithTransparentValue) {
  // Neither side is a multiple of 8, so the interlaced files also have incomplete 8 x 8 blocks at
  // the right and bottom edges.
  const int w = 19, h = 11;
  std::vector<std::vector<png_byte>> rgba(h), greyAlpha(h), grey(h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto v = png_byte((x * 31 + y * 17) & 255);
      rgba[y].insert(rgba[y].end(), {v, png_byte(255 - v), png_byte(x * 9), png_byte(y * 20)});
      greyAlpha[y].insert(greyAlpha[y].end(), {v, png_byte(x * 13)});
      // Every third column, starting with column 0, holds the key value 77 and so becomes
      // transparent; the other columns vary.
      grey[y].push_back(png_byte(x % 3 == 0 ? 77 : v));
    }
  png_color_16 key{};
  key.gray = 77;
  for (bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "progressive");
    const QByteArray a = writePng(w, h, PNG_COLOR_TYPE_RGBA, interlaced, rgba, nullptr);
    expectSamePixels(decodePng(a), reference(a), 0);
    const QByteArray b = writePng(w, h, PNG_COLOR_TYPE_GRAY_ALPHA, interlaced, greyAlpha, nullptr);
    expectSamePixels(decodePng(b), reference(b), 0);
    const QByteArray c = writePng(w, h, PNG_COLOR_TYPE_GRAY, interlaced, grey, &key);
    const QImage decoded = decodePng(c);
    expectSamePixels(decoded, reference(c), 0);
    // Checked apart from the reference: column 0 holds 77, so this shows that the transparent
    // value took effect and not merely that both readers agree.
    EXPECT_EQ(qAlpha(decoded.pixel(0, 0)), 0);
  }
}

// The second case has an alpha channel in the file, so the format must follow from the alpha
// values found and not from the PNG colour type alone.
TEST(DecodePng, OpaquePicturesAreMarkedOpaque) {
  // Drawn by a plain copy: no alpha channel in the format unless a pixel needs it.
  EXPECT_EQ(decodePng(png(block({4, 4}, kDo8).convertToFormat(QImage::Format_RGB32))).format(),
            QImage::Format_RGB32);
  EXPECT_EQ(decodePng(png(block({4, 4}, kDo8))).format(), QImage::Format_RGB32);  // RGBA, all 255
  EXPECT_EQ(decodePng(png(di8Picture())).format(), QImage::Format_ARGB32_Premultiplied);
}

// Only a CommandError is turned into text; any other exception passes through and fails the test.
// Success gives a marker text, which cannot be mistaken for an error with an empty text.
QString pngError(const QByteArray& bytes) {
  try {
    decodePng(bytes);
  } catch (const CommandError& e) {
    return e.text();
  }
  return QStringLiteral("(no error)");
}

QString jpegError(const QByteArray& bytes) {
  try {
    decodeJpeg(bytes);
  } catch (const CommandError& e) {
    return e.text();
  }
  return QStringLiteral("(no error)");
}

TEST(DecodePng, FailuresCarryLibpngsText) {
  const QByteArray good = png(pattern(40, 40));
  EXPECT_EQ(pngError({}), QStringLiteral("Not a PNG file"));
  EXPECT_EQ(pngError(QByteArrayLiteral("GIF89a and more")), QStringLiteral("Not a PNG file"));
  EXPECT_EQ(pngError(good.left(good.size() / 2)), QStringLiteral("Read Error"));
  // 20 bytes hold the signature (8), the chunk's length and type (8) and the width (4), so the
  // data ends inside IHDR.
  EXPECT_EQ(pngError(good.left(20)), QStringLiteral("Read Error"));
  QByteArray damaged = good;
  // Byte 20 is the first byte of the height, so 40 becomes 0x55000028. The expected text shows
  // that the CRC is judged before the size limits.
  damaged[20] = char(damaged[20] ^ 0x55);  // inside IHDR: its CRC no longer fits
  EXPECT_EQ(pngError(damaged), QStringLiteral("IHDR: CRC error"));
  // A JPEG is no PNG, and the other way round.
  EXPECT_EQ(pngError(jpeg({8, 8}, kDo8)), QStringLiteral("Not a PNG file"));
  // Only the start is compared, because libjpeg's text goes on with the first two bytes of the
  // data in hex.
  EXPECT_TRUE(jpegError(good).startsWith(QStringLiteral("Not a JPEG file"))) << jpegError(good);
}

TEST(DecodeJpeg, DecodesIntoOpaqueBgra) {
  // 33 x 17 leaves partly used blocks at the right and bottom edges.
  const QByteArray bytes = jpeg({33, 17}, kWireDi8);
  const QImage image = decodeJpeg(bytes);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  expectSamePixels(image, reference(bytes), 0);

  const QImage photo = pattern(64, 48).convertToFormat(QImage::Format_RGB32);
  const QByteArray b = encode(photo, "JPG", 80);
  // JPEG decoders may differ slightly in rounding, so a tolerance of 0 asks for exactly what Qt's
  // reader gives, not just something close.
  expectSamePixels(decodeJpeg(b), reference(b), 0);
  // A grey JPEG has a single component, which the decoder must spread over the three colours.
  const QByteArray grey = encode(photo.convertToFormat(QImage::Format_Grayscale8), "JPG", 80);
  expectSamePixels(decodeJpeg(grey), reference(grey), 0);
}

TEST(DecodeJpeg, FailuresCarryLibjpegsText) {
  EXPECT_EQ(jpegError({}), QStringLiteral("Empty input file"));
  EXPECT_EQ(jpegError(QByteArrayLiteral("garbage")),
            QStringLiteral("Not a JPEG file: starts with 0x67 0x61"));
  const QByteArray good = jpeg({40, 40}, kWireDo8);
  // Which segment a cut at 100 bytes falls into depends on the encoder, so only the presence of an
  // error with some text is checked.
  const QString truncated = jpegError(good.left(100));
  EXPECT_NE(truncated, QStringLiteral("(no error)"));
  EXPECT_FALSE(truncated.isEmpty());
}

// Data cut short ends the decoding with libjpeg's warning as the error, where it would show
// grey for the missing part; other warnings, such as stray bytes between segments that viewers
// show past, leave the picture as it is.
TEST(DecodeJpeg, DataEndingEarlyIsAnErrorOtherWarningsPass) {
  const QImage photo = pattern(64, 48).convertToFormat(QImage::Format_RGB32);
  const QByteArray good = encode(photo, "JPG", 90);
  EXPECT_EQ(jpegError(good.left(good.size() / 2)), QStringLiteral("Premature end of JPEG file"));
  // With just the last 40 bytes gone most rows can still be decoded, yet the picture must fail as
  // a whole.
  EXPECT_EQ(jpegError(good.left(good.size() - 40)), QStringLiteral("Premature end of JPEG file"));
  const QByteArray block = jpeg({40, 40}, kWireDo8);
  EXPECT_EQ(jpegError(block.left(block.size() / 2)), QStringLiteral("Premature end of JPEG file"));
  // A progressive file is read whole before its first row comes out.
  QByteArray progressive;
  {
    QBuffer buffer(&progressive);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(photo));
  }
  // FF C2 marks a progressive frame. Without this check a writer that ignored the setting would
  // leave only the sequential path tested.
  ASSERT_TRUE(progressive.contains(QByteArray("\xff\xc2", 2)));  // a progressive frame
  expectSamePixels(decodeJpeg(progressive), reference(progressive), 0);
  EXPECT_EQ(jpegError(progressive.left(progressive.size() / 2)),
            QStringLiteral("Premature end of JPEG file"));

  QByteArray stray = good;
  const qsizetype scan = stray.indexOf(QByteArray("\xff\xda", 2));
  // indexOf gives -1 when there is no start-of-scan marker (FF DA); the test must stop before
  // inserting at such a position.
  ASSERT_GT(scan, 0);
  stray.insert(scan, "abc");
  expectSamePixels(decodeJpeg(stray), decodeJpeg(good), 0);
}

// A picture that claims more than can be shown is refused from its header, with a message that
// names the limits, before memory for its pixels is taken; a chunk that claims a huge length
// costs nothing either.
TEST(DecodeLimits, HugeClaimsFailFastWithTheLimit) {
  using testsupport::jpegClaiming;
  using testsupport::pngClaiming;
  // The wording is spelled out once here; the cases below build their texts with the same function
  // and so test which limit is applied to which size.
  EXPECT_EQ(picturelimits::tooLargeMessage(100000, 100000),
            QStringLiteral("The picture is too large: 100000 x 100000 pixels. A picture may be "
                           "at most 16384 pixels wide and 16384 pixels high, and hold at most "
                           "16777216 pixels."));
  const auto tooLarge = [](quint64 w, quint64 h) { return picturelimits::tooLargeMessage(w, h); };
  struct Case {
    const char* name;
    QByteArray bytes;
    bool isPng;
    QString message;
  };
  // 16384 x 1025 keeps both sides within bounds but makes 16793600 pixels, 16384 over the limit,
  // so only the pixel count can refuse it. The JPEG heights stop at 65500 because libjpeg refuses
  // larger ones with an error of its own.
  const Case cases[] = {
      {"PNG 100000 x 100000", pngClaiming(100000, 100000), true, tooLarge(100000, 100000)},
      {"PNG one column too wide", pngClaiming(16385, 1), true, tooLarge(16385, 1)},
      {"PNG one row too high", pngClaiming(1, 16385), true, tooLarge(1, 16385)},
      {"PNG more pixels than shown", pngClaiming(16384, 1025), true, tooLarge(16384, 1025)},
      {"PNG text chunk claiming 1 GB", testsupport::pngWithTextChunkClaiming(1000000000), true,
       QStringLiteral("Read Error")},
      {"JPEG 16000 x 16000", jpegClaiming(16000, 16000), false, tooLarge(16000, 16000)},
      {"JPEG one column too wide", jpegClaiming(16385, 8), false, tooLarge(16385, 8)},
      {"JPEG 8 x 65500", jpegClaiming(8, 65500), false, tooLarge(8, 65500)},
      {"JPEG more pixels than shown", jpegClaiming(16384, 1025), false, tooLarge(16384, 1025)},
  };
  // The file is 57 bytes long although its chunk claims 1000000000, so the reader runs out of data
  // and reports a read error.
  EXPECT_EQ(testsupport::pngWithTextChunkClaiming(1000000000).size(), 57);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(c.bytes.size(), 1000);
    // The budget is 16 MiB, while 16384 x 1025 pixels at 4 bytes each would take about 67 million
    // bytes.
    AllocationGuard guard(16 * 1024 * 1024);
    const QString message = c.isPng ? pngError(c.bytes) : jpegError(c.bytes);
    EXPECT_FALSE(guard.exceeded());
    EXPECT_EQ(message, c.message);
  }
}

// The long sides lie exactly on 16384; together with the refusals at 16385 above, this fixes the
// limit as inclusive.
TEST(DecodeLimits, PicturesUpToTheLimitDecode) {
  const QImage wide = block({16384, 2}, kDo8).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(decodePng(png(wide)).size(), wide.size());
  EXPECT_EQ(decodeJpeg(encode(wide, "JPG", 90)).size(), wide.size());
  const QImage high = block({3, 16384}, kDi8);
  EXPECT_EQ(decodePng(png(high)).size(), high.size());
}

}  // namespace
