/*
 * Turns two optional tables of the data file into the lists they describe: the tree's groups with
 * their nodes, and the numbered option lists. Each reader gives nullopt without its table;
 * otherwise it loads the table whole, finds its columns by name and sorts the rows into lists in
 * the order loaded.
 */
#include "store/cataloguelists.h"

#include <algorithm>

#include "base/commanderror.h"
#include "store/memtable.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/values.h"

namespace cataloguelists {

namespace {

bool hasTable(SqliteDb& db, const char* table) {
  return db.hasTable(table);
}

}  // namespace

std::optional<Tree> readTree(SqliteDb& db) {
  if (!hasTable(db, schema::kTreeTable)) return std::nullopt;
  MemTable table;
  table.load(db, schema::kTreeTable);
  const int group = table.requireColumn(QLatin1String(schema::kTreeGroupColumn));
  const int node = table.requireColumn(QLatin1String(schema::kTreeNodeColumn));
  Tree tree;
  for (int r = 0; r < table.rowCount(); ++r) {
    const QString groupText = values::toText(table.value(r, group));
    // Groups stand in order of first appearance, and their rows need not be adjacent: rows of A,
    // B, A give A with two nodes, then B.
    auto it =
        std::find_if(tree.begin(), tree.end(), [&](const Group& g) { return g.text == groupText; });
    if (it == tree.end()) it = tree.insert(tree.end(), {groupText, {}});
    // A null node still leaves its group in the tree, possibly without nodes; an empty text that
    // is not null is added.
    if (!table.value(r, node).isNull()) it->nodes << values::toText(table.value(r, node));
  }
  return tree;
}

std::optional<OptionLists> readOptionLists(SqliteDb& db) {
  if (!hasTable(db, schema::kOptionTable)) return std::nullopt;
  MemTable table;
  table.load(db, schema::kOptionTable);
  const int list = table.requireColumn(QLatin1String(schema::kOptionListColumn));
  const int text = table.requireColumn(QLatin1String(schema::kOptionTextColumn));
  OptionLists lists;
  for (int r = 0; r < table.rowCount(); ++r) {
    const qint64 n = values::toInt(table.value(r, list));
    // The check keeps the index below in range, as list 1 goes to place 0. One bad number fails
    // the whole read, and a list that no row names stays empty.
    if (n < 1 || n > kOptionListCount)
      throw CommandError(
          QStringLiteral("The table %1 names the option list %2; the lists are numbered 1 to %3.")
              .arg(QLatin1String(schema::kOptionTable))
              .arg(n)
              .arg(kOptionListCount));
    lists[static_cast<std::size_t>(n - 1)] << values::toText(table.value(r, text));
  }
  return lists;
}

}  // namespace cataloguelists
