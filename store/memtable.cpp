#include "store/memtable.h"

#include "base/commanderror.h"
#include "store/sqlitedb.h"

void MemTable::clear() {
  columns_.clear();
  index_.clear();
  rows_.clear();
}

void MemTable::load(SqliteDb& db, const char* table) {
  load(db, table, {});
}

void MemTable::load(SqliteDb& db, const char* table, const QStringList& skipped) {
  clear();
  // The table name is one of the program's own constants.
  const QByteArray from = QByteArray(" FROM \"") + table + "\" ORDER BY rowid";
  QByteArray sql = "SELECT rowid AS tavrix_rowid_, *" + from;
  std::vector<int> read;  // the column of the copy that each selected column fills
  if (!skipped.isEmpty()) {
    // The table's own column names, for a select list without the skipped ones: a column the
    // database does not read is one whose bytes it never decrypts nor copies.
    const QByteArray names = QByteArray("SELECT *") + from + " LIMIT 0";
    SqliteDb::Statement header(db, names.constData());
    sql = "SELECT rowid AS tavrix_rowid_";
    for (int c = 0; c < header.columnCount(); ++c) {
      const QString name = header.columnName(c);
      index_.insert(name.toLower(), static_cast<int>(columns_.size()));
      columns_ << name;
      if (skipped.contains(name, Qt::CaseInsensitive)) continue;
      read.push_back(c);
      QString quoted = name;
      quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
      sql += ", \"" + quoted.toUtf8() + '"';
    }
    sql += from;
  }
  SqliteDb::Statement stmt(db, sql.constData());
  const int n = stmt.columnCount();
  if (skipped.isEmpty()) {
    for (int c = 1; c < n; ++c) {
      const QString name = stmt.columnName(c);
      index_.insert(name.toLower(), static_cast<int>(columns_.size()));
      columns_ << name;
      read.push_back(c - 1);
    }
  }
  const auto width = static_cast<std::size_t>(columns_.size());
  while (stmt.step()) {
    Row row;
    row.rowId = stmt.value(0).toLongLong();
    row.cells.resize(width);
    for (int c = 1; c < n; ++c)
      row.cells[static_cast<std::size_t>(read[static_cast<std::size_t>(c - 1)])] = stmt.value(c);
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
