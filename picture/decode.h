#pragma once

#include <QByteArray>
#include <QImage>

// Decoding the catalogue's pictures straight into the memory of a QImage that QPainter draws
// without a conversion. A picture that is empty or not valid ends with a CommandError carrying
// the decoder's own text (libpng's or libjpeg's message); nothing is written to the console.

// A PNG image, transparency honoured: Format_ARGB32_Premultiplied when some pixel is not fully
// opaque, else Format_RGB32 (the same bytes, drawn by a plain copy). Palette, grey and tRNS are
// expanded, 16-bit channels cut to 8, interlacing resolved.
QImage decodePng(const QByteArray& bytes);

// A JPEG image, Format_RGB32.
QImage decodeJpeg(const QByteArray& bytes);
