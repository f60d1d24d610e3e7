// The channel list as a PLCopen XML (TC6 2.01) project, written by QXmlStreamWriter.
#include <QXmlStreamWriter>

#include "channels/exports.h"

namespace channels {

namespace {

// The root declares this as the default namespace, so the elements written below by their bare
// names belong to it without a prefix.
constexpr QStringView kNamespace = u"http://www.plcopen.org/xml/tc6_0201";
constexpr QStringView kXhtml = u"http://www.w3.org/1999/xhtml";

// What XML 1.0 can carry of a text: characters it does not allow (controls but tab and line
// feed, lone surrogates, U+FFFE and U+FFFF) become blanks, and a CR, alone or before a line
// feed, one line feed, as a reader would make of it anyway.
QString xmlText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A CR before a line feed is dropped and the next turn writes the line feed, so CR LF gives
    // one line feed.
    if (c == u'\r') {
      if (i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
      out += u'\n';
    } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      // Both halves of a pair are copied in one turn. Left to the next turn, the low half would
      // look like a lone surrogate and become a blank.
      out += c;
      out += text.at(++i);
    } else if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t' && c != u'\n') ||
               c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
      out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

// Writes the named element with one scaling of 1 by 1 inside. The attributes must directly follow
// writeEmptyElement, which leaves its tag open for them until the next element; the one
// writeEndElement closes the outer element.
void scaling(QXmlStreamWriter& xml, const QString& element) {
  xml.writeStartElement(element);
  xml.writeEmptyElement(QStringLiteral("scaling"));
  xml.writeAttribute(QStringLiteral("x"), QStringLiteral("1"));
  xml.writeAttribute(QStringLiteral("y"), QStringLiteral("1"));
  xml.writeEndElement();
}

}  // namespace

// Builds the document in memory in the order of the calls, each started element needing its own
// end. The time is taken as given: exportBytes has already replaced an invalid one with the
// current time.
QByteArray plcopenBytes(const ChannelList& list, const QDateTime& created) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  // Both namespaces are declared before the root is started, so the declarations land on the
  // project element and hold for everything inside it.
  xml.writeDefaultNamespace(kNamespace.toString());
  xml.writeNamespace(kXhtml.toString(), QStringLiteral("xhtml"));
  xml.writeStartElement(kNamespace.toString(), QStringLiteral("project"));

  xml.writeEmptyElement(QStringLiteral("fileHeader"));
  xml.writeAttribute(QStringLiteral("companyName"), QStringLiteral("Velta"));
  xml.writeAttribute(QStringLiteral("productName"), QStringLiteral("Tavrix Configurator"));
  xml.writeAttribute(QStringLiteral("productVersion"), QStringLiteral(TAVRIX_VERSION));
  // The time is converted to UTC but written without a zone: 14:30 at two hours ahead of UTC is
  // written as 12:30:00.
  xml.writeAttribute(QStringLiteral("creationDateTime"),
                     created.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
  xml.writeAttribute(QStringLiteral("contentDescription"),
                     QStringLiteral("Channel list of the station"));

  xml.writeStartElement(QStringLiteral("contentHeader"));
  xml.writeAttribute(QStringLiteral("name"),
                     xmlText(list.busNode.isEmpty() ? QStringLiteral("Station") : list.busNode));
  xml.writeStartElement(QStringLiteral("coordinateInfo"));
  // The schema asks for a scaling for each of the three graphical languages, though the project
  // holds no diagrams.
  for (const char* e : {"fbd", "ld", "sfc"}) scaling(xml, QString::fromLatin1(e));
  xml.writeEndElement();  // coordinateInfo
  xml.writeEndElement();  // contentHeader

  xml.writeStartElement(QStringLiteral("types"));
  // The schema requires both lists, even empty ones.
  xml.writeEmptyElement(QStringLiteral("dataTypes"));
  xml.writeEmptyElement(QStringLiteral("pous"));
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("instances"));
  xml.writeStartElement(QStringLiteral("configurations"));
  xml.writeStartElement(QStringLiteral("configuration"));
  xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Station"));
  xml.writeStartElement(QStringLiteral("globalVars"));
  xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Channels"));
  for (const Channel& c : list.channels) {
    xml.writeStartElement(QStringLiteral("variable"));
    xml.writeAttribute(QStringLiteral("name"), c.tag);
    xml.writeAttribute(QStringLiteral("address"), c.address);
    xml.writeStartElement(QStringLiteral("type"));
    // The type is an element named after it, so a digital channel gets an empty BOOL element and
    // an analogue one an empty INT.
    xml.writeEmptyElement(c.dataType());
    xml.writeEndElement();
    if (!c.comment.isEmpty()) {
      xml.writeStartElement(QStringLiteral("documentation"));
      xml.writeStartElement(kXhtml.toString(), QStringLiteral("p"));
      // The writer escapes markup characters itself, but characters that XML forbids have to be
      // replaced first, hence xmlText.
      xml.writeCharacters(xmlText(c.comment));
      xml.writeEndElement();
      xml.writeEndElement();
    }
    xml.writeEndElement();  // variable
  }
  xml.writeEndElement();  // globalVars
  xml.writeEndElement();  // configuration
  xml.writeEndElement();  // configurations
  xml.writeEndElement();  // instances
  xml.writeEndElement();  // project
  xml.writeEndDocument();
  return bytes;
}

}  // namespace channels
