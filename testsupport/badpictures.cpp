/*
 * Encodes a real 8 x 8 picture and overwrites its size fields, or cuts it after IHDR and appends a
 * chunk. An encoding without the expected header throws rather than being patched at a wrong
 * offset.
 */
#include "testsupport/badpictures.h"

#include <stdexcept>

#include "testsupport/encode.h"

namespace testsupport {

namespace {

quint32 crc32(const char* data, qsizetype size) {
  quint32 crc = 0xffffffffu;
  for (qsizetype i = 0; i < size; ++i) {
    crc ^= static_cast<uchar>(data[i]);
    // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
    // polynomial goes in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBig32(QByteArray& bytes, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char((v >> (24 - 8 * i)) & 0xff);
}

QByteArray smallPng() {
  const QByteArray bytes = png(QSize(8, 8), 0xff336699);
  if (bytes.mid(12, 4) != "IHDR") throw std::runtime_error("no IHDR after the signature");
  return bytes;
}

}  // namespace

QByteArray pngClaiming(quint32 w, quint32 h) {
  QByteArray bytes = smallPng();
  putBig32(bytes, 16, w);
  putBig32(bytes, 20, h);
  // Must follow both size writes: the sum covers bytes 12 to 28, leaving out the length field
  // before the type.
  putBig32(bytes, 29, crc32(bytes.constData() + 12, 17));  // type and 13 data bytes
  return bytes;
}

QByteArray pngWithTextChunkClaiming(quint32 length) {
  QByteArray bytes = smallPng().left(33);  // signature and IHDR
  QByteArray chunk(8, '\0');
  putBig32(chunk, 0, length);
  chunk.replace(4, 4, "tEXt");
  // The explicit 16 keeps the bytes after the zero, where a C string would end.
  return bytes + chunk + QByteArray("Comment\0abcdefgh", 16);
}

QByteArray jpegClaiming(quint16 w, quint16 h) {
  QByteArray bytes = jpeg(QSize(8, 8), 0xff336699);
  const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
  if (sof < 0) throw std::runtime_error("no baseline frame header");
  // FF C0, length (2), precision (1), height (2), width (2).
  bytes[sof + 5] = char(h >> 8);
  bytes[sof + 6] = char(h & 0xff);
  bytes[sof + 7] = char(w >> 8);
  bytes[sof + 8] = char(w & 0xff);
  return bytes;
}

}  // namespace testsupport
