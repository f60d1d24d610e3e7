#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/amount.h"
#include "store/memtable.h"
#include "store/schema.h"
#include "store/values.h"

class PictureBytes;
class SqliteDb;
namespace datafile {
struct CatalogueRow;
}

// The catalogue `Tavrix` of the data file as a value: every row read once when the file is
// opened, the rows sorted by Type. Each field of schema::Field is kept once, as the file stores
// it (in the copy of the table), and a decimal field (stored as a text) also as its number, read
// once at the open. The pictures (Afb_0 and Wire) are read from the file when they are first asked
// for, each once (store/picturebytes.h), and are QByteArray, shared by every reader without a copy;
// a picture that cannot be read then fails with the database layer's message. Nothing else changes
// it after it is read, so any thread may read it.
//
// The catalogue of a closed file holds nothing, and every lookup in it fails with the closed
// file's message. A field whose column the file's catalogue lacks fails when it is read, with
// the database layer's message "no such column: NAME"; a lookup in a catalogue without a Type
// column fails so.
class Catalogue {
 public:
  // One catalogue row. The reads give what values.h makes of the stored value; a value that is
  // no number fails when it is read as one, with the message of values.h.
  class Row {
   public:
    QString text(schema::Field f) const { return values::toText(stored(f)); }
    qint64 integer(schema::Field f) const { return values::toInt(stored(f)); }
    Amount amount(schema::Field f) const {
      const std::size_t i = at(f);
      return (read_ >> i) & 1U ? Amount::fromRaw(decimals_[schema::decimalSlot(f)])
                               : values::toAmount(stored(f));
    }
    // The picture fields' bytes are shared with the catalogue, never copied; read from the file
    // the first time they are asked for.
    QByteArray bytes(schema::Field f) const;
    // Any column of the file's catalogue by its name, without regard to letter case.
    QVariant value(const QString& column) const;
    // The row's place in the file's table (for a catalogue from rows, in the rows given).
    int tableRow() const { return tableRow_; }

   private:
    friend class Catalogue;
    // The field's place, after the check that the file's catalogue has its column.
    std::size_t at(schema::Field f) const;
    // The field as the file stores it (held once, in the catalogue's copy of the table).
    const QVariant& stored(schema::Field f) const;
    void readNumber(schema::Field f, const QVariant& v);

    const Catalogue* catalogue_ = nullptr;
    int tableRow_ = 0;  // the row's place in the file's table
    // The decimal fields that read as their number, a bit a field, and those numbers
    // (Amount::raw(), by schema::decimalSlot): a decimal is stored as a text, read once here. A
    // whole number is stored as one and read from the stored value as it is.
    std::uint64_t read_ = 0;
    std::array<qint64, schema::kDecimalCount> decimals_{};
  };
  static_assert(schema::kFieldCount <= 64);

  // The catalogue of a closed file.
  Catalogue() = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // Reads the catalogue table of an open file; a database error throws its message.
  static std::shared_ptr<const Catalogue> read(SqliteDb& db);
  // The catalogue a data file written with these rows would hold (datafile::write), without a
  // file: the catalogue tool looks its rows up as the program will.
  static std::shared_ptr<const Catalogue> fromRows(const std::vector<datafile::CatalogueRow>& rows);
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
  // Indexes the rows of table_ by field and by Type, and opens the catalogue.
  void index();

  bool open_ = false;
  MemTable table_;
  std::array<bool, schema::kFieldCount> hasField_{};
  std::array<int, schema::kFieldCount> column_{};  // each field's column of table_ (-1: none)
  std::vector<Row> rows_;                          // in ascending order of Type
  std::vector<QString> sortedTypes_;
  // The pictures, by the table's rows, and the columns of the table that hold them (-1: none).
  std::shared_ptr<const PictureBytes> pictures_;
  std::array<int, 2> pictureColumns_{-1, -1};
};
