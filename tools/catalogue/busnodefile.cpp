/*
 * Reads the table that gives bus node types a layout and a protocol into rows, and turns such rows
 * back into file bytes. Reading first maps the header cells to column positions, then checks the
 * data rows one by one against each other and, if the catalogue was read, against its rows. A
 * header fault ends the reading with no result, while a fault in a data row is reported and drops
 * just that row.
 */
#include "tools/catalogue/busnodefile.h"

#include <QFileInfo>
#include <QSet>

#include "base/geometry.h"
#include "channels/layout.h"
#include "tools/catalogue/tsvfile.h"

namespace cataloguetool {

namespace {

constexpr int kMaxProtocolLength = 30;

QString quoted(const QString& s) {
  return u'"' + s + u'"';
}

}  // namespace

std::optional<busnodeimages::Rows> readBusNodeFile(const QDir& folder,
                                                   const std::vector<datafile::CatalogueRow>& rows,
                                                   bool catalogueRead, Problems& problems) {
  // A folder without the file gives no result and reports no problem, so the file is optional.
  if (!QFileInfo::exists(folder.filePath(QLatin1String(kBusNodeFile)))) return std::nullopt;
  auto tsv = readTsv(folder, QLatin1String(kBusNodeFile), false, problems);
  if (!tsv) return std::nullopt;
  // Column positions, -1 until the header cell is found; the columns may stand in any order.
  int type = -1, layout = -1, protocol = -1;
  for (std::size_t c = 0; c < tsv->header.size(); ++c) {
    const TsvCell& h = tsv->header[c];
    int* slot = nullptr;
    // A name matches in any letter case, but only while its position is still -1, so a second
    // "Type" column finds no slot and is refused like an unknown name.
    for (auto [name, s] :
         {std::pair{kBusNodeTypeHeader, &type}, std::pair{kBusNodeLayoutHeader, &layout},
          std::pair{kBusNodeProtocolHeader, &protocol}})
      if (h.text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && *s < 0) slot = s;
    if (!slot) {
      problems.error(tsv->name, 1, h.column,
                     QStringLiteral("%1 is no column here; the columns are Type, Layout and "
                                    "Protocol")
                         .arg(quoted(h.text)));
      return std::nullopt;
    }
    *slot = static_cast<int>(c);
  }
  // Protocol is not required here: without that column its position stays -1 and each row gets an
  // empty protocol.
  for (const auto& [i, name] :
       {std::pair{type, kBusNodeTypeHeader}, std::pair{layout, kBusNodeLayoutHeader}})
    if (i < 0) {
      problems.error(tsv->name, 1, 1,
                     QStringLiteral("the header has no column %1").arg(QLatin1String(name)));
      return std::nullopt;
    }
  busnodeimages::Rows out;
  QSet<QString> seen;
  for (const TsvRow& r : tsv->rows) {
    // Must come before the cells are indexed by the header's positions.
    if (r.malformed) continue;
    const TsvCell& t = r.cells[static_cast<std::size_t>(type)];
    const TsvCell& l = r.cells[static_cast<std::size_t>(layout)];
    const TsvCell* p = protocol < 0 ? nullptr : &r.cells[static_cast<std::size_t>(protocol)];
    bool ok = true;
    if (t.text.isEmpty()) {
      problems.error(tsv->name, r.line, t.column, QStringLiteral("the type is empty"));
      ok = false;
    } else if (seen.contains(t.text)) {
      problems.error(tsv->name, r.line, t.column,
                     QStringLiteral("the type %1 is there twice").arg(quoted(t.text)));
      ok = false;
    } else if (catalogueRead) {
      const auto it = std::find_if(rows.begin(), rows.end(), [&](const datafile::CatalogueRow& c) {
        return c.type == t.text;
      });
      if (it == rows.end()) {
        problems.error(
            tsv->name, r.line, t.column,
            QStringLiteral("no row of catalogue.tsv has the type %1").arg(quoted(t.text)));
        ok = false;
      } else if (it->mw != geometry::kBusNodeWidth) {
        // Only a warning: ok stays true, so the row is still kept.
        problems.warning(tsv->name, r.line, t.column,
                         QStringLiteral("the row %1 is no bus node (its Mw is %2, not %3)")
                             .arg(quoted(t.text))
                             .arg(it->mw)
                             .arg(geometry::kBusNodeWidth));
      }
    }
    // Also done for a row that was refused, so a later row of the same type is still reported as a
    // duplicate.
    seen.insert(t.text);
    // An empty layout is accepted and passed on as empty.
    if (!l.text.isEmpty() && !channels::layoutOfName(l.text)) {
      problems.error(tsv->name, r.line, l.column,
                     QStringLiteral("the layout %1 is neither \"analogue first\" nor \"per "
                                    "module\"")
                         .arg(quoted(l.text)));
      ok = false;
    }
    // Exactly 30 characters still pass; 31 are refused.
    if (p && p->text.size() > kMaxProtocolLength) {
      problems.error(
          tsv->name, r.line, p->column,
          QStringLiteral("the protocol is longer than %1 characters").arg(kMaxProtocolLength));
      ok = false;
    }
    if (ok) out.push_back({t.text, l.text, p ? p->text : QString()});
  }
  return out;
}

// Writes all three columns, so rows read from a file without Protocol come out with that column,
// left empty.
QByteArray busNodeFileBytes(const busnodeimages::Rows& rows) {
  QByteArray bytes =
      tsvLine({QLatin1String(kBusNodeTypeHeader), QLatin1String(kBusNodeLayoutHeader),
               QLatin1String(kBusNodeProtocolHeader)});
  for (const busnodeimages::Row& r : rows) bytes += tsvLine({r.type, r.layout, r.protocol});
  return bytes;
}

}  // namespace cataloguetool
