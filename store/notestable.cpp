/*
 * Keeps the channel notes in a table of the SQLite data file, one row per configuration, position
 * and channel. Reading checks for the table first and gives an empty result without it; removing
 * and inserting do not check, so the table must be there before them. Inserting leaves a
 * configuration's other rows alone, so replacing its whole set of notes takes a removeConfig
 * first.
 */
#include "store/notestable.h"

#include <QVariant>

#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/values.h"

namespace notestable {

namespace {}  // namespace

bool exists(SqliteDb& db) {
  return db.hasTable(schema::kNotesTable);
}

void create(SqliteDb& db) {
  db.exec(
      "CREATE TABLE \"ChannelNotes\" (\"Config\" TEXT NOT NULL, \"Id\" INTEGER NOT NULL, "
      "\"Position\" INTEGER NOT NULL, \"Channel\" INTEGER NOT NULL, \"Tag\" TEXT, \"Comment\" "
      "TEXT, PRIMARY KEY (\"Config\", \"Id\", \"Position\", \"Channel\"))");
}

std::vector<Row> read(SqliteDb& db) {
  std::vector<Row> rows;
  if (!exists(db)) return rows;
  SqliteDb::Statement stmt(db,
                           "SELECT \"Config\", \"Id\", \"Position\", \"Channel\", \"Tag\", "
                           "\"Comment\" FROM \"ChannelNotes\" ORDER BY rowid");
  const QString working = QString::fromLatin1(schema::kWorkingTable);
  const QString slots = QString::fromLatin1(schema::kSlotTable);
  while (stmt.step()) {
    Row row;
    row.config = values::toText(stmt.value(0));
    // Compared with regard to letter case, unlike column names elsewhere: "backup" is passed over.
    if (row.config != working && row.config != slots) continue;
    qint64 position = 0, channel = 0;
    if (!values::readWhole(stmt.value(1), row.id) || !values::readWhole(stmt.value(2), position) ||
        !values::readWhole(stmt.value(3), channel))
      continue;
    // The position is checked as a 64-bit number before it is narrowed to int below, so a huge
    // value cannot wrap into 0 to 64. A channel may be as high as 65536.
    if (position < 0 || position >= schema::kConfigFieldCount || channel < 1 || channel > 1 << 16)
      continue;
    row.position = static_cast<int>(position);
    row.channel = static_cast<int>(channel);
    row.tag = values::toText(stmt.value(4));
    row.comment = values::toText(stmt.value(5));
    if (row.tag.isEmpty() && row.comment.isEmpty()) continue;
    rows.push_back(std::move(row));
  }
  return rows;
}

void removeConfig(SqliteDb& db, const QString& config, qint64 id) {
  SqliteDb::Statement stmt(db, "DELETE FROM \"ChannelNotes\" WHERE \"Config\" = ? AND \"Id\" = ?");
  stmt.bind(1, config);
  stmt.bind(2, QVariant(id));
  stmt.step();
}

// The primary key is Config, Id, Position and Channel, so a row for a channel that already has one
// replaces it, and of two such rows in the list the later stays.
void insert(SqliteDb& db, const std::vector<Row>& rows) {
  SqliteDb::Statement stmt(db,
                           "INSERT OR REPLACE INTO \"ChannelNotes\" (\"Config\", \"Id\", "
                           "\"Position\", \"Channel\", \"Tag\", \"Comment\") VALUES (?, ?, ?, ?, "
                           "?, ?)");
  for (const Row& row : rows) {
    if (row.tag.isEmpty() && row.comment.isEmpty()) continue;
    // One statement serves all the rows; it has to be reset after a step before it takes new
    // values.
    stmt.reset();
    stmt.bind(1, row.config);
    stmt.bind(2, QVariant(row.id));
    stmt.bind(3, QVariant(row.position));
    stmt.bind(4, QVariant(row.channel));
    stmt.bind(5, row.tag);
    stmt.bind(6, row.comment);
    stmt.step();
  }
}

}  // namespace notestable
