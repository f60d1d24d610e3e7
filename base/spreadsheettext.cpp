/*
 * Prepares text for a spreadsheet cell or for a message, one UTF-16 unit at a time. Both writers
 * rest on the same control-character test: the one for cells turns such a character into a blank,
 * the one for messages spells it out.
 */
#include "base/spreadsheettext.h"

namespace spreadsheettext {

bool startsLikeFormula(const QString& text) {
  if (text.isEmpty()) return false;
  const char16_t c = text.front().unicode();
  return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

bool isControlCharacter(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool holdsControlCharacter(const QString& text) {
  for (const QChar c : text)
    if (isControlCharacter(c.unicode())) return true;
  return false;
}

QString guarded(const QString& text) {
  QString written = text;
  for (QChar& c : written)
    if (isControlCharacter(c.unicode())) c = u' ';
  // Tested after the blanking, on the text as it will be written: "\r=1" has become " =1" by now
  // and gets no apostrophe.
  if (startsLikeFormula(written)) written.prepend(u'\'');
  return written;
}

QString escaped(const QString& text) {
  QString shown;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (!isControlCharacter(u)) {
      shown += c;
      continue;
    }
    switch (u) {
      case u'\0':
        shown += QStringLiteral("\\0");
        break;
      case u'\a':
        shown += QStringLiteral("\\a");
        break;
      case u'\t':
        shown += QStringLiteral("\\t");
        break;
      case u'\n':
        shown += QStringLiteral("\\n");
        break;
      case u'\r':
        shown += QStringLiteral("\\r");
        break;
      default:
        // Two hexadecimal digits are enough, since the highest control character is 0x9F; ESC
        // comes out as \x1b.
        shown += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
    }
  }
  return shown;
}

}  // namespace spreadsheettext
