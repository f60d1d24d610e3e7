/*
 * Builds DXF bytes in memory as pairs of code line and value line, in the order of the calls. The
 * buffer is the writer's only state, so the caller must end each section it begins.
 */
#include "panel/dxfwriter.h"

#include "bom/windows1252.h"

namespace panel::dxf {

QByteArray textValue(QStringView value) {
  QByteArray out;
  for (const char32_t c : value.toUcs4()) {
    QByteArray piece;
    // A real question mark takes the ASCII branch, so a "?" from the conversion marks a character
    // that needs the escape.
    if (c < 0x20 || c == 0x7f)
      piece = " ";
    else if (c < 0x7f)
      piece = QByteArray(1, static_cast<char>(c));
    else if (const QByteArray b = bom::toWindows1252(QString::fromUcs4(&c, 1)); b != "?")
      piece = b;
    else
      piece =
          "\\U+" + QByteArray::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, '0');
    // Whole characters only, up to the longest text the release reads.
    if (out.size() + piece.size() > kMaxTextBytes) break;
    // With 250 bytes written, the seven of "\U+0416" would make 257, so the text ends at 250 and
    // not inside an escape.
    out += piece;
  }
  return out;
}

void Writer::code(int c) {
  bytes_ += QByteArray::number(c).rightJustified(3, ' ');
  bytes_ += "\r\n";
}

void Writer::text(int c, QStringView value) {
  code(c);
  bytes_ += textValue(value);
  bytes_ += "\r\n";
}

void Writer::number(int c, Amount value) {
  code(c);
  bytes_ += value.toString(QLocale::c()).toLatin1();
  bytes_ += "\r\n";
}

void Writer::whole(int c, int value) {
  code(c);
  bytes_ += QByteArray::number(value).rightJustified(6, ' ');
  bytes_ += "\r\n";
}

void Writer::point(int c, Amount x, Amount y) {
  number(c, x);
  number(c + 10, y);
  number(c + 20, Amount());
}

void Writer::beginSection(QStringView name) {
  text(0, u"SECTION");
  text(2, name);
}

void Writer::endSection() {
  text(0, u"ENDSEC");
}

}  // namespace panel::dxf
