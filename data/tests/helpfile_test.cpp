/*
 * Tests the built help archive, the HTML page made from it, and the conversion between the two. A
 * small MIME reader does the groundwork: splitPart separates headers from body, header and
 * parameter pick out values, and decodeQuotedPrintable restores the page's bytes. The first test
 * checks the archive's structure, the second turns the built page back into the archive's page,
 * and the third runs the conversion on short archives held in memory.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRegularExpression>

#include "base/commanderror.h"
#include "data/helphtml.h"

// The help document is a web archive: a MIME multipart/related message whose root part is the
// HTML page, with its pictures as further parts.
namespace {

struct Part {
  QByteArray headers;  // unfolded, lower-case names kept as written
  QByteArray body;
};

// Compares names without regard to case and returns the first match, trimmed, or an empty array if
// there is none. It expects the form splitPart leaves: one header per line, separated by a bare
// line feed.
QByteArray header(const QByteArray& headers, const char* name) {
  const QByteArray key = QByteArray(name).toLower() + ':';
  for (const QByteArray& line : headers.split('\n')) {
    const QByteArray l = line.trimmed();
    if (l.toLower().startsWith(key)) return l.mid(key.size()).trimmed();
  }
  return {};
}

// Splits at the first empty line and unfolds continued header lines.
Part splitPart(const QByteArray& text) {
  // Without an empty line the whole text counts as headers and the body stays empty.
  const qsizetype end = text.indexOf("\r\n\r\n");
  Part p;
  p.headers = text.left(end < 0 ? text.size() : end);
  // Continuations must be joined before the remaining line ends are shortened. Otherwise a
  // boundary on a line of its own, after a tab, would be cut off from its Content-Type.
  p.headers.replace("\r\n ", " ").replace("\r\n\t", " ").replace("\r\n", "\n");
  p.body = end < 0 ? QByteArray() : text.mid(end + 4);
  return p;
}

// The quotes are optional and the value ends at a quote or semicolon: both boundary="b1" and
// boundary=b1 give b1. The name goes into the pattern unescaped, so it must hold no regex
// characters.
QByteArray parameter(const QByteArray& value, const char* name) {
  const QRegularExpression re(QStringLiteral("%1=\"?([^\";]+)\"?").arg(QLatin1String(name)),
                              QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(QString::fromLatin1(value));
  return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

QByteArray decodeQuotedPrintable(const QByteArray& in) {
  QByteArray out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] != '=') {
      out += in[i];
    } else if (in.mid(i + 1, 2) == "\r\n") {
      // Two steps here and one from the loop pass all three characters of the sequence.
      i += 2;  // soft line break
    } else {
      // Each escape gives one byte, not one character: =3D is 61, an equals sign, while =C3=A9
      // gives the two UTF-8 bytes of one letter. Text may therefore be decoded as UTF-8 only after
      // the whole body is done.
      out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    }
  }
  return out;
}

// A file that cannot be opened reads as empty, which the calling test catches with its size and
// emptiness checks.
QByteArray readAll(const char* path) {
  QFile file(QString::fromUtf8(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parts of the archive, the page first.
QList<Part> archiveParts(const QByteArray& all) {
  const Part message = splitPart(all);
  const QByteArray boundary = parameter(header(message.headers, "Content-Type"), "boundary");
  const QByteArray delimiter = "\r\n--" + boundary;
  // Without a closing boundary this is -1, the loop below never runs and the list stays empty.
  const qsizetype close = message.body.indexOf(delimiter + "--");
  QList<Part> parts;
  for (qsizetype at = message.body.indexOf("--" + boundary); at >= 0 && at < close;) {
    // Skips the two dashes, the boundary and the CR LF behind it; with boundary b1 the part starts
    // 6 bytes after at.
    const qsizetype start = at + 2 + boundary.size() + 2;
    const qsizetype next = message.body.indexOf(delimiter, start);
    parts << splitPart(message.body.mid(start, next - start));
    // The CR LF before a delimiter belongs to the delimiter, so the part ends before it and the
    // next round starts on the dashes. The last part ends at the closing boundary, which puts at
    // beyond close and ends the loop.
    at = next + 2;
  }
  return parts;
}

}  // namespace

TEST(HelpFileTest, IsAWebArchiveWithThePageAndItsPictures) {
  QFile file(QStringLiteral(TAVRIX_HELP_FILE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << TAVRIX_HELP_FILE;
  const QByteArray all = file.readAll();

  // Every line ends with CR LF.
  for (qsizetype i = all.indexOf('\n'); i >= 0; i = all.indexOf('\n', i + 1))
    ASSERT_TRUE(i > 0 && all[i - 1] == '\r') << "bare line feed at byte " << i;

  const Part message = splitPart(all);
  EXPECT_EQ(header(message.headers, "MIME-Version"), "1.0");
  const QByteArray type = header(message.headers, "Content-Type");
  ASSERT_TRUE(type.toLower().startsWith("multipart/related;")) << type.constData();
  const QByteArray boundary = parameter(type, "boundary");
  // An empty boundary would make the search below stop at any two dashes.
  ASSERT_FALSE(boundary.isEmpty());

  const QByteArray delimiter = "\r\n--" + boundary;
  const qsizetype close = message.body.indexOf(delimiter + "--");
  ASSERT_GE(close, 0) << "no closing boundary";
  QList<QByteArray> chunks;
  for (qsizetype at = message.body.indexOf("--" + boundary); at >= 0 && at < close;) {
    const qsizetype start = at + 2 + boundary.size() + 2;
    const qsizetype next = message.body.indexOf(delimiter, start);
    chunks << message.body.mid(start, next - start);
    at = next + 2;
  }
  ASSERT_GE(chunks.size(), 2);

  const Part page = splitPart(chunks.front());
  EXPECT_TRUE(header(page.headers, "Content-Type").startsWith("text/html"));
  const QByteArray location = header(page.headers, "Content-Location");
  EXPECT_FALSE(location.isEmpty());
  EXPECT_EQ(header(page.headers, "Content-Transfer-Encoding"), "quoted-printable");
  const QString html = QString::fromUtf8(decodeQuotedPrintable(page.body));
  EXPECT_TRUE(html.contains(QStringLiteral("<title>"), Qt::CaseInsensitive));
  EXPECT_TRUE(html.contains(QStringLiteral("</html>"), Qt::CaseInsensitive));

  // Every further part is a picture that the page shows and that decodes.
  for (qsizetype i = 1; i < chunks.size(); ++i) {
    const Part pic = splitPart(chunks[i]);
    EXPECT_TRUE(header(pic.headers, "Content-Type").startsWith("image/png"));
    EXPECT_EQ(header(pic.headers, "Content-Transfer-Encoding"), "base64");
    const QByteArray where = header(pic.headers, "Content-Location");
    EXPECT_TRUE(html.contains(QString::fromLatin1(where))) << where.constData();
    QImage img;
    EXPECT_TRUE(img.loadFromData(QByteArray::fromBase64(pic.body), "PNG")) << where.constData();
  }
}

// The page as browsers on Linux open it: the archive's page with each picture as a data:
// address, so that it needs nothing beside it.
TEST(HelpFileTest, TheHtmlPageHoldsItsPictures) {
  const QList<Part> parts = archiveParts(readAll(TAVRIX_HELP_FILE));
  ASSERT_GE(parts.size(), 2);
  const QByteArray built = readAll(TAVRIX_HELP_HTML);
  ASSERT_FALSE(built.isEmpty()) << TAVRIX_HELP_HTML;

  QByteArray page = decodeQuotedPrintable(parts.front().body);
  // Putting each picture's location back in place of its data address must give the archive's page
  // again, byte for byte.
  QByteArray back = built;
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QByteArray where = header(parts[i].headers, "Content-Location");
    const QByteArray picture = QByteArray::fromBase64(parts[i].body);
    // Encoding afresh drops the line breaks that the archive has inside its base64 text.
    const QByteArray data = "data:image/png;base64," + picture.toBase64();
    EXPECT_FALSE(built.contains(where)) << where.constData();
    ASSERT_TRUE(built.contains("src=\"" + data + "\"")) << where.constData();
    back.replace(data, where);
  }
  EXPECT_EQ(back, page);  // nothing else changed
  // No picture is looked for outside the page.
  const QRegularExpression source(QStringLiteral("src=\"(?!data:)"));
  // The lookahead matches a src whose value starts with anything other than data:, so one such
  // reference fails the test.
  EXPECT_FALSE(source.match(QString::fromUtf8(built)).hasMatch());
}

TEST(HelpFileTest, TheConversionReplacesWholeReferencesAndRefusesABrokenArchive) {
  // The page names a.png in double and in single quotes, and a.png2, which must stay although it
  // begins with the same name. The picture's two base64 lines join to AAECAw==, and the soft line
  // break before the exclamation mark disappears.
  const QByteArray archive =
      "MIME-Version: 1.0\r\n"
      "Content-Type: multipart/related;\r\n\tboundary=\"b1\"\r\n\r\n"
      "--b1\r\nContent-Type: text/html\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
      "<img src=3D\"a.png\"><img src=3D'a.png'><img src=3D\"a.png2\">=C3=A9=\r\n!\r\n"
      "--b1\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n"
      "Content-Location: a.png\r\n\r\nAAEC\r\nAw==\r\n"
      "--b1--\r\n";
  EXPECT_EQ(helphtml::selfContained(archive),
            "<img src=\"data:image/png;base64,AAECAw==\"><img src='data:image/png;base64,AAECAw=="
            "'><img src=\"a.png2\">\xC3\xA9!");
  // The first text is no multipart message; the second opens a part but has no closing boundary.
  for (const QByteArray& broken :
       {QByteArray("Content-Type: text/html\r\n\r\n<html>"),
        QByteArray("Content-Type: multipart/related; boundary=b1\r\n\r\n--b1\r\n"
                   "Content-Type: text/html\r\n\r\n<html>")})
    EXPECT_THROW(helphtml::selfContained(broken), CommandError) << broken.constData();
}
