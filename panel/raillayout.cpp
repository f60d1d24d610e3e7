/*
 * Places a station's entries side by side along the rail and works out the lengths. One pass keeps
 * a running left edge, looks up each type in the catalogue and records a module there. The
 * station's length and the cut length come from the number of entries, not from that edge. A
 * station that cannot be drawn returns early with a refusal.
 */
#include "panel/raillayout.h"

#include <algorithm>

#include "base/geometry.h"
#include "bom/csvexport.h"
#include "calc/levnr.h"

namespace panel {

RailLayout railLayout(const Catalogue& catalogue, const std::vector<QString>& types) {
  RailLayout layout;
  const int n = static_cast<int>(types.size());
  // Also true for an empty list, so no entries and blank entries get the same refusal.
  if (std::all_of(types.begin(), types.end(), [](const QString& t) { return t.isEmpty(); })) {
    layout.refusal = bom::kNoDataMessage.toString();
    return layout;
  }
  if (n > geometry::kMaxEntries) {
    layout.refusal = bom::kOutsideLimitsMessage.toString();
    return layout;
  }
  layout.stationX = kEndBracketWidth;
  Amount x = layout.stationX;
  for (int i = 0; i < n; ++i) {
    const QString& type = types[static_cast<std::size_t>(i)];
    const Amount width = i == 0 ? stationlength::kBusNodeWidth : stationlength::kModuleWidth;
    // An empty entry keeps its place on the rail, as the station's length counts it, and shows
    // nothing.
    if (type.isEmpty()) {
      x += width;
      continue;
    }
    const Catalogue::Row* row = catalogue.LookupType(type);
    if (!row) {
      // Modules before the unknown type are already placed and must go.
      layout.modules.clear();
      layout.refusal = bom::notFoundMessage(type);
      return layout;
    }
    PlacedModule m;
    m.position = i;
    m.type = type;
    m.article = row->text(schema::Field::Velnr);
    m.deviceTag = QStringLiteral("A%1").arg(i);
    m.marker = m.deviceTag + QLatin1Char(' ') + type;
    m.x = x;
    m.width = width;
    // The bus node's supplier number is not read, so it is never marked.
    if (i > 0) {
      const supplier::SliceClass kind =
          supplier::classOf(supplier::toNumber(row->text(schema::Field::Levnr)));
      m.powerModule =
          kind == supplier::SliceClass::PowerModule || kind == supplier::SliceClass::PowerModule2;
    }
    x += m.width;
    layout.modules.push_back(std::move(m));
  }
  layout.stationLength = stationlength::systemLength(n);
  layout.endPlateX = layout.stationX + layout.stationLength;
  layout.cutLength = cutLength(n);
  return layout;
}

}  // namespace panel
