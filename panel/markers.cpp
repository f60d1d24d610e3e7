/*
 * Turns a rail layout and a channel list into CSV bytes, module by module. Each row, the heading
 * included, passes its fields through the same escaping before they are joined.
 */
#include "panel/markers.h"

#include <QStringList>

namespace panel {

// The order of the steps matters: the apostrophe goes in before the quoting, so that it ends up
// inside the quotes, and inner quotes are doubled before the outer ones are added. The text =1,"a"
// becomes "'=1,""a""".
QString markerField(const QString& text) {
  QString field = text;
  for (QChar& c : field)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      c = QLatin1Char(' ');
  if (!field.isEmpty() && QStringView(u"=+-@").contains(field.front()))
    field.prepend(QLatin1Char('\''));
  if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))) {
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    field = QLatin1Char('"') + field + QLatin1Char('"');
  }
  return field;
}

namespace {

QString row(const QStringList& fields) {
  QStringList out;
  for (const QString& f : fields) out << markerField(f);
  return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

}  // namespace

QByteArray markersCsv(const RailLayout& layout, const std::vector<ChannelMarker>& channels,
                      MarkerRows rows) {
  QString text =
      row({QStringLiteral("Kind"), QStringLiteral("Position"), QStringLiteral("Channel"),
           QStringLiteral("Type"), QStringLiteral("Article"), QStringLiteral("DeviceTag"),
           QStringLiteral("Marker"), QStringLiteral("Tag"), QStringLiteral("Address")});
  for (const PlacedModule& m : layout.modules) {
    const QString position = QString::number(m.position);
    // Empty fields still take their commas, which keeps all nine columns under their headings.
    text += row(
        {QStringLiteral("module"), position, {}, m.type, m.article, m.deviceTag, m.marker, {}, {}});
    if (rows != MarkerRows::ModulesAndChannels) continue;
    // The list need not be sorted by position; a channel whose position no module has gets no row.
    for (const ChannelMarker& c : channels)
      if (c.position == m.position)
        text += row({QStringLiteral("channel"), position, QString::number(c.channel), m.type,
                     m.article, m.deviceTag, c.tag, c.tag, c.address});
  }
  return QByteArrayLiteral("\xef\xbb\xbf") + text.toUtf8();
}

}  // namespace panel
