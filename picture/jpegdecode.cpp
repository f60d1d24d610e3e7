// JPEG decoding with libjpeg-turbo. The library's error_exit must not return; ours keeps the
// formatted message and longjmps into one of the two small functions below, which hold nothing
// but plain C data, so no C++ frame is ever skipped. The message is thrown as a CommandError
// once libjpeg has returned.
//
// The size is checked after the header and before jpeg_start_decompress, which is where libjpeg
// takes its memory; libjpeg's own memory limit bounds what it may take beyond that (the
// coefficient buffers of a progressive file).
#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
// jerror.h after jpeglib.h: the message codes.
#include <jerror.h>

#include <QtGlobal>
#include <csetjmp>
#include <cstring>

#include "base/commanderror.h"
#include "picture/decode.h"

namespace {

// libjpeg-turbo writes B, G, R, 0xff straight into a Format_RGB32 image of this little-endian
// machine.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
constexpr J_COLOR_SPACE kOutSpace = JCS_EXT_BGRA;

// Enough for the largest picture allowed (16 M pixels, 3 components of 2-byte coefficients
// when progressive) and libjpeg's small buffers.
constexpr long kMaxMemoryToUse = 160L * 1024 * 1024;

struct JpegJob {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr err{};
  void (*standardEmit)(j_common_ptr, int) = nullptr;
  std::jmp_buf jump{};
  bool created = false;
  bool tooLarge = false;
  char message[JMSG_LENGTH_MAX] = {};
};

void jpegErrorExit(j_common_ptr cinfo) {
  auto* job = static_cast<JpegJob*>(cinfo->client_data);
  (*cinfo->err->format_message)(cinfo, job->message);
  std::longjmp(job->jump, 1);
}

// Data that ends before the image does ends the decoding with the warning's text: libjpeg
// would otherwise fill the rest with grey. Every other warning (extraneous bytes before a
// marker, say) goes its usual, silent way.
void jpegEmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) jpegErrorExit(cinfo);
  static_cast<JpegJob*>(cinfo->client_data)->standardEmit(cinfo, level);
}

void jpegSilent(j_common_ptr) {}

bool create(JpegJob* job) {
  if (setjmp(job->jump)) return false;
  jpeg_create_decompress(&job->cinfo);
  job->created = true;
  return true;
}

bool readHeader(JpegJob* job, const unsigned char* data, unsigned long size) {
  if (setjmp(job->jump)) return false;
  jpeg_mem_src(&job->cinfo, data, size);
  jpeg_read_header(&job->cinfo, TRUE);
  job->cinfo.out_color_space = kOutSpace;
  jpeg_calc_output_dimensions(&job->cinfo);
  if (!picturelimits::fits(job->cinfo.output_width, job->cinfo.output_height)) {
    job->tooLarge = true;
    return false;
  }
  job->cinfo.mem->max_memory_to_use = kMaxMemoryToUse;
  jpeg_start_decompress(&job->cinfo);
  return true;
}

bool readRows(JpegJob* job, unsigned char* bits, std::size_t stride) {
  if (setjmp(job->jump)) return false;
  while (job->cinfo.output_scanline < job->cinfo.output_height) {
    JSAMPROW row = bits + stride * job->cinfo.output_scanline;
    jpeg_read_scanlines(&job->cinfo, &row, 1);
  }
  return true;
}

struct JpegGuard {
  JpegJob& job;
  ~JpegGuard() {
    if (job.created) jpeg_destroy_decompress(&job.cinfo);
  }
};

}  // namespace

QImage decodeJpeg(const QByteArray& bytes) {
  JpegJob job;
  job.cinfo.err = jpeg_std_error(&job.err);
  job.err.error_exit = jpegErrorExit;
  job.err.output_message = jpegSilent;
  job.standardEmit = job.err.emit_message;
  job.err.emit_message = jpegEmitMessage;
  job.cinfo.client_data = &job;
  JpegGuard guard{job};
  if (!create(&job)) throw CommandError(QString::fromUtf8(job.message));

  if (!readHeader(&job, reinterpret_cast<const unsigned char*>(bytes.constData()),
                  static_cast<unsigned long>(bytes.size()))) {
    if (job.tooLarge)
      throw CommandError(
          picturelimits::tooLargeMessage(job.cinfo.output_width, job.cinfo.output_height));
    throw CommandError(QString::fromUtf8(job.message));
  }
  const int width = static_cast<int>(job.cinfo.output_width);
  const int height = static_cast<int>(job.cinfo.output_height);
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) throw CommandError(QStringLiteral("Insufficient memory"));
  if (static_cast<qsizetype>(job.cinfo.output_components) * width >
      static_cast<qsizetype>(image.bytesPerLine()))
    throw CommandError(QStringLiteral("Unsupported JPEG color space"));
  if (!readRows(&job, image.bits(), static_cast<std::size_t>(image.bytesPerLine())))
    throw CommandError(QString::fromUtf8(job.message));
  return image;
}
