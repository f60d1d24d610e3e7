#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <mutex>
#include <vector>

#include "store/sqlitedb.h"

// The pictures of a catalogue's rows (schema::Field::Afb_0 and Wire), read from the data file
// when they are first asked for rather than when it is opened: a file of thousands of articles
// then costs the memory of the pictures a station draws, not of all of them. Each is read once,
// on the connection the catalogue was read on, which stays open while this lives; any thread may
// ask. A read that fails throws the database's message and is tried again when asked again.
class PictureBytes {
 public:
  // The pictures of the rows with these rowids, from the columns named (as the file spells
  // them; an empty name for a column the file lacks).
  PictureBytes(SqliteDb connection, const char* table, std::vector<qint64> rowIds,
               const std::vector<QString>& columns);
  // Pictures already in memory, row by row, a value for each of the columns (the catalogue of
  // rows that no file holds yet): nothing is read.
  PictureBytes(int columns, const std::vector<QVariant>& values);
  PictureBytes(const PictureBytes&) = delete;
  PictureBytes& operator=(const PictureBytes&) = delete;

  // The value the file holds for the row (its place in the table) in that column (its place in
  // the columns given), as the database layer gives it: an invalid QVariant for NULL, or for a
  // row the file no longer holds.
  QVariant stored(int row, int column) const;
  // The same as bytes, however the file stores it: converted once, shared afterwards.
  QByteArray bytes(int row, int column) const;

 private:
  struct Slot {
    bool read = false;
    QVariant value;
    QByteArray bytes;
  };
  // The slot of the row and column, read from the file if it was not yet; with mutex_ held.
  const Slot& slot(int row, int column) const;
  mutable std::mutex mutex_;
  mutable SqliteDb db_;
  std::vector<QByteArray> selects_;  // one statement a column
  std::vector<qint64> rowIds_;
  // Row by row, a slot a column, made when it is first asked for (most never are).
  mutable std::vector<std::unique_ptr<Slot>> slots_;
};
