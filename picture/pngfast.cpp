// The fast PNG decoder. It reads only what it can read in full and the way libpng (as
// pngdecode.cpp sets it up) would: every chunk it walks must have a fitting CRC, its chunk
// lengths stay within libpng's limits, the zlib stream must end exactly with the image data and
// its checksum. Whatever else it meets, it leaves to libpng.
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "picture/decode.h"
#include "picture/pngdecoders.h"

namespace pngdecoders {

namespace {

quint32 be32(const uchar* p) {
  return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

constexpr quint32 chunkName(const char (&n)[5]) {
  return quint32(uchar(n[0])) << 24 | quint32(uchar(n[1])) << 16 | quint32(uchar(n[2])) << 8 |
         quint32(uchar(n[3]));
}

bool isLetter(uchar c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr quint32 kMaxLength = 0x7fffffffu;  // of a chunk, by the format
// libpng's limit on one chunk other than IDAT, as pngdecode.cpp sets it.
constexpr quint64 kChunkMax = 8 * 1024 * 1024;
// The inflated stream of the largest picture read here; a larger one goes to libpng, which
// reads it a row at a time and needs no buffer for the whole stream.
constexpr quint64 kRawMax = 48 * 1024 * 1024;
// No deflate stream inflates to more than about 1032 times its size: anything claiming more
// is cut short, and libpng says so.
constexpr quint64 kMaxInflation = 1100;

// libpng's limit on one IDAT chunk: the image data with room for zlib's overhead.
quint64 idatLimit(quint64 width, quint64 height, int channels) {
  quint64 rowFactor = width * quint64(channels) + 1;
  quint64 limit = height * rowFactor;
  rowFactor = std::min<quint64>(rowFactor, 32566);
  limit += 6 + 5 * (limit / rowFactor + 1);
  return std::max(std::min<quint64>(limit, kMaxLength), kChunkMax);
}

struct Header {
  quint32 width = 0;
  quint32 height = 0;
  int depth = 0;
  int colour = 0;
};

int channelsOf(int colour) {
  switch (colour) {
    case 0:
    case 3:
      return 1;
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 0;
  }
}

// The header of a picture read here: one libpng takes, not interlaced, no 16-bit samples,
// within picturelimits.
bool readHeader(const uchar* p, Header* h) {
  h->width = be32(p);
  h->height = be32(p + 4);
  h->depth = p[8];
  h->colour = p[9];
  if (h->width == 0 || h->height == 0 || !picturelimits::fits(h->width, h->height)) return false;
  if (p[10] != 0 || p[11] != 0 || p[12] != 0) return false;  // compression, filter, interlace
  switch (h->colour) {
    case 0:
    case 3:
      return h->depth == 1 || h->depth == 2 || h->depth == 4 || h->depth == 8;
    case 2:
    case 4:
    case 6:
      return h->depth == 8;
    default:
      return false;
  }
}

struct Deflater {
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  ~Deflater() {
    if (d) libdeflate_free_decompressor(d);
  }
};

}  // namespace

std::optional<QImage> decodeFast(const QByteArray& bytes, pngrows::Simd simd) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const auto size = static_cast<std::size_t>(bytes.size());
  static const uchar kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return std::nullopt;

  Header h;
  bool haveHeader = false;
  int paletteSize = -1;
  std::array<uchar, 3 * 256> palette{};  // what libpng takes where the file has none: black
  int transparentSize = -1;
  std::array<uchar, 256> alphas{};
  std::array<quint32, 3> key{};  // the transparent grey or colour
  std::vector<std::pair<const uchar*, std::size_t>> idat;
  std::size_t idatTotal = 0;

  // The chunks up to the end of the IDAT run: libpng reads no further.
  std::size_t pos = 8;
  for (;;) {
    if (size - pos < 8) {
      if (!idat.empty()) break;
      return std::nullopt;
    }
    const quint32 length = be32(data + pos);
    const uchar* type = data + pos + 4;
    const quint32 name = be32(type);
    if (!idat.empty() && name != chunkName("IDAT")) break;
    if (length > kMaxLength || size - pos < 12 || size - pos - 12 < length) return std::nullopt;
    if (!isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) || !isLetter(type[3]))
      return std::nullopt;
    const uchar* body = type + 4;
    if (libdeflate_crc32(0, type, std::size_t{length} + 4) != be32(body + length))
      return std::nullopt;
    pos += std::size_t{length} + 12;

    if (!haveHeader) {
      if (name != chunkName("IHDR") || length != 13 || !readHeader(body, &h)) return std::nullopt;
      haveHeader = true;
      continue;
    }
    if (name == chunkName("IDAT")) {
      if (length > idatLimit(h.width, h.height, channelsOf(h.colour))) return std::nullopt;
      if (length > 0) idat.emplace_back(body, length);
      idatTotal += length;
      continue;
    }
    if (length > kChunkMax) return std::nullopt;
    if (name == chunkName("PLTE")) {
      const quint32 entries = length / 3;
      if (paletteSize >= 0 || transparentSize >= 0 || h.colour == 0 || h.colour == 4 ||
          length % 3 != 0 || entries == 0 || entries > 256 ||
          (h.colour == 3 && entries > (1u << h.depth)))
        return std::nullopt;
      paletteSize = int(entries);
      std::memcpy(palette.data(), body, length);
    } else if (name == chunkName("tRNS")) {
      if (transparentSize >= 0) return std::nullopt;
      const quint32 top = (1u << h.depth) - 1;
      if (h.colour == 3) {
        if (paletteSize < 0 || length == 0 || length > quint32(paletteSize)) return std::nullopt;
        std::memcpy(alphas.data(), body, length);
      } else if (h.colour == 0 && length == 2) {
        key[0] = quint32(body[0]) << 8 | body[1];
        if (key[0] > top) return std::nullopt;
      } else if (h.colour == 2 && length == 6) {
        for (int c = 0; c < 3; ++c) {
          key[c] = quint32(body[2 * c]) << 8 | body[2 * c + 1];
          if (key[c] > top) return std::nullopt;
        }
      } else {
        return std::nullopt;
      }
      transparentSize = int(length);
    } else if ((type[0] & 0x20) == 0) {
      return std::nullopt;  // IHDR again, IEND before the image, or a critical chunk unknown
    }
    // Any other ancillary chunk changes nothing here.
  }
  if (idatTotal < 6 || (h.colour == 3 && paletteSize < 0)) return std::nullopt;

  const int channels = channelsOf(h.colour);
  const quint64 rowBytes = (quint64{h.width} * quint64(channels * h.depth) + 7) / 8;
  const quint64 raw = quint64{h.height} * (rowBytes + 1);
  if (raw > kRawMax || raw > idatTotal * kMaxInflation) return std::nullopt;

  // The zlib stream in one piece.
  std::vector<uchar> joined;
  const uchar* stream = idat.front().first;
  if (idat.size() > 1) {
    joined.reserve(idatTotal);
    for (const auto& [p, n] : idat) joined.insert(joined.end(), p, p + n);
    stream = joined.data();
  }
  // Deflate with no preset dictionary, in a window that holds every distance.
  const uint cmf = stream[0];
  const uint flg = stream[1];
  if ((cmf & 0x0f) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20) != 0)
    return std::nullopt;
  if ((cmf >> 4) < 7 && raw > (quint64{1} << ((cmf >> 4) + 8))) return std::nullopt;

  const Deflater deflater;
  if (!deflater.d) return std::nullopt;
  const auto rawSize = static_cast<std::size_t>(raw);
  // RGBA rows become the picture's pixels in the very memory they are inflated into: a row's
  // pixels move its number of bytes plus one towards the start, behind what is being read, so
  // the picture needs no second buffer. Other kinds are converted into an image of their own.
  const bool inPlace = h.colour == 6;
  std::unique_ptr<uchar, decltype(&std::free)> memory(static_cast<uchar*>(std::malloc(rawSize)),
                                                      &std::free);
  if (!memory) return std::nullopt;
  uchar* rows = memory.get();
  std::size_t usedIn = 0;
  std::size_t madeOut = 0;
  // The stream's own Adler-32 checksum is not compared: libpng is told to ignore it as well.
  if (libdeflate_deflate_decompress_ex(deflater.d, stream + 2, idatTotal - 2, rows, rawSize,
                                       &usedIn, &madeOut) != LIBDEFLATE_SUCCESS ||
      madeOut != rawSize || idatTotal - 2 - usedIn != 4)
    return std::nullopt;

  QImage image;
  if (!inPlace) {
    image = QImage(int(h.width), int(h.height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
  }

  // Grey and palette samples go through a table of the finished pixels.
  std::array<QRgb, 256> table{};
  if (h.colour == 3) {
    for (int i = 0; i < 256; ++i) {
      const uint a = i < transparentSize ? alphas[std::size_t(i)] : 255;
      const uchar* c = palette.data() + 3 * i;
      table[std::size_t(i)] = a == 0 ? 0 : qPremultiply(qRgba(c[0], c[1], c[2], int(a)));
    }
  } else if (h.colour == 0) {
    const int top = (1 << h.depth) - 1;
    for (int v = 0; v <= top; ++v) {
      const int g = v * 255 / top;
      table[std::size_t(v)] = transparentSize > 0 && quint32(v) == key[0] ? 0 : qRgb(g, g, g);
    }
  }

  const int bpp = std::max(1, channels * h.depth / 8);
  const std::vector<uchar> zeros(static_cast<std::size_t>(rowBytes), 0);
  const std::size_t lineBytes = static_cast<std::size_t>(rowBytes) + 1;
  const std::size_t outStride =
      inPlace ? std::size_t{h.width} * 4 : static_cast<std::size_t>(image.bytesPerLine());
  uchar* outBits = inPlace ? rows : image.bits();
  const int width = int(h.width);
  bool opaque = true;
  // A row is converted once the row below it is unfiltered: nothing reads it any more.
  std::size_t converted = 0;
  const auto convertUpTo = [&](std::size_t end) {
    for (; converted < end; ++converted) {
      const uchar* row = rows + converted * lineBytes + 1;
      auto* out = reinterpret_cast<QRgb*>(outBits + outStride * converted);
      switch (h.colour) {
        case 6:
          opaque &= pngrows::fromRgba(row, out, width, simd);
          break;
        case 2:
          if (transparentSize > 0)
            opaque &=
                pngrows::fromRgbKeyed(row, out, width, uchar(key[0]), uchar(key[1]), uchar(key[2]));
          else
            pngrows::fromRgb(row, out, width, simd);
          break;
        case 4:
          opaque &= pngrows::fromGreyAlpha(row, out, width);
          break;
        default:
          opaque &= pngrows::fromTable(row, out, width, h.depth, table.data());
          break;
      }
    }
  };
  for (std::size_t y = 0; y < h.height;) {
    uchar* line = rows + y * lineBytes;
    uchar* row = line + 1;
    const uchar* prev = y == 0 ? zeros.data() : row - lineBytes;
    std::size_t next = y + 1;
    if (next < h.height && line[0] == 4 && line[lineBytes] == 4 &&
        pngrows::unfilterPaethPair(row, row + lineBytes, prev, rowBytes, bpp, simd))
      next = y + 2;
    else if (!pngrows::unfilter(line[0], row, prev, rowBytes, bpp, simd))
      return std::nullopt;
    convertUpTo(next - 1);
    y = next;
  }
  convertUpTo(h.height);
  if (inPlace) {
    image = QImage(rows, width, int(h.height), qsizetype(outStride),
                   QImage::Format_ARGB32_Premultiplied, &std::free, rows);
    if (image.isNull()) return std::nullopt;
    memory.release();  // the image's now, freed with it
  }
  if (opaque) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace pngdecoders
