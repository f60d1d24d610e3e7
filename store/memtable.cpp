#include "store/memtable.h"

#include "base/commanderror.h"
#include "store/sqlitedb.h"

void MemTable::clear() {
  columns_.clear();
  index_.clear();
  rows_.clear();
}

void MemTable::load(SqliteDb& db, const char* table) {
  clear();
  // The table name is one of the program's own constants.
  const QByteArray sql =
      QByteArray("SELECT rowid AS tavrix_rowid_, * FROM \"") + table + "\" ORDER BY rowid";
  SqliteDb::Statement stmt(db, sql.constData());
  const int n = stmt.columnCount();
  for (int c = 1; c < n; ++c) {
    const QString name = stmt.columnName(c);
    index_.insert(name.toLower(), static_cast<int>(columns_.size()));
    columns_ << name;
  }
  while (stmt.step()) {
    Row row;
    row.rowId = stmt.value(0).toLongLong();
    row.cells.reserve(static_cast<std::size_t>(n - 1));
    for (int c = 1; c < n; ++c) row.cells.push_back(stmt.value(c));
    rows_.push_back(std::move(row));
  }
}

void MemTable::setColumns(const QStringList& names) {
  clear();
  for (const QString& name : names) {
    index_.insert(name.toLower(), static_cast<int>(columns_.size()));
    columns_ << name;
  }
}

int MemTable::columnIndex(const QString& name) const {
  return index_.value(name.toLower(), -1);
}

int MemTable::requireColumn(const QString& name) const {
  const int c = columnIndex(name);
  if (c < 0) throw CommandError(QStringLiteral("no such column: %1").arg(name));
  return c;
}

int MemTable::appendRow(qint64 rowId) {
  Row row;
  row.rowId = rowId;
  row.cells.resize(static_cast<std::size_t>(columns_.size()));
  rows_.push_back(std::move(row));
  return rowCount() - 1;
}
