#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

#include "base/amount.h"
#include "store/memtable.h"
#include "store/schema.h"
#include "store/values.h"

class SqliteDb;

// The catalogue `Tavrix` of the data file as a value: every row read once when the file is
// opened, each field of schema::Field kept as the file stores it (the pictures as QByteArray,
// shared by every reader without a copy), the rows sorted by Type. Nothing changes it after it
// is read, so any thread may read it.
//
// The catalogue of a closed file holds nothing, and every lookup in it fails with the closed
// file's message. A field whose column the file's catalogue lacks fails when it is read, with
// the database layer's message "no such column: NAME"; a lookup in a catalogue without a Type
// column fails so.
class Catalogue {
 public:
  // One catalogue row. The reads convert as values.h says; a value that is no number fails
  // when it is read as one.
  class Row {
   public:
    QString text(schema::Field f) const { return values::toText(cell(f)); }
    qint64 integer(schema::Field f) const { return values::toInt(cell(f)); }
    Amount amount(schema::Field f) const { return values::toAmount(cell(f)); }
    // The picture fields' bytes are shared with the catalogue, never copied.
    QByteArray bytes(schema::Field f) const { return values::toBytes(cell(f)); }
    // Any column of the file's catalogue by its name, without regard to letter case.
    QVariant value(const QString& column) const;

   private:
    friend class Catalogue;
    const QVariant& cell(schema::Field f) const;

    const Catalogue* catalogue_ = nullptr;
    int tableRow_ = 0;  // the row's place in the file's table
    std::array<QVariant, schema::kFieldCount> fields_;
  };

  // The catalogue of a closed file.
  Catalogue() = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // Reads the catalogue table of an open file; a database error throws its message.
  static std::shared_ptr<const Catalogue> read(SqliteDb& db);
  // The catalogue of a closed file, shared.
  static const Catalogue& closed();

  // The first row, in ascending order of Type, whose Type begins with t: an exact match always
  // wins, and the empty text finds nothing. Null when no row is found. The row lives as long as
  // the catalogue.
  const Row* LookupType(const QString& t) const;

  // The number of rows.
  int size() const;
  // The rows in ascending order of Type (rows of the same Type in the file's order).
  const std::vector<Row>& rows() const { return rows_; }

 private:
  void requireOpen() const;

  bool open_ = false;
  MemTable table_;
  std::array<bool, schema::kFieldCount> hasField_{};
  std::vector<Row> rows_;  // in ascending order of Type
  std::vector<QString> sortedTypes_;
};
