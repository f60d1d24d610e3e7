#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

// Decoding the catalogue's pictures straight into the memory of a QImage that QPainter draws
// without a conversion. A picture that is empty or not valid ends with a CommandError carrying
// the decoder's own text (libpng's or libjpeg's message); nothing is written to the console.

// A PNG image, transparency honoured: Format_ARGB32_Premultiplied when some pixel is not fully
// opaque, else Format_RGB32 (the same bytes, drawn by a plain copy). Palette, grey and tRNS are
// expanded, 16-bit channels cut to 8, interlacing resolved. Ancillary chunks other than tRNS
// are skipped unread.
QImage decodePng(const QByteArray& bytes);

// A JPEG image, Format_RGB32. Data that ends before the image does is an error ("Premature end
// of JPEG file"); the decoder's other warnings are let pass.
QImage decodeJpeg(const QByteArray& bytes);

// The largest picture the decoders accept, refused from its header before any pixel memory is
// taken. Nothing larger can be shown: the station picture is 850 pixels high and at most 65
// entries wide, the wiring window 480 x 420; one catalogue picture may still be as wide as a
// whole station, or a long strip, but not both wide and high.
namespace picturelimits {

inline constexpr int kMaxSide = 16384;                         // pixels, either direction
inline constexpr qint64 kMaxPixels = qint64{kMaxSide} * 1024;  // 64 MiB of 32-bit pixels

// Whether a picture of w x h pixels is within both limits.
constexpr bool fits(quint64 w, quint64 h) {
  return w <= quint64{kMaxSide} && h <= quint64{kMaxSide} && w * h <= quint64(kMaxPixels);
}

// The message of a picture refused for its size; it names the limits.
QString tooLargeMessage(quint64 w, quint64 h);

}  // namespace picturelimits
