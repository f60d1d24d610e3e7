/*
 * Hands out picture values by row and column, filling a slot from the database on the first
 * request and from memory afterwards. Both public getters take the mutex and go through slot(),
 * which alone runs the SELECTs. The same lock therefore guards the slots and the shared
 * connection.
 */
#include "store/picturebytes.h"

#include "store/values.h"

PictureBytes::PictureBytes(SqliteDb connection, const char* table, std::vector<qint64> rowIds,
                           const std::vector<QString>& columns)
    : db_(std::move(connection)), rowIds_(std::move(rowIds)) {
  for (const QString& column : columns) {
    QString quoted = column;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // The table is one of the program's own constants, the column a name the file gave.
    selects_.push_back(column.isEmpty() ? QByteArray()
                                        : "SELECT \"" + quoted.toUtf8() + "\" FROM \"" + table +
                                              "\" WHERE rowid = ?");
  }
  slots_.resize(rowIds_.size() * selects_.size());
}

// Each slot is marked read from the start, so slot() returns before it would use the empty
// statements, the row ids or the connection.
PictureBytes::PictureBytes(int columns, const std::vector<QVariant>& values)
    : selects_(static_cast<std::size_t>(columns)) {
  slots_.reserve(values.size());
  for (const QVariant& value : values)
    slots_.push_back(std::make_unique<Slot>(Slot{true, value, values::toBytes(value)}));
}

QVariant PictureBytes::stored(int row, int column) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return slot(row, column).value;
}

QByteArray PictureBytes::bytes(int row, int column) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return slot(row, column).bytes;
}

const PictureBytes::Slot& PictureBytes::slot(int row, int column) const {
  // With 2 columns, row 3 and column 1 give slot 3 * 2 + 1 = 7.
  const std::size_t at =
      static_cast<std::size_t>(row) * selects_.size() + static_cast<std::size_t>(column);
  std::unique_ptr<Slot>& held = slots_[at];
  if (!held) held = std::make_unique<Slot>();
  Slot& slot = *held;
  if (slot.read) return slot;
  const QByteArray& sql = selects_[static_cast<std::size_t>(column)];
  QVariant value;
  if (!sql.isEmpty()) {
    SqliteDb::Statement select(db_, sql.constData());
    select.bind(1, rowIds_[static_cast<std::size_t>(row)]);
    if (select.step()) value = select.value(0);
  }
  slot.bytes = values::toBytes(value);
  slot.value = value;
  // Set last: if the query or the conversion throws, the slot stays unread and the next request
  // tries again.
  slot.read = true;
  return slot;
}
