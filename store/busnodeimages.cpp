/*
 * Loads the bus node table into a list of rows and writes such a list back as a whole new table.
 * Both directions take the table and column names from the same constants, so a table written here
 * has the columns that read() requires.
 */
#include "store/busnodeimages.h"

#include "store/memtable.h"
#include "store/sqlitedb.h"
#include "store/values.h"

namespace busnodeimages {

namespace {

bool hasTable(SqliteDb& db) {
  return db.hasTable(kTable);
}

}  // namespace

std::optional<Rows> read(SqliteDb& db) {
  // A missing table gives nullopt, a table without rows an empty list, so a caller can tell the
  // two apart.
  if (!hasTable(db)) return std::nullopt;
  MemTable table;
  table.load(db, kTable);
  const int type = table.requireColumn(QLatin1String(kTypeColumn));
  const int layout = table.requireColumn(QLatin1String(kLayoutColumn));
  const int protocol = table.requireColumn(QLatin1String(kProtocolColumn));
  Rows rows;
  for (int r = 0; r < table.rowCount(); ++r)
    rows.push_back({values::toText(table.value(r, type)), values::toText(table.value(r, layout)),
                    values::toText(table.value(r, protocol))});
  return rows;
}

void write(SqliteDb& db, const Rows& rows) {
  const QByteArray drop =
      QStringLiteral("DROP TABLE IF EXISTS \"%1\"").arg(QLatin1String(kTable)).toUtf8();
  db.exec(drop.constData());
  // Id is SQLite's rowid under another name. The inserts leave it out, so a fresh table numbers
  // its rows 1, 2, 3 in the order of the list.
  const QByteArray create =
      QStringLiteral(
          "CREATE TABLE \"%1\" (\"Id\" INTEGER PRIMARY KEY, \"%2\" TEXT, \"%3\" TEXT, "
          "\"%4\" TEXT)")
          .arg(QLatin1String(kTable), QLatin1String(kTypeColumn), QLatin1String(kLayoutColumn),
               QLatin1String(kProtocolColumn))
          .toUtf8();
  db.exec(create.constData());
  const QByteArray insert =
      QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\", \"%4\") VALUES (?, ?, ?)")
          .arg(QLatin1String(kTable), QLatin1String(kTypeColumn), QLatin1String(kLayoutColumn),
               QLatin1String(kProtocolColumn))
          .toUtf8();
  SqliteDb::Statement stmt(db, insert.constData());
  for (const Row& row : rows) {
    // SQLite takes no new bindings on a stepped statement until it is reset.
    stmt.reset();
    stmt.bind(1, row.type);
    stmt.bind(2, row.layout);
    stmt.bind(3, row.protocol);
    stmt.step();
  }
}

}  // namespace busnodeimages
