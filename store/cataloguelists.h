#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class SqliteDb;

// The catalogue tree and the six BOM option lists as a data file may hold them beside the
// catalogue, in tables of their own. Each node text and each option row text begins with its
// article id, the text before its first blank.
namespace cataloguelists {

struct Group {
  QString text;
  QStringList nodes;
  bool operator==(const Group&) const = default;
};
using Tree = std::vector<Group>;

inline constexpr int kOptionListCount = 6;
using OptionLists = std::array<QStringList, kOptionListCount>;

// The tree and the lists of an open data file; none when it has no such table. A table that
// lacks a column, or an option row of a list outside 1 to 6, throws a CommandError.
std::optional<Tree> readTree(SqliteDb& db);
std::optional<OptionLists> readOptionLists(SqliteDb& db);

}  // namespace cataloguelists
