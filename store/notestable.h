#pragma once

#include <QString>
#include <vector>

class SqliteDb;

// The table of the channels' notes (schema::kNotesTable), as the store and the data file's
// writer and readers share it: one row per channel with a note.
namespace notestable {

struct Row {
  QString config;    // the configuration's table: "SysSetup" or "BackUp"
  qint64 id = 0;     // the slot's Id; 0 for the working configuration
  int position = 0;  // the configuration field: 0 for BN, 1 to 64 for pos1 to pos64
  int channel = 0;   // counted from 1 within the module
  QString tag;
  QString comment;
  bool operator==(const Row&) const = default;
};

bool exists(SqliteDb& db);
// Creates the table; the caller knows it is not there.
void create(SqliteDb& db);
// The rows in the order of the table, passing over those that can belong to no configuration
// (another config, a field outside BN to pos64, a channel below 1, a number that is no whole
// number) and those without a tag or comment. None without the table.
std::vector<Row> read(SqliteDb& db);
// Removes the rows of one configuration.
void removeConfig(SqliteDb& db, const QString& config, qint64 id);
// Adds the rows (a row without a tag or comment is passed over).
void insert(SqliteDb& db, const std::vector<Row>& rows);

}  // namespace notestable
