// PNG decoding: the fast decoder (pngfast.cpp) where it reads the file, else libpng.
//
// With libpng: libpng reports errors by longjmp; the jumps land in the two small
// functions below, which hold nothing but plain C data, so no C++ frame is ever skipped. The
// message is kept in the job and thrown as a CommandError once libpng has returned.
//
// A picture's size is checked from its header before the pixel memory is taken: libpng's own
// user limits refuse a side above the limit while it reads IHDR, and the pixel count is checked
// right after. Ancillary chunks are skipped unread, so a chunk that claims a huge length costs
// nothing, and libpng's chunk limits bound what it would keep of any chunk.
#include <png.h>

#include <QtGlobal>
#include <csetjmp>
#include <cstring>

#include "base/commanderror.h"
#include "picture/decode.h"
#include "picture/pngdecoders.h"

namespace {

struct PngJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const png_byte* data = nullptr;
  png_size_t size = 0;
  png_size_t pos = 0;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool alpha = false;
  bool opaque = true;
  int passes = 1;
  bool tooLarge = false;  // the header claims more than picturelimits allows
  char message[200] = {};
};

void keepMessage(PngJob* job, const char* text) {
  std::strncpy(job->message, text ? text : "PNG error", sizeof job->message - 1);
  job->message[sizeof job->message - 1] = '\0';
}

void pngError(png_structp png, png_const_charp text) {
  keepMessage(static_cast<PngJob*>(png_get_error_ptr(png)), text);
  png_longjmp(png, 1);
}

// Warnings are not shown. The one that matters is libpng's refusal of a side above the user
// limit, which comes as a warning followed by the error "Invalid IHDR data".
void pngWarning(png_structp png, png_const_charp text) {
  if (text && std::strstr(text, "exceeds user limit"))
    static_cast<PngJob*>(png_get_error_ptr(png))->tooLarge = true;
}

// The size an IHDR claims, read from its fixed place right after the signature; meaningful once
// libpng has checked the chunk's CRC.
void claimedSize(const QByteArray& bytes, quint64* w, quint64* h) {
  *w = *h = 0;
  if (bytes.size() < 24) return;
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  *w = png_get_uint_32(p + 16);
  *h = png_get_uint_32(p + 20);
}

constexpr png_alloc_size_t kChunkMallocMax = 8 * 1024 * 1024;  // bytes kept of one chunk
constexpr png_uint_32 kChunkCacheMax = 128;                    // ancillary chunks kept

void pngRead(png_structp png, png_bytep out, png_size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (job->size - job->pos < length) png_error(png, "Read Error");
  std::memcpy(out, job->data + job->pos, length);
  job->pos += length;
}

// Reads the header and sets up the transforms to 8-bit B, G, R, A in memory order, alpha 0xff
// where the file has none.
bool readHeader(PngJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_read_fn(job->png, job, pngRead);
  png_set_user_limits(job->png, picturelimits::kMaxSide, picturelimits::kMaxSide);
  png_set_chunk_malloc_max(job->png, kChunkMallocMax);
  png_set_chunk_cache_max(job->png, kChunkCacheMax);
  // Every ancillary chunk but tRNS (text, profiles, gamma, chunks libpng does not know) is
  // skipped: none of them changes the pixels as this decoder reads them.
  png_set_keep_unknown_chunks(job->png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // Every chunk's CRC is still checked; the zlib stream's own checksum inside IDAT adds nothing.
  png_set_option(job->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(job->png, job->info);
  int depth = 0;
  int colour = 0;
  int interlace = 0;
  png_get_IHDR(job->png, job->info, &job->width, &job->height, &depth, &colour, &interlace, nullptr,
               nullptr);
  if (!picturelimits::fits(job->width, job->height)) {
    job->tooLarge = true;
    png_error(job->png, "Picture too large");
  }
  job->alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 ||
               png_get_valid(job->png, job->info, PNG_INFO_tRNS) != 0;
  png_set_expand(job->png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
  png_set_strip_16(job->png);
  if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(job->png);
  // B, G, R, A in memory: 0xAARRGGBB on this little-endian machine.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  png_set_bgr(job->png);
  if (!job->alpha) png_set_filler(job->png, 0xff, PNG_FILLER_AFTER);
  job->passes = png_set_interlace_handling(job->png);
  png_read_update_info(job->png, job->info);
  if (png_get_rowbytes(job->png, job->info) != png_size_t{job->width} * 4)
    png_error(job->png, "Unexpected row size after the transforms");
  return true;
}

// Premultiplies one row of 0xAARRGGBB pixels in place; answers whether it was fully opaque.
bool premultiplyRow(QRgb* p, png_uint_32 width) {
  QRgb all = 0xffffffffu;
  for (png_uint_32 x = 0; x < width; ++x) all &= p[x];
  if (qAlpha(all) == 255) return true;
  for (png_uint_32 x = 0; x < width; ++x) {
    const uint a = qAlpha(p[x]);
    if (a != 255) p[x] = a == 0 ? 0 : qPremultiply(p[x]);
  }
  return false;
}

// Reads every row straight into the image memory; interlaced files take one sweep per pass.
// Rows with alpha are premultiplied as they come (after the last pass when interlaced), and
// job->opaque tells whether any pixel was not fully opaque.
bool readRows(PngJob* job, png_bytep bits, png_size_t stride) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  const bool rowByRow = job->alpha && job->passes == 1;
  for (int pass = 0; pass < job->passes; ++pass) {
    for (png_uint_32 y = 0; y < job->height; ++y) {
      png_bytep row = bits + stride * y;
      png_read_row(job->png, row, nullptr);
      if (rowByRow && !premultiplyRow(reinterpret_cast<QRgb*>(row), job->width))
        job->opaque = false;
    }
  }
  if (job->alpha && !rowByRow)
    for (png_uint_32 y = 0; y < job->height; ++y)
      if (!premultiplyRow(reinterpret_cast<QRgb*>(bits + stride * y), job->width))
        job->opaque = false;
  return true;
}

struct PngGuard {
  PngJob& job;
  ~PngGuard() { png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr); }
};

}  // namespace

QImage decodePng(const QByteArray& bytes) {
  if (std::optional<QImage> image = pngdecoders::decodeFast(bytes)) return std::move(*image);
  return pngdecoders::decodeWithLibpng(bytes);
}

QImage pngdecoders::decodeWithLibpng(const QByteArray& bytes) {
  if (bytes.isEmpty()) throw CommandError(QStringLiteral("Not a PNG file"));
  PngJob job;
  job.data = reinterpret_cast<const png_byte*>(bytes.constData());
  job.size = static_cast<png_size_t>(bytes.size());
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
  if (!job.png) throw CommandError(QStringLiteral("Insufficient memory"));
  PngGuard guard{job};
  job.info = png_create_info_struct(job.png);
  if (!job.info) throw CommandError(QStringLiteral("Insufficient memory"));

  if (!readHeader(&job)) {
    if (job.tooLarge) {
      quint64 w = 0;
      quint64 h = 0;
      claimedSize(bytes, &w, &h);
      throw CommandError(picturelimits::tooLargeMessage(w, h));
    }
    throw CommandError(QString::fromUtf8(job.message));
  }
  QImage image(static_cast<int>(job.width), static_cast<int>(job.height),
               job.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) throw CommandError(QStringLiteral("Insufficient memory"));
  if (!readRows(&job, image.bits(), static_cast<png_size_t>(image.bytesPerLine())))
    throw CommandError(QString::fromUtf8(job.message));
  if (job.alpha)
    image.reinterpretAsFormat(job.opaque ? QImage::Format_RGB32
                                         : QImage::Format_ARGB32_Premultiplied);
  return image;
}
