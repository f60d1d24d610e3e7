#pragma once

// Small pictures with a lie in their headers, for the decoders' limits: a few hundred bytes
// that claim a huge picture or a huge chunk.
#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// A valid 8 x 8 PNG whose IHDR claims w x h (the chunk's CRC made to fit).
QByteArray pngClaiming(quint32 w, quint32 h);
// The signature and IHDR of a valid 8 x 8 PNG, then a tEXt chunk that claims length bytes and
// holds 16: 57 bytes in all.
QByteArray pngWithTextChunkClaiming(quint32 length);
// A valid 8 x 8 baseline JPEG whose frame header claims w x h.
QByteArray jpegClaiming(quint16 w, quint16 h);

}  // namespace testsupport
