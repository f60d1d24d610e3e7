// The channel list as IEC 61131-3 Structured Text: one block of global variables.
#include "channels/exports.h"

namespace channels {

QString stComment(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text.at(i);
    // A line break (CR LF, LF or CR) and every other control character is one blank.
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    // "(*" and "*)" would open or end a comment: a blank goes between.
    if ((c == u'*' && out.endsWith(u'(')) || (c == u')' && out.endsWith(u'*'))) out += u' ';
    out += c;
  }
  return out;
}

QByteArray stBytes(const ChannelList& list) {
  QString text = QStringLiteral("VAR_GLOBAL\n");
  for (const Channel& c : list.channels) {
    text += QStringLiteral("    %1 AT %2 : %3;").arg(c.tag, c.address, c.dataType());
    if (!c.comment.isEmpty()) text += QStringLiteral(" (* %1 *)").arg(stComment(c.comment));
    text += u'\n';
  }
  text += QStringLiteral("END_VAR\n");
  return text.toUtf8();
}

}  // namespace channels
