/*
 * Turns an MHTML archive into a single HTML page by way of a small MIME reader. selfContained
 * splits the message into headers and body, takes the boundary from the Content-Type header and
 * cuts the body into parts with the same splitPart. The first part is decoded as the page; each
 * further part that has a Content-Location is decoded, encoded as base64 and put in place of its
 * quoted address. Structural errors end in unreadable, which throws.
 */
#include "data/helphtml.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include "base/commanderror.h"

namespace helphtml {

namespace {

struct Part {
  QByteArray headers;  // unfolded, one header a line
  QByteArray body;
};

[[noreturn]] void unreadable(const char* what) {
  throw CommandError(
      QStringLiteral("The help archive cannot be read: %1.").arg(QLatin1String(what)));
}

// The first blank line ends the headers; without one, the whole text counts as headers and the
// body is empty.
Part splitPart(const QByteArray& text) {
  const qsizetype end = text.indexOf("\r\n\r\n");
  Part p;
  p.headers = text.left(end < 0 ? text.size() : end);
  // Continuation lines begin with a space or a tab and must be joined before the remaining line
  // ends are shortened, or a folded boundary parameter would end up on a line of its own.
  p.headers.replace("\r\n ", " ").replace("\r\n\t", " ").replace("\r\n", "\n");
  p.body = end < 0 ? QByteArray() : text.mid(end + 4);
  return p;
}

// Names match in any case, the first match wins, and a missing header gives an empty array.
QByteArray header(const Part& part, const char* name) {
  const QByteArray key = QByteArray(name).toLower() + ':';
  for (const QByteArray& line : part.headers.split('\n')) {
    const QByteArray l = line.trimmed();
    if (l.toLower().startsWith(key)) return l.mid(key.size()).trimmed();
  }
  return {};
}

QByteArray boundaryOf(const QByteArray& contentType) {
  static const QRegularExpression re(QStringLiteral("boundary=\"?([^\";]+)\"?"),
                                     QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(QString::fromLatin1(contentType));
  return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// "=3D" becomes the byte 0x3D, an equals sign, and "=" before a line end joins two lines. A lone
// "=" at the very end has no digits and throws.
QByteArray decodeQuotedPrintable(const QByteArray& in) {
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] != '=') {
      out += in[i];
    } else if (in.mid(i + 1, 2) == "\r\n") {
      i += 2;  // a soft line break
    } else if (in.mid(i + 1, 1) == "\n") {
      i += 1;
    } else {
      bool ok = false;
      const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
      if (!ok) unreadable("a broken quoted-printable escape");
      out += static_cast<char>(byte);
      i += 2;
    }
  }
  return out;
}

QByteArray decodedBody(const Part& part) {
  const QByteArray encoding = header(part, "Content-Transfer-Encoding").toLower();
  if (encoding == "quoted-printable") return decodeQuotedPrintable(part.body);
  if (encoding == "base64") return QByteArray::fromBase64(part.body);
  return part.body;
}

}  // namespace

QByteArray selfContained(const QByteArray& mhtml) {
  const Part message = splitPart(mhtml);
  const QByteArray boundary = boundaryOf(header(message, "Content-Type"));
  if (boundary.isEmpty()) unreadable("no multipart boundary");
  const QByteArray delimiter = "--" + boundary;

  QList<Part> parts;
  qsizetype at = message.body.indexOf(delimiter);
  while (at >= 0) {
    qsizetype start = at + delimiter.size();
    if (message.body.mid(start, 2) == "--") break;  // the closing delimiter
    start = message.body.indexOf('\n', start);
    if (start < 0) break;
    // The line break before a delimiter belongs to the delimiter, so it is searched for along with
    // it and stays out of the part's bytes.
    const qsizetype next = message.body.indexOf("\r\n" + delimiter, start + 1);
    if (next < 0) unreadable("no closing boundary");
    parts << splitPart(message.body.mid(start + 1, next - start - 1));
    // Steps over that CR LF, so that at points to the dashes again, as the top of the loop
    // expects.
    at = next + 2;
  }
  if (parts.isEmpty() || !header(parts.front(), "Content-Type").toLower().startsWith("text/html"))
    unreadable("no HTML page");

  QByteArray html = decodedBody(parts.front());
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const Part& picture = parts[i];
    const QByteArray location = header(picture, "Content-Location");
    if (location.isEmpty()) continue;
    const QByteArray type = header(picture, "Content-Type").split(';').front().trimmed();
    const QByteArray data = "data:" + type + ";base64," + decodedBody(picture).toBase64();
    // The reference as an attribute value, so that a longer address sharing its beginning
    // is left alone.
    html.replace("\"" + location + "\"", "\"" + data + "\"");
    html.replace("'" + location + "'", "'" + data + "'");
  }
  return html;
}

}  // namespace helphtml
