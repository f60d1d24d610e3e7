#pragma once

#include <QString>
#include <optional>
#include <vector>

class SqliteDb;

// What a data file may hold about its bus nodes beside the catalogue, in a table of its own
// (kTable), so that the catalogue table keeps its columns and a file with this
// table still opens in a program that does not know it: per bus node type, the layout of its
// process image ("analogue first" or "per module") and its protocol ("Modbus TCP" gives its
// channels Modbus registers). Either may be empty.
namespace busnodeimages {

inline constexpr const char* kTable = "BusNodeImage";
inline constexpr const char* kTypeColumn = "Type";
inline constexpr const char* kLayoutColumn = "Layout";
inline constexpr const char* kProtocolColumn = "Protocol";

struct Row {
  QString type;
  QString layout;
  QString protocol;
  bool operator==(const Row&) const = default;
};
using Rows = std::vector<Row>;

// The rows of an open data file in the order of their rowid; none when it has no such table. A
// table that lacks a column throws a CommandError.
std::optional<Rows> read(SqliteDb& db);

// Writes the table into an open data file, inside the caller's transaction; an existing table
// is replaced.
void write(SqliteDb& db, const Rows& rows);

}  // namespace busnodeimages
