#pragma once

#include <QByteArray>
#include <QString>

namespace bom {

// The text in the Windows-1252 code page: the euro sign is the byte 0x80, and a character that
// the code page lacks (one code point, whatever its length in UTF-16) becomes "?", the code
// page's default character. No byte-order mark.
QByteArray toWindows1252(const QString& text);

}  // namespace bom
