// The fast PNG decoder against libpng: the same pixels in the same format wherever it answers,
// at every SIMD level, and nothing (libpng decides, with its message) for what it must not read.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QRandomGenerator>
#include <cstdlib>
#include <vector>

#include "base/commanderror.h"
#include "data/sample.h"
#include "picture/decode.h"
#include "picture/pngdecoders.h"

namespace {

using pngrows::Simd;

std::vector<Simd> levels() {
  std::vector<Simd> all{Simd::Scalar};
  if (pngrows::bestSimd() != Simd::Scalar) all.push_back(Simd::Sse2);
  if (pngrows::bestSimd() == Simd::Ssse3) all.push_back(Simd::Ssse3);
  return all;
}

const char* levelName(Simd s) {
  return s == Simd::Scalar ? "scalar" : s == Simd::Sse2 ? "SSE2" : "SSSE3";
}

// libpng's picture, or its message.
struct Outcome {
  QImage image;
  QString error;
};
Outcome byLibpng(const QByteArray& bytes) {
  try {
    return {pngdecoders::decodeWithLibpng(bytes), {}};
  } catch (const CommandError& e) {
    return {{}, e.text()};
  }
}

void expectSameAsLibpng(const QByteArray& bytes) {
  const Outcome reference = byLibpng(bytes);
  ASSERT_TRUE(reference.error.isEmpty()) << reference.error.toStdString();
  for (Simd s : levels()) {
    SCOPED_TRACE(levelName(s));
    const std::optional<QImage> fast = pngdecoders::decodeFast(bytes, s);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(fast->format(), reference.image.format());
    EXPECT_TRUE(*fast == reference.image);  // every pixel, every byte
  }
  EXPECT_TRUE(decodePng(bytes) == reference.image);
}

// A small PNG writer of our own, so that every field, filter and chunk is chosen here.
void putWord(QByteArray& out, quint32 v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((v >> shift) & 0xff));
}

void putChunk(QByteArray& out, const char* name, const QByteArray& body) {
  putWord(out, quint32(body.size()));
  const QByteArray typed = QByteArray(name, 4) + body;
  out += typed;
  putWord(out,
          quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

int paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Rows of raw samples filtered with the filter type filterOf(y), then deflated.
QByteArray filteredStream(const std::vector<QByteArray>& rows, int bpp, int (*filterOf)(int)) {
  QByteArray data;
  QByteArray above(rows.front().size(), '\0');
  for (int y = 0; y < int(rows.size()); ++y) {
    const auto* raw = reinterpret_cast<const uchar*>(rows[std::size_t(y)].constData());
    const auto* up = reinterpret_cast<const uchar*>(above.constData());
    const int filter = filterOf(y);
    data.append(char(filter));
    for (int i = 0; i < rows[std::size_t(y)].size(); ++i) {
      const int a = i >= bpp ? raw[i - bpp] : 0, b = up[i], c = i >= bpp ? up[i - bpp] : 0;
      const int predictor[] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
      data.append(char(raw[i] - (filter <= 4 ? predictor[filter] : 0)));
    }
    above = rows[std::size_t(y)];
  }
  QByteArray stream(int(compressBound(uLong(data.size()))), '\0');
  uLongf length = uLongf(stream.size());
  compress2(reinterpret_cast<Bytef*>(stream.data()), &length,
            reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 9);
  stream.resize(qsizetype(length));
  return stream;
}

struct Made {
  int width = 0;
  int height = 0;
  int depth = 8;
  int colour = 6;
  std::vector<QByteArray> rows;
  QByteArray palette;      // PLTE body
  QByteArray transparent;  // tRNS body
  int (*filterOf)(int) = [](int y) { return y % 5; };
  int idatPieces = 3;     // the stream split over this many IDAT chunks
  int claimedHeight = 0;  // the header's, when not the rows'
};

int channelsOf(int colour) {
  return colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
}

// Random samples of the picture's kind; palette indices stay below the palette's size unless
// indexLimit says otherwise.
Made made(int width, int height, int colour, int depth, quint32 seed, int indexLimit = 0) {
  Made m;
  m.width = width;
  m.height = height;
  m.colour = colour;
  m.depth = depth;
  QRandomGenerator random(seed);
  const int bits = width * channelsOf(colour) * depth;
  for (int y = 0; y < height; ++y) {
    QByteArray row((bits + 7) / 8, '\0');
    for (int i = 0; i < row.size(); ++i) {
      uchar v = uchar(random.bounded(256));
      // Alpha of 0, 255 and between, in runs, so that whole groups of pixels are opaque.
      if (depth == 8 && (colour == 6 || colour == 4) &&
          i % channelsOf(colour) == channelsOf(colour) - 1)
        v = (y + i / 16) % 3 == 0 ? 255 : (y % 4 == 1 ? 0 : v);
      if (colour == 3 && depth == 8 && indexLimit > 0) v = uchar(v % indexLimit);
      row[i] = char(v);
    }
    // Unused bits of the last byte stay zero, as the format wants.
    if (bits % 8) row[row.size() - 1] = char(row[row.size() - 1] & (0xff << (8 - bits % 8)));
    m.rows.push_back(row);
  }
  if (colour == 3) {
    const int entries = std::min(256, 1 << depth);
    for (int i = 0; i < entries * 3; ++i) m.palette.append(char(random.bounded(256)));
  }
  return m;
}

QByteArray encoded(const Made& m) {
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  putWord(header, quint32(m.width));
  putWord(header, quint32(m.claimedHeight > 0 ? m.claimedHeight : m.height));
  header.append(char(m.depth)).append(char(m.colour)).append(3, '\0');
  putChunk(out, "IHDR", header);
  putChunk(out, "tEXt", QByteArrayLiteral("Comment\0made in the test"));
  if (!m.palette.isEmpty()) putChunk(out, "PLTE", m.palette);
  if (!m.transparent.isEmpty()) putChunk(out, "tRNS", m.transparent);
  const int bpp = std::max(1, channelsOf(m.colour) * m.depth / 8);
  const QByteArray stream = filteredStream(m.rows, bpp, m.filterOf);
  const qsizetype piece = stream.size() / m.idatPieces + 1;
  for (qsizetype at = 0; at < stream.size(); at += piece)
    putChunk(out, "IDAT", stream.mid(at, piece));
  putChunk(out, "IEND", {});
  return out;
}

TEST(PngFast, SampleCataloguePicturesAreLibpngsPixelForPixel) {
  int pictures = 0;
  for (const datafile::CatalogueRow& row : sample::contents().catalogue) {
    if (row.afb0.isEmpty()) continue;
    SCOPED_TRACE(row.type.toStdString());
    expectSameAsLibpng(row.afb0);
    ++pictures;
  }
  EXPECT_GT(pictures, 40);
}

TEST(PngFast, EveryColourTypeDepthAndFilterAsLibpng) {
  struct Kind {
    int colour;
    int depth;
  };
  const Kind kinds[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {2, 8}, {3, 1},
                        {3, 2}, {3, 4}, {3, 8}, {4, 8}, {6, 8}};
  // Widths around the 4 and 6 pixels the SIMD loops take at once, and one long row.
  const int widths[] = {1, 2, 3, 5, 7, 13, 17, 102};
  quint32 seed = 1;
  for (const Kind& k : kinds)
    for (int w : widths) {
      SCOPED_TRACE(testing::Message()
                   << "colour " << k.colour << ", depth " << k.depth << ", width " << w);
      const Made m = made(w, 11, k.colour, k.depth, seed++);
      expectSameAsLibpng(encoded(m));
    }
}

TEST(PngFast, OneFilterForTheWholePictureAndOneIdat) {
  for (int filter = 0; filter < 5; ++filter)
    for (int colour : {2, 6}) {
      SCOPED_TRACE(testing::Message() << "filter " << filter << ", colour " << colour);
      Made m = made(37, 9, colour, 8, quint32(100 + filter));
      static int chosen = 0;
      chosen = filter;
      m.filterOf = [](int) { return chosen; };
      m.idatPieces = 1;
      expectSameAsLibpng(encoded(m));
    }
}

TEST(PngFast, TransparencyChunksAsLibpng) {
  // Palette: fewer alpha values than entries (the rest opaque), indices past the palette.
  Made palette = made(23, 7, 3, 8, 7);
  palette.palette.truncate(40 * 3);
  for (int i = 0; i < 30; ++i) palette.transparent.append(char(i * 9));
  expectSameAsLibpng(encoded(palette));
  // Grey of 2 and 8 bits with one value transparent.
  for (int depth : {2, 8}) {
    SCOPED_TRACE(depth);
    Made grey = made(19, 5, 0, depth, 8);
    grey.transparent = QByteArray("\0\x01", 2);
    grey.rows[0][0] = char(depth == 8 ? 1 : 0x40);  // the first pixel has the value 1
    const QImage image = *pngdecoders::decodeFast(encoded(grey));
    expectSameAsLibpng(encoded(grey));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
  }
  // RGB with a colour key that some pixels have.
  Made rgb = made(9, 4, 2, 8, 9);
  rgb.rows[1].replace(3, 3, QByteArray("\x10\x20\x30", 3));
  rgb.transparent = QByteArray("\0\x10\0\x20\0\x30", 6);
  const QImage keyed = *pngdecoders::decodeFast(encoded(rgb));
  expectSameAsLibpng(encoded(rgb));
  EXPECT_EQ(keyed.pixel(1, 1), 0u);
  // A palette with no transparency is opaque.
  Made opaque = made(5, 3, 3, 4, 10);
  EXPECT_EQ(pngdecoders::decodeFast(encoded(opaque))->format(), QImage::Format_RGB32);
}

QString messageOf(const QByteArray& bytes) {
  try {
    decodePng(bytes);
  } catch (const CommandError& e) {
    return e.text();
  }
  return {};
}

// What the fast decoder leaves to libpng: damaged files are refused by libpng with its own
// message, unusual ones decoded by it.
TEST(PngFast, DamagedAndUnusualFilesGoToLibpng) {
  const Made m = made(31, 12, 6, 8, 11);
  const QByteArray good = encoded(m);
  const qsizetype idat = good.indexOf("IDAT");
  const qsizetype iend = good.indexOf("IEND");
  QByteArray idatCrc = good;
  idatCrc[idat + 10] = char(idatCrc[idat + 10] ^ 1);
  QByteArray ihdrCrc = good;
  ihdrCrc[20] = char(ihdrCrc[20] ^ 1);
  Made badFilter = m;
  badFilter.filterOf = [](int y) { return y == 5 ? 7 : 1; };
  Made fewerRows = m;
  fewerRows.rows.pop_back();
  fewerRows.claimedHeight = m.height;
  QByteArray critical = good.left(idat - 4);
  putChunk(critical, "CRIT", {});
  critical += good.mid(idat - 4);
  Made noPalette = made(8, 8, 3, 8, 12);
  noPalette.palette.clear();

  struct Refused {
    const char* name;
    QByteArray bytes;
  };
  const Refused refused[] = {
      {"cut inside IDAT", good.left(idat + 20)},
      {"cut after the signature", good.left(8)},
      {"CRC of IDAT", idatCrc},
      {"CRC of IHDR", ihdrCrc},
      {"unknown filter type", encoded(badFilter)},
      {"stream one row short", encoded(fewerRows)},
      {"unknown critical chunk", critical},
      {"palette picture without PLTE", encoded(noPalette)},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(pngdecoders::decodeFast(r.bytes).has_value());
    const Outcome libpng = byLibpng(r.bytes);
    EXPECT_FALSE(libpng.error.isEmpty());
    EXPECT_EQ(messageOf(r.bytes), libpng.error);
  }

  // What follows the image data is not read, by libpng or here.
  expectSameAsLibpng(good.left(iend - 4));
  // 16-bit samples are read by libpng alone.
  Made sixteen = made(6, 4, 2, 8, 13);
  sixteen.depth = 16;
  for (QByteArray& r : sixteen.rows) r += r;
  const QByteArray wide = encoded(sixteen);
  EXPECT_FALSE(pngdecoders::decodeFast(wide).has_value());
  EXPECT_TRUE(decodePng(wide) == pngdecoders::decodeWithLibpng(wide));
}

}  // namespace
