#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class SqliteDb;

// The client-side copy of one table: its column names and every row, read whole at once.
// Columns are found by name without regard to letter case.
class MemTable {
 public:
  void load(SqliteDb& db, const char* table);
  // The same, without reading the columns named in skipped (without regard to letter case):
  // they are columns of the copy all the same, every cell of them an invalid QVariant.
  void load(SqliteDb& db, const char* table, const QStringList& skipped);
  // The same, read through the table's index of that name where the file has it and it holds
  // every column read; the rows are in the order of their rowid all the same.
  void load(SqliteDb& db, const char* table, const QStringList& skipped, const char* index);
  void clear();
  // Empties the table and gives it these columns, for rows appended by hand.
  void setColumns(const QStringList& names);

  int columnIndex(const QString& name) const;  // -1 when the table has no such column
  // The column's index, or a CommandError "no such column: NAME".
  int requireColumn(const QString& name) const;
  const QStringList& columns() const { return columns_; }

  int rowCount() const { return static_cast<int>(rows_.size()); }
  qint64 rowId(int row) const { return rows_[static_cast<std::size_t>(row)].rowId; }
  const QVariant& value(int row, int column) const {
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
  }
  void setValue(int row, int column, const QVariant& v) {
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = v;
  }
  int appendRow(qint64 rowId);

 private:
  struct Row {
    qint64 rowId = 0;
    std::vector<QVariant> cells;
  };
  QStringList columns_;
  QHash<QString, int> index_;  // lower-case name -> column
  std::vector<Row> rows_;
};
