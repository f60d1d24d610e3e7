#pragma once

#include <QString>
#include <vector>

class SqliteDb;

// The table of the images' base bytes (schema::kBasesTable), as the store and the data file's
// writer and readers share it: one row per configuration whose base bytes are not both 0.
namespace basestable {

struct Row {
  QString config;  // the configuration's table: "SysSetup" or "BackUp"
  qint64 id = 0;   // the slot's Id; 0 for the working configuration
  int input = 0;
  int output = 0;
  bool operator==(const Row&) const = default;
};

bool exists(SqliteDb& db);
// Creates the table; the caller knows it is not there.
void create(SqliteDb& db);
// The rows in the order of the table, passing over those that can belong to no configuration
// (another config, a number that is no whole number, a byte outside 0 to ImageBases::kMaxByte)
// and those with both bytes 0. None without the table.
std::vector<Row> read(SqliteDb& db);
// Removes the row of one configuration.
void removeConfig(SqliteDb& db, const QString& config, qint64 id);
// Adds the rows (a row with both bytes 0 is passed over).
void insert(SqliteDb& db, const std::vector<Row>& rows);

}  // namespace basestable
