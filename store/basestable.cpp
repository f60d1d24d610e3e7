/*
 * Reads and writes the rows of base bytes through an open SqliteDb, keeping no state between
 * calls. read() copes with a missing table, but removeConfig() and insert() need it, so a writer
 * goes through exists() and create() first. Rows with both bytes 0 are left out on both sides, so
 * a missing row stands for 0 and 0.
 */
#include "store/basestable.h"

#include <QVariant>

#include "store/module.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/values.h"

namespace basestable {

namespace {

// The range is checked on the 64-bit number before it is narrowed: 4294967296 is refused here,
// where a cast first would make it 0. On failure out keeps its value.
bool baseByte(const QVariant& v, int& out) {
  qint64 n = 0;
  if (!values::readWhole(v, n) || n < 0 || n > ImageBases::kMaxByte) return false;
  out = static_cast<int>(n);
  return true;
}

}  // namespace

bool exists(SqliteDb& db) {
  return db.hasTable(schema::kBasesTable);
}

void create(SqliteDb& db) {
  db.exec(
      "CREATE TABLE \"ImageBases\" (\"Config\" TEXT NOT NULL, \"Id\" INTEGER NOT NULL, "
      "\"InputBase\" INTEGER NOT NULL, \"OutputBase\" INTEGER NOT NULL, PRIMARY KEY (\"Config\", "
      "\"Id\"))");
}

std::vector<Row> read(SqliteDb& db) {
  std::vector<Row> rows;
  if (!exists(db)) return rows;
  SqliteDb::Statement stmt(db,
                           "SELECT \"Config\", \"Id\", \"InputBase\", \"OutputBase\" FROM "
                           "\"ImageBases\" ORDER BY rowid");
  const QString working = QString::fromLatin1(schema::kWorkingTable);
  const QString slots = QString::fromLatin1(schema::kSlotTable);
  while (stmt.step()) {
    Row row;
    row.config = values::toText(stmt.value(0));
    if (row.config != working && row.config != slots) continue;
    if (!values::readWhole(stmt.value(1), row.id) || !baseByte(stmt.value(2), row.input) ||
        !baseByte(stmt.value(3), row.output))
      continue;
    if (row.input == 0 && row.output == 0) continue;
    rows.push_back(std::move(row));
  }
  return rows;
}

void removeConfig(SqliteDb& db, const QString& config, qint64 id) {
  SqliteDb::Statement stmt(db, "DELETE FROM \"ImageBases\" WHERE \"Config\" = ? AND \"Id\" = ?");
  stmt.bind(1, config);
  stmt.bind(2, QVariant(id));
  stmt.step();
}

void insert(SqliteDb& db, const std::vector<Row>& rows) {
  SqliteDb::Statement stmt(db,
                           "INSERT OR REPLACE INTO \"ImageBases\" (\"Config\", \"Id\", "
                           "\"InputBase\", \"OutputBase\") VALUES (?, ?, ?, ?)");
  for (const Row& row : rows) {
    // A row passed over here leaves an older row with the same Config and Id standing, so going
    // back to 0 and 0 takes removeConfig().
    if (row.input == 0 && row.output == 0) continue;
    stmt.reset();
    stmt.bind(1, row.config);
    stmt.bind(2, QVariant(row.id));
    stmt.bind(3, QVariant(row.input));
    stmt.bind(4, QVariant(row.output));
    stmt.step();
  }
}

}  // namespace basestable
