#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "base/amount.h"

// The group codes and values of an ASCII DXF file (release 12, "AC1009"), each a line of its
// own: the code right-aligned in three places, the value on the next line, lines ended by CR LF
// as the format's reference files are. Numbers are written in their shortest form with ".",
// texts in the file's code page, Windows-1252, with every control character made a blank and
// every character beyond the code page written as the format's "\U+XXXX", so no value can ever
// break a line.
namespace panel::dxf {

class Writer {
 public:
  void text(int code, QStringView value);
  void number(int code, Amount value);
  void whole(int code, int value);
  // A point by its x code (10, 11, ...): x, then y at code + 10 and z 0 at code + 20.
  void point(int code, Amount x, Amount y);

  // "0 SECTION 2 name" and "0 ENDSEC".
  void beginSection(QStringView name);
  void endSection();

  const QByteArray& bytes() const { return bytes_; }

 private:
  void code(int c);
  QByteArray bytes_;
};

// The longest text value that release 12 reads.
inline constexpr qsizetype kMaxTextBytes = 255;

// The text as a DXF text value: control characters blank, beyond Windows-1252 "\U+XXXX", cut
// after the last whole character that fits kMaxTextBytes.
QByteArray textValue(QStringView value);

}  // namespace panel::dxf
