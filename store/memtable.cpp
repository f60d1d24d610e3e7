#include "store/memtable.h"

#include <QSet>
#include <algorithm>
#include <optional>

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
  load(db, table, skipped, nullptr);
}

namespace {

// Whether the file has the index of that name on the table and it holds every one of these
// columns (by the names the file gives them, without regard to letter case).
bool covers(SqliteDb& db, const char* table, const char* index, const QStringList& columns) {
  SqliteDb::Statement find(
      db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? AND tbl_name = ?");
  find.bind(1, QString::fromUtf8(index));
  find.bind(2, QString::fromUtf8(table));
  if (!find.step()) return false;
  // The index name is one of the program's own constants.
  const QByteArray info = QByteArray("PRAGMA index_info(\"") + index + "\")";
  SqliteDb::Statement stmt(db, info.constData());
  QSet<QString> held;
  while (stmt.step()) held.insert(stmt.value(2).toString().toLower());
  return std::all_of(columns.begin(), columns.end(),
                     [&](const QString& c) { return held.contains(c.toLower()); });
}

}  // namespace

void MemTable::load(SqliteDb& db, const char* table, const QStringList& skipped,
                    const char* index) {
  clear();
  // The table name is one of the program's own constants.
  const QByteArray from = QByteArray(" FROM \"") + table + "\" ORDER BY rowid";
  QByteArray sql = "SELECT rowid AS tavrix_rowid_, *" + from;
  std::vector<int> read;  // the column of the copy that each selected column fills
  bool byIndex = false;
  std::optional<SqliteDb::Statement> select;
  if (!skipped.isEmpty()) {
    // The table's own column names, for a select list without the skipped ones: a column the
    // database does not read is one whose bytes it never decrypts nor copies.
    const QByteArray names = QByteArray("SELECT *") + from + " LIMIT 0";
    SqliteDb::Statement header(db, names.constData());
    sql = "SELECT rowid AS tavrix_rowid_";
    QStringList readNames;
    for (int c = 0; c < header.columnCount(); ++c) {
      const QString name = header.columnName(c);
      index_.insert(name.toLower(), static_cast<int>(columns_.size()));
      columns_ << name;
      if (skipped.contains(name, Qt::CaseInsensitive)) continue;
      read.push_back(c);
      readNames << name;
      QString quoted = name;
      quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
      sql += ", \"" + quoted.toUtf8() + '"';
    }
    // Through the index its pages alone are read; the rows come in the index's order and are
    // put in the order of their rowid below.
    byIndex = index && covers(db, table, index, readNames);
    if (byIndex) {
      // Should the database find no way to read the columns from the index alone, the table.
      const QByteArray throughIndex = sql + " FROM \"" + table + "\" INDEXED BY \"" + index + '"';
      try {
        select.emplace(db, throughIndex.constData());
      } catch (const CommandError&) {
        byIndex = false;
      }
    }
    sql += from;
  }
  if (!select) select.emplace(db, sql.constData());
  SqliteDb::Statement& stmt = *select;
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
  if (byIndex)
    std::sort(rows_.begin(), rows_.end(),
              [](const Row& a, const Row& b) { return a.rowId < b.rowId; });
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
  // One null cell per column, so that setValue can reach each of them.
  row.cells.resize(static_cast<std::size_t>(columns_.size()));
  rows_.push_back(std::move(row));
  return rowCount() - 1;
}
