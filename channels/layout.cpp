/*
 * Finds the bus node's settings among the stored rows, reading the layout word by comparing it
 * with the words that layoutName writes, so the two directions cannot drift apart.
 */
#include "channels/layout.h"

#include "store/catalogue.h"

namespace channels {

QString layoutName(Layout layout) {
  return layout == Layout::PerModule ? QStringLiteral("per module")
                                     : QStringLiteral("analogue first");
}

std::optional<Layout> layoutOfName(const QString& name) {
  const QString word = name.trimmed();
  for (Layout l : {Layout::AnalogueFirst, Layout::PerModule})
    if (word.compare(layoutName(l), Qt::CaseInsensitive) == 0) return l;
  return std::nullopt;
}

BusNodeImage busNodeImage(const Catalogue& catalogue, const QString& busNode,
                          const std::optional<busnodeimages::Rows>& rows) {
  BusNodeImage image;
  if (!rows || busNode.isEmpty()) return image;
  const Catalogue::Row* row = catalogue.LookupType(busNode);
  // Rows are matched by the type as the catalogue spells it, or as given when the catalogue lacks
  // it.
  const QString type = row ? row->text(schema::Field::Type) : busNode;
  for (const busnodeimages::Row& r : *rows) {
    if (r.type != type) continue;
    // An unknown layout word counts as analogue first. The first matching row decides.
    image.layout = layoutOfName(r.layout).value_or(Layout::AnalogueFirst);
    image.modbusTcp =
        r.protocol.trimmed().compare(QLatin1String(kModbusTcp), Qt::CaseInsensitive) == 0;
    break;
  }
  return image;
}

}  // namespace channels
